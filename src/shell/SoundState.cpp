/*
 * Tracks what the wave and CD rows would leave sounding, without touching the device, and later
 * recreates that on a real sound system. Row updates the state for one script row at a time, so
 * rows must come in script order; Apply then stops all waves and rebuilds the channels and the CD
 * from the result.
 */
#include "shell/SoundState.h"

#include <exception>

#include "base/Saying.h"
#include "database/ScriptRow.h"
#include "interpreter/CommandCodes.h"
#include "interpreter/SoundCommands.h"
#include "sound/SoundSystem.h"

// The rules of the wave commands, on what the channels hold instead of on the device: a channel
// that loops is never interrupted or changed, as a playing one is not.
void TSoundState::Row(const TScriptRow& r, bool looseWaves) {
  if (r.command == Code::cmdPlayCD) {
    Track = r.ID1;
    return;
  }
  if (r.command == Code::cmdStopCD) {
    Track = 0;
    return;
  }
  // The CD rows are handled above this check because their ID1 is a track: track 12 is valid there
  // but would fail as a channel.
  if (r.ID1 < 0 || r.ID1 >= TDDSD::ChannelCount)
    return;
  TChannel& c = Channels[size_t(r.ID1)];
  const auto start = [&c, &r] {
    c.looping = r.Com_mode == 0;
    c.volume = VolumeFromC1(r.c1);
    c.pan = r.c2;
  };
  switch (r.command) {
  case Code::cmdPlayWave:
    if (c.looping)
      return;
    c.wave = WaveSourceOf(r, looseWaves);
    start();
    return;
  case Code::cmdStopFreeWave:
    c = {};
    return;
  case Code::cmdLoadWave:
    if (!c.looping)
      c.wave = WaveSourceOf(r, looseWaves);
    return;
  case Code::cmdFreeIdleWave:
    if (!c.looping)
      c.wave.reset();
    return;
  case Code::cmdReplayWave:
    if (!c.looping && c.wave)
      start();
    return;
  case Code::cmdStopWave:
    // The wave stays in the channel, so a later cmdReplayWave can start it again.
    c.looping = false;
    return;
  default:
    return;
  }
}

void TSoundState::Apply(TSoundSystem& sound, int32_t& CD_Index) const {
  sound.StopAllWaves();
  for (int i = 0; i < TDDSD::ChannelCount; ++i) {
    const TChannel& c = Channels[size_t(i)];
    if (!c.wave)
      continue;
    TDDSDChannel* channel = sound.DDSD1.GetChannels(i);
    auto& slot = sound.WaveData[size_t(i)];
    try {
      slot = sound.CreateWave(*c.wave);
    } catch (const std::exception&) {
      sound.Report(Say("Quillet", "サウンドファイルが見つかりません"));
      continue;
    }
    // A wave that does not loop is only put in its channel, not played.
    channel->setWaveData(slot.get());
    if (c.looping) {
      channel->setVolume(c.volume);
      channel->setPan(c.pan);
      channel->LoopPlay();
    }
  }
  CD_Index = Track;
  if (Track == 0) {
    sound.StopCD();
    return;
  }
  // Playing the same track again would restart it from its beginning.
  if (sound.MediaPlayer1.IsPlaying() && sound.MediaPlayer1.Track() == Track)
    return;
  try {
    sound.MediaPlayer1.Open();
    sound.PlayAudioCD(Track);
  } catch (const std::exception& e) {
    sound.Report(e.what());
  }
}
