#pragma once
// Building blocks of the demo's sounds: filters, a reverb, wavetable oscillators, a plucked
// string, envelopes. Everything runs at SampleRate on floats.

#include <cmath>
#include <cstdint>
#include <vector>

#include "Random.h"
#include "Sounds.h"

constexpr float Pi = 3.14159265358979f;
constexpr float Tau = 2 * Pi;

inline float MidiToHz(float note) { return 440.f * std::exp2((note - 69.f) / 12.f); }
inline size_t Samples(double seconds) { return size_t(seconds * SampleRate + 0.5); }

/// A second-order filter (the usual cookbook forms), direct form I.
class TBiquad {
public:
  static TBiquad LowPass(float hz, float q);
  /// Band pass with 0 dB at the centre.
  static TBiquad BandPass(float hz, float q);
  /// Re-tunes a band pass in place, keeping its state (for gliding formants).
  void SetBandPass(float hz, float q);
  float Run(float x) {
    const float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }

private:
  float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

/// One-pole smoothing towards a target; `seconds` is the time constant.
class TGlide {
public:
  TGlide(float start, float seconds)
      : value_(start), k_(1 - std::exp(-1.f / (seconds * SampleRate))) {}
  float Run(float target) { return value_ += (target - value_) * k_; }

private:
  float value_, k_;
};

/// A stereo reverb of parallel damped combs and series all-passes (the classic Schroeder and
/// Moorer design); the right side uses slightly longer delays, which widens it.
class TReverb {
public:
  TReverb(float room, float damp);
  /// Adds the reverberated input to out (interleaved stereo) at the given level.
  void Process(const std::vector<float>& monoIn, std::vector<float>& stereoOut, float level);

private:
  struct TComb {
    std::vector<float> line;
    size_t at = 0;
    float store = 0;
  };
  struct TAllPass {
    std::vector<float> line;
    size_t at = 0;
  };
  std::vector<TComb> combs_[2];
  std::vector<TAllPass> allPasses_[2];
  float room_, damp_;
};

/// One period of a band-limited waveform from harmonic amplitudes (index 0 = fundamental).
class TWaveTable {
public:
  explicit TWaveTable(const std::vector<float>& harmonics);
  /// Value at a phase in cycles (any real number).
  float At(double phase) const {
    const double p = (phase - std::floor(phase)) * Size;
    const size_t i = size_t(p);
    const float f = float(p - double(i));
    return table_[i] + (table_[i + 1] - table_[i]) * f;
  }

private:
  static constexpr size_t Size = 4096;
  std::vector<float> table_;
};

/// A plucked string (Karplus–Strong) of `seconds` length at `hz`.
std::vector<float> Pluck(float hz, double seconds, float brightness, uint64_t seed);

/// Attack–decay–sustain–release envelope value at time t of a note held for `held` seconds.
float Adsr(float t, float held, float attack, float decay, float sustain, float release);

/// Mixes a mono signal into interleaved stereo at a frame offset, with a pan (−1 left … 1 right).
/// With wrap, what falls past the end comes in again at the start (for seamless loops).
void MixInto(std::vector<float>& stereo, const std::vector<float>& mono, size_t offset, float gain,
             float pan, bool wrap = false);

/// Scales the sound so that its highest peak is `peak` of full scale.
void Normalize(TSound& sound, float peak);
