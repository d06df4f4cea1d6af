// The CD track: eight bars at 80 beats a minute in D major (D Bm G A D F#m G A) — a soft pad,
// a plucked arpeggio, a round bass, a flute-like melody and a whisper of a shaker, in a hall.
// One pass is played into twice its length and the second half folded onto the first, so the
// reverb and the ringing notes of its end are already at its start: the track loops without a
// seam.

#include <algorithm>
#include <cmath>

#include "Synth.h"

namespace {
constexpr float Bpm = 80;
constexpr float Beat = 60 / Bpm;
constexpr int Bars = 8;
constexpr float LoopSeconds = Bars * 4 * Beat;

struct TChord {
  float bass;
  float pad[4];
};
// MIDI notes: the bass root and the pad voicing of each bar.
const TChord Chords[Bars] = {
    {38, {57, 62, 66, 69}}, // D
    {35, {54, 59, 62, 66}}, // Bm
    {43, {55, 59, 62, 67}}, // G
    {45, {57, 61, 64, 69}}, // A
    {38, {57, 62, 66, 69}}, // D
    {42, {54, 57, 61, 66}}, // F#m
    {43, {55, 59, 62, 67}}, // G
    {45, {57, 62, 64, 69}}, // Asus4
};

struct TNote {
  float beat, beats, note;
};
const TNote Melody[] = {
    {0, 1, 78},     {1, 1, 81},        {2, 1, 83},  {3, 1, 81},  // F# A B A
    {4, 2, 78},     {6, 1, 74},        {7, 1, 76},               // F# D E
    {8, 1, 74},     {9, 1, 71},        {10, 1, 74}, {11, 1, 76}, // D B D E
    {12, 3, 76},                                                 // E
    {16, 1.5f, 81}, {17.5f, 0.5f, 78}, {18, 1, 81}, {19, 1, 83}, // A F# A B
    {20, 2, 85},    {22, 1, 81},       {23, 1, 78},              // C# A F#
    {24, 1, 83},    {25, 1, 81},       {26, 1, 78}, {27, 1, 76}, // B A F# E
    {28, 1, 74},    {29, 2, 76},                                 // D E
};

struct TMix {
  std::vector<float> dry;  // stereo
  std::vector<float> send; // mono, to the hall
  void Add(const std::vector<float>& mono, double seconds, float gain, float pan, float wet) {
    const size_t at = Samples(seconds);
    MixInto(dry, mono, at, gain, pan);
    for (size_t i = 0; i < mono.size() && at + i < send.size(); ++i)
      send[at + i] += mono[i] * gain * wet;
  }
};

float Ease(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

std::vector<float> PadNote(const TWaveTable& table, float note, float seconds, float detune,
                           uint64_t seed) {
  TRandom random(seed);
  const float hz = MidiToHz(note) * std::exp2(detune / 1200);
  std::vector<float> out(Samples(seconds + 1.6f));
  double phase = random.Unit();
  TBiquad soft = TBiquad::LowPass(1400, 0.6f);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / SampleRate;
    phase += hz * (1 + 0.0015f * std::sin(Tau * 0.3f * t)) / SampleRate;
    out[i] = soft.Run(table.At(phase)) * Adsr(t, seconds, 0.7f, 0.5f, 0.8f, 1.5f);
  }
  return out;
}

std::vector<float> BassNote(float note, float seconds) {
  const float hz = MidiToHz(note);
  std::vector<float> out(Samples(seconds + 0.4f));
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / SampleRate;
    const float v = std::sin(Tau * hz * t) + 0.25f * std::sin(2 * Tau * hz * t) +
                    0.08f * std::sin(3 * Tau * hz * t);
    out[i] = v * Adsr(t, seconds, 0.03f, 0.4f, 0.6f, 0.35f);
  }
  return out;
}

