#pragma once
// TDDSDChannel: one of the sound device's playback voices. It holds at most one wave's sound,
// plays it once or in a loop, and applies its volume and pan as exact gains on the mixer thread.

#include <atomic>
#include <cstdint>
#include <memory>

#include "sound/SoundGain.h"

class TDDSD;
class TDDSDWaveData;
class TSoundBuffer;

class TDDSDChannel {
public:
  TDDSDChannel(const TDDSD& owner, int index);
  ~TDDSDChannel();
  TDDSDChannel(const TDDSDChannel&) = delete;
  TDDSDChannel& operator=(const TDDSDChannel&) = delete;

  /// Plays this wave from now on (null detaches). The channel keeps its own reference to the
  /// sound, so the wave object may be freed afterwards. A playing sound is halted first.
  void setWaveData(const TDDSDWaveData* wave);
  /// Rewinds and plays once.
  void Play();
  /// Rewinds and plays in a loop until stopped.
  void LoopPlay();
  void Stop();
  /// Attenuation in hundredths of a decibel: 0 = full, −10000 = silent; applied at once.
  void setVolume(int32_t v);
  /// −10000 (left only) … 0 (centre) … 10000 (right only); applied at once.
  void setPan(int32_t v);
  /// The player's volume for this channel's group, 0 … 1, on top of the script's volume.
  void setGroupGain(float gain);
  /// The gains the mixer applies to each side: the script's volume and pan and the group's gain.
  TStereoGain Gains() const;
  /// Non-zero while playing; 0 when idle, without a sound, or when the device is not open.
  int getStatus() const;

  int32_t getVolume() const { return Volume; }
  int32_t getPan() const { return Pan; }
  bool HasSound() const { return Sound != nullptr; }
  int Index() const { return FIndex; }

private:
  void Start(int loops);
  void UpdateGains();
  static void GainEffect(int chan, void* stream, int len, void* udata);

  const TDDSD& Owner;
  int FIndex;
  std::shared_ptr<const TSoundBuffer> Sound;
  int32_t Volume = 0;
  int32_t Pan = 0;
  float GroupGain = 1.0f;
  // Read by the mixer thread while the channel plays; written here on the main thread.
  std::atomic<float> LeftGain{1.0f};
  std::atomic<float> RightGain{1.0f};
};
