#pragma once
// The demo's sounds, synthesised with fixed seeds: sound effects, a looping ambience, a voice-like
// line, and the CD track's music. All at 44.1 kHz; written as 16-bit RIFF WAVE.

#include <cstdint>
#include <string>
#include <vector>

constexpr int SampleRate = 44100;

struct TSound {
  int Channels = 1;
  std::vector<float> Samples; // interleaved, full scale ±1
  size_t Frames() const { return Samples.size() / size_t(Channels); }
};

struct TNamedSound {
  std::string Name; // entry name in the archive, e.g. "se_knock.wav"
  TSound Sound;
};

/// se_knock, se_chime, amb_wind (a seamless loop) and voice_akari.
std::vector<TNamedSound> MakeSoundEffects();
/// The CD track: a seamless stereo loop of a little under half a minute.
TSound MakeMusic();
/// The sound as a 16-bit PCM RIFF WAVE file.
std::vector<uint8_t> WaveFileBytes(const TSound& sound);
