#pragma once
// Level arithmetic of the sound device: volume and pan in hundredths of a decibel, as linear gains.

#include <cstdint>

/// Quietest volume and widest pan; at this much attenuation a side is silent.
inline constexpr int32_t kSilentCentibels = -10000;

/// Gain of an attenuation in hundredths of a decibel (0 = 1.0, −600 ≈ 0.501, −10000 = 0).
float CentibelGain(int32_t attenuation);

struct TStereoGain {
  float Left = 1.0f;
  float Right = 1.0f;
};

/// Gains of both sides: the volume applies to both, the pan attenuates the opposite side
/// (pan −10000 silences the right side, 10000 the left).
TStereoGain StereoGain(int32_t volume, int32_t pan);

/// The player's volume groups. CD tracks and the media-player sound are music; a wave channel is
/// a voice when the game declares it one (VoiceChannels), else a sound effect.
enum class TSoundGroup { Music, Effect, Voice };

struct TGroupVolumes {
  float Music = 1.0f; // linear gains, 0 … 1
  float Effect = 1.0f;
  float Voice = 1.0f;
  uint32_t VoiceChannels = 0; // bit n set: wave channel n carries voices

  TSoundGroup GroupOf(int channel) const;
  float Gain(TSoundGroup group) const;
};