std::vector<float> FluteNote(const TWaveTable& table, float note, float seconds, uint64_t seed) {
  TRandom random(seed);
  const float hz = MidiToHz(note);
  TBiquad breath = TBiquad::BandPass(hz * 2, 2);
  std::vector<float> out(Samples(seconds + 0.3f));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / SampleRate;
    // Vibrato comes in after the note has settled.
    const float vibrato = 0.005f * Ease(0.2f, 0.6f, t) * std::sin(Tau * 5.2f * t);
    phase += hz * (1 + vibrato) / SampleRate;
    const float env = Adsr(t, seconds, 0.07f, 0.2f, 0.85f, 0.22f);
    out[i] = (table.At(phase) + breath.Run(float(random.Signed())) * 0.25f) * env;
  }
  return out;
}

std::vector<float> Shaker(uint64_t seed, float accent) {
  TRandom random(seed);
  TBiquad band = TBiquad::BandPass(7000, 1.2f);
  std::vector<float> out(Samples(0.08));
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / SampleRate;
    const float tail = float(out.size() - i) / float(out.size());
    out[i] = band.Run(float(random.Signed())) * std::min(1.f, t / 0.008f) * std::exp(-t / 0.02f) *
             accent * tail;
  }
  return out;
}

void PlayPass(TMix& mix, double start, uint64_t seed) {
  const TWaveTable padTable({1, 0.5f, 0.33f, 0.25f, 0.2f, 0.16f, 0.12f, 0.09f, 0.07f, 0.05f});
  const TWaveTable fluteTable({1, 0.18f, 0.06f, 0.02f});
  for (int bar = 0; bar < Bars; ++bar) {
    const double at = start + bar * 4 * Beat;
    const TChord& chord = Chords[bar];
    for (int v = 0; v < 4; ++v) {
      const float pan = -0.6f + 0.4f * float(v);
      mix.Add(PadNote(padTable, chord.pad[v], 4 * Beat, -5, seed + uint64_t(bar * 10 + v)), at,
              0.05f, pan, 0.5f);
      mix.Add(PadNote(padTable, chord.pad[v], 4 * Beat, 5, seed + uint64_t(bar * 10 + v + 100)), at,
              0.05f, -pan, 0.5f);
    }
    // Bass on beats one and three.
    for (int half = 0; half < 2; ++half)
      mix.Add(BassNote(chord.bass, 2 * Beat - 0.1f), at + half * 2 * Beat, 0.16f, 0, 0.05f);
    // Arpeggio in eighths up and down the chord.
    const float arp[8] = {chord.pad[0],      chord.pad[1], chord.pad[2], chord.pad[3],
                          chord.pad[1] + 12, chord.pad[3], chord.pad[2], chord.pad[1]};
    for (int e = 0; e < 8; ++e) {
      const float pan = e % 2 ? 0.35f : 0.15f;
      mix.Add(Pluck(MidiToHz(arp[e] + 12), 1.4, 0.45f, seed + uint64_t(bar * 16 + e + 1000)),
              at + e * Beat / 2, e == 0 ? 0.12f : 0.08f, pan, 0.6f);
      mix.Add(Shaker(seed + uint64_t(bar * 16 + e + 2000), e % 2 ? 1.f : 0.5f), at + e * Beat / 2,
              0.03f, -0.3f, 0.2f);
    }
  }
  for (size_t n = 0; n < std::size(Melody); ++n) {
    const TNote& m = Melody[n];
    mix.Add(FluteNote(fluteTable, m.note, m.beats * Beat - 0.05f, seed + n + 3000),
            start + m.beat * Beat, 0.13f, -0.1f, 0.45f);
  }
}
} // namespace

TSound MakeMusic() {
  const size_t loop = Samples(LoopSeconds);
  TMix mix{std::vector<float>(loop * 2 * 2, 0.f), std::vector<float>(loop * 2, 0.f)};
  PlayPass(mix, 0, 5000);
  TReverb hall(0.86f, 0.35f);
  hall.Process(mix.send, mix.dry, 0.55f);
  TSound sound{2, std::vector<float>(loop * 2)};
  for (size_t i = 0; i < loop * 2; ++i)
    sound.Samples[i] = mix.dry[i] + mix.dry[loop * 2 + i];
  for (float& v : sound.Samples)
    v = std::tanh(v * 1.2f) / 1.2f;
  Normalize(sound, 0.7f);
  return sound;
}
