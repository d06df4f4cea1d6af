/*
 * Plays one sound on one fixed mixer channel and sets its loudness through a left and a right
 * gain. The setters combine volume, pan and group gain into these two values, and GainEffect,
 * attached at each start, reads them on the mixer thread and scales the samples in place. They are
 * atomic because they cross threads, and a change is heard without restarting the sound. While the
 * device is not initialised the setters still store their values, but nothing plays.
 */
#include "sound/DDSDChannel.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "sound/DDSD.h"
#include "sound/DDSDWaveData.h"
#include "sound/SoundBuffer.h"
#include "sound/SoundGain.h"

TDDSDChannel::TDDSDChannel(const TDDSD& owner, int index) : Owner(owner), FIndex(index) {}

TDDSDChannel::~TDDSDChannel() {
  if (Owner.Initialized())
    Mix_HaltChannel(FIndex);
}

void TDDSDChannel::setWaveData(const TDDSDWaveData* wave) {
  // The halt comes before Sound is replaced, since dropping the last reference could free samples
  // the mixer is still reading.
  if (Owner.Initialized())
    Mix_HaltChannel(FIndex);
  Sound = wave ? wave->Sound() : nullptr;
}

void TDDSDChannel::Play() { Start(0); }

void TDDSDChannel::LoopPlay() { Start(-1); }

// loops counts repeats after the first play: 0 plays once and −1 repeats until halted.
void TDDSDChannel::Start(int loops) {
  if (!Owner.Initialized() || !Sound || !Sound->Chunk())
    return;
  // The mixer drops a channel's effects when it stops, so the gain is attached anew each time.
  Mix_HaltChannel(FIndex);
  // Removing the effect first keeps a single registration; two would apply a gain of 0.5 twice and
  // give 0.25.
  Mix_UnregisterEffect(FIndex, GainEffect);
  Mix_RegisterEffect(FIndex, GainEffect, nullptr, this);
  Mix_PlayChannel(FIndex, Sound->Chunk(), loops);
}

void TDDSDChannel::Stop() {
  if (Owner.Initialized())
    Mix_HaltChannel(FIndex);
}

void TDDSDChannel::setVolume(int32_t v) {
  Volume = v;
  UpdateGains();
}

void TDDSDChannel::setPan(int32_t v) {
  Pan = v;
  UpdateGains();
}

void TDDSDChannel::setGroupGain(float gain) {
  GroupGain = std::clamp(gain, 0.0f, 1.0f);
  UpdateGains();
}

TStereoGain TDDSDChannel::Gains() const {
  return {LeftGain.load(std::memory_order_relaxed), RightGain.load(std::memory_order_relaxed)};
}

void TDDSDChannel::UpdateGains() {
  TStereoGain g = StereoGain(Volume, Pan);
  g.Left *= GroupGain;
  g.Right *= GroupGain;
  // Relaxed order is enough because the gains do not signal that other data is ready.
  LeftGain.store(g.Left, std::memory_order_relaxed);
  RightGain.store(g.Right, std::memory_order_relaxed);
}

int TDDSDChannel::getStatus() const {
  if (!Owner.Initialized() || !Sound)
    return 0;
  return Mix_Playing(FIndex) ? 1 : 0;
}

template <typename T> static T Scaled(T sample, float gain, float centre) {
  // Scales the distance from silence, which is 128 for unsigned 8-bit samples: 228 at gain 0.5
  // becomes (228 − 128) × 0.5 + 128 = 178. Gains from 0 to 1 keep the result within T.
  return T(std::lround((float(sample) - centre) * gain + centre));
}

template <typename T>
static void ApplyGains(void* stream, int len, int channels, float left, float right, float centre) {
  auto* s = static_cast<T*>(stream);
  // len is in bytes: 400 bytes of 16-bit stereo are 200 samples, or 100 left and right pairs.
  size_t n = size_t(len) / sizeof(T);
  if (channels == 2) {
    for (size_t i = 0; i + 1 < n; i += 2) {
      s[i] = Scaled(s[i], left, centre);
      s[i + 1] = Scaled(s[i + 1], right, centre);
    }
    return;
  }
  // Mono (or surround) output has no left and right to pan between: only the level applies.
  float level = std::max(left, right);
  for (size_t i = 0; i < n; ++i)
    s[i] = Scaled(s[i], level, centre);
}

// Runs on the mixer thread: touches only the channel's atomic gains and the stream it is given.
void TDDSDChannel::GainEffect(int, void* stream, int len, void* udata) {
  const auto* self = static_cast<const TDDSDChannel*>(udata);
  float left = self->LeftGain.load(std::memory_order_relaxed);
  float right = self->RightGain.load(std::memory_order_relaxed);
  // At full gain on both sides the samples would come out unchanged, so the pass over them is
  // skipped.
  if (left == 1.0f && right == 1.0f)
    return;
  const TAudioSpec& spec = self->Owner.Spec();
  if (spec.Format == AUDIO_S16SYS)
    ApplyGains<int16_t>(stream, len, spec.Channels, left, right, 0.0f);
  else if (spec.Format == AUDIO_U8)
    ApplyGains<uint8_t>(stream, len, spec.Channels, left, right, 128.0f);
}
