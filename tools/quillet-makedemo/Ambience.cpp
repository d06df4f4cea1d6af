// The looping ambience: wind in gusts, leaves stirring, and birds calling now and then. Every
// slow change repeats a whole number of times per loop, and the seam is crossfaded, so the
// loop has no audible joint.

#include <cmath>

#include "Synth.h"

namespace {
constexpr double LoopSeconds = 12.0;

// A slow wave that repeats `cycles` times per loop.
float Slow(size_t i, size_t loop, float cycles, float phase) {
  return std::sin(Tau * cycles * float(double(i % loop) / double(loop)) + phase);
}

std::vector<float> Wind(size_t frames, size_t loop, uint64_t seed, float phase) {
  TRandom random(seed);
  TBiquad body = TBiquad::BandPass(400, 0.8f), whistle = TBiquad::BandPass(900, 6);
  TBiquad rumble = TBiquad::LowPass(160, 0.7f), leaves = TBiquad::BandPass(4000, 0.8f);
  float pink = 0;
  std::vector<float> out(frames);
  for (size_t i = 0; i < frames; ++i) {
    const float white = float(random.Signed());
    pink = pink * 0.97f + white * 0.03f;
    const float gust = 0.55f + 0.3f * Slow(i, loop, 1, phase) + 0.15f * Slow(i, loop, 3, phase * 2);
    // The whistle's pitch follows the gusts.
    if (i % 64 == 0)
      whistle.SetBandPass(700 + 500 * gust, 7);
    const float air = body.Run(white) * 0.5f + rumble.Run(pink) * 2.5f;
    const float sing = whistle.Run(white) * 0.22f * gust * gust;
    const float rustle = leaves.Run(white) * 0.06f * std::pow(std::max(0.f, gust - 0.45f) * 2, 3.f);
    out[i] = (air * gust + sing + rustle) * 0.5f;
  }
  return out;
}

// One bird call: a few falling whistles with a little trill at the end.
std::vector<float> BirdCall(float pitch, int notes, uint64_t seed) {
  TRandom random(seed);
  std::vector<float> out;
  double phase = 0;
  for (int n = 0; n < notes; ++n) {
    const float length = float(random.Range(0.07, 0.14));
    const float from = pitch * float(random.Range(1.05, 1.25)),
                to = pitch * float(random.Range(0.8, 0.95));
    for (size_t i = 0; i < Samples(length); ++i) {
      const float t = float(i) / float(Samples(length));
      const float hz = from + (to - from) * t + 150 * std::sin(Tau * 28 * t);
      phase += hz / SampleRate;
      const float env = std::sin(Pi * t);
      out.push_back(float(std::sin(Tau * phase)) * env * env);
    }
    out.insert(out.end(), Samples(random.Range(0.03, 0.09)), 0.f);
  }
  return out;
}
} // namespace

TSound MakeAmbience() {
  const size_t loop = Samples(LoopSeconds), fade = Samples(1.5);
  // Two loops and a little more are made; the second loop is kept, and its start is blended
  // with what follows it, so its end runs straight into its start.
  const size_t frames = 2 * loop + fade;
  std::vector<float> stereo(frames * 2, 0.f);
  MixInto(stereo, Wind(frames, loop, 2001, 0.0f), 0, 0.9f, -0.7f);
  MixInto(stereo, Wind(frames, loop, 2002, 0.7f), 0, 0.9f, 0.7f);
  std::vector<float> birds(frames * 2, 0.f);
  const struct {
    double at;
    float pitch, pan;
    int notes;
  } calls[] = {{0.8, 3400, -0.5f, 3}, {3.1, 4200, 0.6f, 2}, {5.6, 3000, -0.2f, 4},
               {7.4, 4600, 0.4f, 2},  {9.9, 3600, 0.7f, 3}, {10.6, 3700, 0.7f, 2}};
  for (size_t k = 0; k < std::size(calls); ++k)
    for (int rep = 0; rep < 3; ++rep)
      MixInto(birds, BirdCall(calls[k].pitch, calls[k].notes, 2100 + k),
              Samples(calls[k].at) + size_t(rep) * loop, 0.08f, calls[k].pan);
  std::vector<float> send(frames);
  for (size_t i = 0; i < frames; ++i)
    send[i] = birds[2 * i] + birds[2 * i + 1];
  TReverb forest(0.78f, 0.5f);
  forest.Process(send, birds, 0.6f);
  for (size_t i = 0; i < stereo.size(); ++i)
    stereo[i] += birds[i];

  TSound sound{2, std::vector<float>(stereo.begin() + 2 * loop, stereo.begin() + 4 * loop)};
  for (size_t i = 0; i < fade; ++i) {
    const float in = std::sin(Pi / 2 * float(i) / float(fade));
    const float out = std::cos(Pi / 2 * float(i) / float(fade));
    for (size_t ch = 0; ch < 2; ++ch)
      sound.Samples[2 * i + ch] =
          sound.Samples[2 * i + ch] * in + stereo[2 * (2 * loop + i) + ch] * out;
  }
  Normalize(sound, 0.5f);
  return sound;
}
