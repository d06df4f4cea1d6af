// The CD and wave commands (71–78) and the loading and re-use rules the wave commands share.

#include <algorithm>
#include <cctype>
#include <exception>

#include "base/Saying.h"
#include "interpreter/SoundCommands.h"
#include "sound/SoundSystem.h"

namespace {
// The bytes pass through unsigned char because std::toupper is undefined for negative values,
// which the bytes of a non-ASCII name can be.
std::string UpperCase(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return char(std::toupper(c)); });
  return s;
}

// Loads the row's wave into the channel's slot and attaches it; a failure is reported, leaves
// the slot empty and lets the run go on.
bool LoadWave(TSoundSystem& sound, TDDSDChannel& channel, const TScriptRow& r, bool bCorvina) {
  auto& slot = sound.WaveData[size_t(channel.Index())];
  try {
    // When CreateWave throws, the assignment does not happen and the slot keeps what it held. The
    // callers therefore pass in an emptied slot.
    slot = sound.CreateWave(WaveSourceOf(r, bCorvina));
  } catch (const std::exception&) {
    sound.Report(Say("Quillet", "サウンドファイルが見つかりません"));
    return false;
  }
  // The slot owns the wave and the channel borrows a raw pointer, so a slot is emptied only when
  // its channel is idle or has just been stopped.
  channel.setWaveData(slot.get());
  return true;
}

// Compares whole paths without regard to case, so "op.wav" in the row matches a loaded "OP.WAV" of
// the game folder.
bool HoldsSameWave(const TSoundSystem& sound, const TScriptRow& r) {
  const auto& slot = sound.WaveData[size_t(r.ID1)];
  // Archive waves carry no name and so never count as the same.
  return slot && !slot->WaveName.empty() &&
         UpperCase(slot->WaveName) == UpperCase(sound.strExecPath + r.text_file);
}

// A c1 of 300 gives volume −200; 500 and above give 0.
void SetLevels(TDDSDChannel& channel, const TScriptRow& r) {
  channel.setVolume(VolumeFromC1(r.c1));
  channel.setPan(r.c2);
}

void StartPlay(TDDSDChannel& channel, const TScriptRow& r) {
  if (r.Com_mode == 0)
    channel.LoopPlay();
  else
    channel.Play();
}
} // namespace

TWaveSource WaveSourceOf(const TScriptRow& r, bool bCorvina) {
  if (bCorvina)
    return {r.text_file, {}, true};
  return {r.text_file, r.LabelName, false};
}

void cmdPlayCD(TSoundSystem& sound, const TScriptRow& r, int32_t& CD_Index) {
  sound.MediaPlayer1.Open();
  CD_Index = r.ID1;
  sound.PlayAudioCD(CD_Index);
}

void cmdStopCD(TSoundSystem& sound, int32_t& CD_Index) {
  CD_Index = 0;
  sound.MediaPlayer1.Stop();
  sound.MediaPlayer1.Close();
}

// On an idle channel there are three cases: an empty slot is loaded, a slot with another wave is
// emptied and loaded again, and a slot with the same wave is started without loading.
void cmdPlayWave(TSoundSystem& sound, const TScriptRow& r, bool bCorvina) {
  TDDSDChannel* channel = sound.DDSD1.GetChannels(r.ID1);
  if (!channel || channel->getStatus() != 0)
    return; // a playing channel is never interrupted or changed
  // ID1 serves as an index only after GetChannels has returned a channel for it; keep that order.
  auto& slot = sound.WaveData[size_t(r.ID1)];
  if (!slot) {
    if (!LoadWave(sound, *channel, r, bCorvina))
      return;
    SetLevels(*channel, r);
    StartPlay(*channel, r);
    return;
  }
  if (!HoldsSameWave(sound, r)) {
    slot.reset();
    if (!LoadWave(sound, *channel, r, bCorvina))
      return;
  }
  StartPlay(*channel, r);
  SetLevels(*channel, r);
}

void cmdStopFreeWave(TSoundSystem& sound, const TScriptRow& r) {
  TDDSDChannel* channel = sound.DDSD1.GetChannels(r.ID1);
  if (!channel)
    return;
  // Stop comes before the reset, since the channel still points at the wave that the reset
  // destroys.
  if (channel->getStatus() != 0)
    channel->Stop();
  sound.WaveData[size_t(r.ID1)].reset();
}

void cmdLoadWave(TSoundSystem& sound, const TScriptRow& r, bool bCorvina) {
  TDDSDChannel* channel = sound.DDSD1.GetChannels(r.ID1);
  if (!channel || channel->getStatus() != 0)
    return;
  auto& slot = sound.WaveData[size_t(r.ID1)];
  // A wave that is already in place is kept; one from an archive has no name to compare and is
  // loaded again.
  if (slot && HoldsSameWave(sound, r))
    return;
  slot.reset();
  LoadWave(sound, *channel, r, bCorvina);
}

// Unlike cmdStopFreeWave, this leaves a playing channel and its wave alone.
void cmdFreeIdleWave(TSoundSystem& sound, const TScriptRow& r) {
  TDDSDChannel* channel = sound.DDSD1.GetChannels(r.ID1);
  if (!channel || channel->getStatus() != 0)
    return;
  sound.WaveData[size_t(r.ID1)].reset();
}

// Starts what the channel already has, without looking at the row's file name.
void cmdReplayWave(TSoundSystem& sound, const TScriptRow& r) {
  TDDSDChannel* channel = sound.DDSD1.GetChannels(r.ID1);
  if (!channel || channel->getStatus() != 0)
    return;
  StartPlay(*channel, r);
  SetLevels(*channel, r);
}

// The wave stays in its slot, so cmdReplayWave can start it again.
void cmdStopWave(TSoundSystem& sound, const TScriptRow& r) {
  TDDSDChannel* channel = sound.DDSD1.GetChannels(r.ID1);
  if (channel && channel->getStatus() != 0)
    channel->Stop();
}
