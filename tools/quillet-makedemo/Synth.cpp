/*
 * Renders and processes the raw samples from which the demo's sounds are built. A caller typically
 * fills a mono buffer, using filters, a wave table or plucked strings, adds it to interleaved
 * stereo with MixInto, lets TReverb::Process add the echoes of the same buffer, and calls
 * Normalize last, because nothing earlier limits the peaks. Filters and reverbs carry state from
 * sample to sample, so each object should serve one continuous signal.
 */
#include "Synth.h"

#include <algorithm>

namespace {
// Capping hz at 0.45 of the sample rate (19845 Hz) keeps w below Pi and alpha positive, which the
// filters need to stay stable; q must be above zero.
void Coefficients(float hz, float q, float& w, float& alpha) {
  w = Tau * std::min(hz, 0.45f * SampleRate) / SampleRate;
  alpha = std::sin(w) / (2 * q);
}
} // namespace

TBiquad TBiquad::LowPass(float hz, float q) {
  float w, alpha;
  Coefficients(hz, q, w, alpha);
  const float a0 = 1 + alpha, c = std::cos(w);
  TBiquad f;
  f.b0 = (1 - c) / 2 / a0;
  f.b1 = (1 - c) / a0;
  f.b2 = f.b0;
  f.a1 = -2 * c / a0;
  f.a2 = (1 - alpha) / a0;
  return f;
}

TBiquad TBiquad::BandPass(float hz, float q) {
  TBiquad f;
  f.SetBandPass(hz, q);
  return f;
}

void TBiquad::SetBandPass(float hz, float q) {
  float w, alpha;
  Coefficients(hz, q, w, alpha);
  const float a0 = 1 + alpha;
  b0 = alpha / a0;
  // Set explicitly because the object may have been a low pass before. The past samples stay
  // untouched, so retuning does not restart the sound.
  b1 = 0;
  b2 = -alpha / a0;
  a1 = -2 * std::cos(w) / a0;
  a2 = (1 - alpha) / a0;
}

TReverb::TReverb(float room, float damp) : room_(room), damp_(damp) {
  static const int combLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static const int allPassLengths[] = {556, 441, 341, 225};
  for (int side = 0; side < 2; ++side) {
    // Every right-hand delay is 23 samples longer, for example 1139 against 1116, so the two sides
    // decorrelate.
    const int spread = side * 23;
    for (int n : combLengths)
      combs_[side].push_back({std::vector<float>(size_t(n + spread), 0.f)});
    for (int n : allPassLengths)
      allPasses_[side].push_back({std::vector<float>(size_t(n + spread), 0.f)});
  }
}

void TReverb::Process(const std::vector<float>& in, std::vector<float>& out, float level) {
  const size_t frames = std::min(in.size(), out.size() / 2);
  for (size_t i = 0; i < frames; ++i) {
    const float x = in[i] * 0.015f;
    for (int side = 0; side < 2; ++side) {
      float y = 0;
      for (TComb& c : combs_[side]) {
        const float v = c.line[c.at];
        // The stored average dulls the feedback, so high tones die first. room_ must stay below 1
        // or the loop would grow.
        c.store = v * (1 - damp_) + c.store * damp_;
        c.line[c.at] = x + c.store * room_;
        c.at = (c.at + 1) % c.line.size();
        y += v;
      }
      for (TAllPass& a : allPasses_[side]) {
        const float v = a.line[a.at];
        a.line[a.at] = y + v * 0.5f;
        a.at = (a.at + 1) % a.line.size();
        y = v - y;
      }
      out[2 * i + size_t(side)] += y * level;
    }
  }
}

TWaveTable::TWaveTable(const std::vector<float>& harmonics) : table_(Size + 1, 0.f) {
  // The extra last entry closes the period, so At can interpolate onwards from entry 4095.
  for (size_t i = 0; i <= Size; ++i) {
    const double phase = double(i) / Size;
    double v = 0;
    for (size_t k = 0; k < harmonics.size(); ++k)
      v += harmonics[k] * std::sin(2 * 3.14159265358979 * double(k + 1) * phase);
    table_[i] = float(v);
  }
}

std::vector<float> Pluck(float hz, double seconds, float brightness, uint64_t seed) {
  TRandom random(seed);
  const double period = double(SampleRate) / hz;
  std::vector<float> line(size_t(period) + 2);
  // The string starts from a soft noise burst: brightness 0 is dull, 1 is bright.
  float smooth = 0;
  for (float& v : line) {
    smooth += (float(random.Signed()) - smooth) * (0.15f + 0.8f * brightness);
    v = smooth;
  }
  std::vector<float> out(Samples(seconds));
  const float loss = 0.4985f;
  size_t write = 0;
  const size_t n = line.size();
  float previous = 0;
  for (float& y : out) {
    // Fractional delay by linear interpolation keeps the pitch exact.
    const double r = std::fmod(double(write) + double(n) - period, double(n));
    const size_t i0 = size_t(r), i1 = (i0 + 1) % n;
    const float f = float(r - double(i0));
    const float v = line[i0] + (line[i1] - line[i0]) * f;
    // The two weights sum to 0.997, so the string loses a little each round, and high tones lose
    // more.
    const float next = (v + previous) * loss;
    previous = v;
    line[write] = next;
    write = (write + 1) % n;
    y = v;
  }
  // The string is damped over the last fifth, so the note never stops with a click.
  const size_t fade = out.size() / 5;
  for (size_t i = 0; i < fade; ++i)
    out[out.size() - 1 - i] *= float(i) / float(fade);
  return out;
}

float Adsr(float t, float held, float attack, float decay, float sustain, float release) {
  auto level = [&](float u) {
    if (u < attack)
      return u / attack;
    if (u < attack + decay)
      return 1 - (1 - sustain) * (u - attack) / decay;
    return sustain;
  };
  if (t < 0)
    return 0;
  if (t < held)
    return level(t);
  // Release starts from the level actually reached: held for half the attack, it falls from 0.5.
  // Halfway through, a quarter of that remains.
  const float r = (t - held) / release;
  return r >= 1 ? 0 : level(held) * (1 - r) * (1 - r);
}

void MixInto(std::vector<float>& stereo, const std::vector<float>& mono, size_t offset, float gain,
             float pan, bool wrap) {
  // Equal-power panning: the centre gives both sides a gain of 1, hard left gives 1.414 and 0.
  const float angle = (pan + 1) * Pi / 4;
  const float left = std::cos(angle) * gain * 1.4142f, right = std::sin(angle) * gain * 1.4142f;
  const size_t frames = stereo.size() / 2;
  for (size_t i = 0; i < mono.size(); ++i) {
    size_t at = offset + i;
    if (at >= frames) {
      if (!wrap)
        break;
      at %= frames;
    }
    stereo[2 * at] += mono[i] * left;
    stereo[2 * at + 1] += mono[i] * right;
  }
}

void Normalize(TSound& sound, float peak) {
  float high = 0;
  for (float v : sound.Samples)
    high = std::max(high, std::abs(v));
  // Silence is left alone, which avoids dividing by zero.
  if (high > 0)
    for (float& v : sound.Samples)
      v *= peak / high;
}
