// A voice-like line without words: a glottal pulse train through gliding formant filters,
// shaped into the syllables a-ri-ga-to-u with a girl's rising and falling pitch.

#include <cmath>

#include "Synth.h"

namespace {
struct TVowel {
  float f1, f2, f3;
};
// Formant frequencies of a high voice.
constexpr TVowel A{850, 1250, 2900}, I{330, 2750, 3300}, O{480, 850, 2850}, U{380, 1100, 2700},
    E{560, 2300, 3000};

struct TSegment {
  float seconds;
  TVowel vowel;
  float voice;  // loudness of the voiced sound
  float hiss;   // loudness of a noise consonant
  float hissHz; // its colour
};
} // namespace

TSound MakeVoice() {
  const TSegment line[] = {
      {0.06f, A, 0.0f, 0.0f, 0},       // breath in
      {0.16f, A, 1.0f, 0.0f, 0},       // a
      {0.04f, E, 0.55f, 0.0f, 0},      // r: a quick tap
      {0.13f, I, 0.9f, 0.0f, 0},       // i
      {0.045f, U, 0.12f, 0.15f, 1500}, // g: closure and burst
      {0.15f, A, 1.0f, 0.0f, 0},       // a
      {0.06f, O, 0.0f, 0.0f, 0},       // t: silence …
      {0.025f, O, 0.0f, 0.5f, 4500},   // … and release
      {0.15f, O, 0.95f, 0.0f, 0},      // o
      {0.26f, U, 0.7f, 0.0f, 0},       // u, trailing off
      {0.25f, U, 0.0f, 0.0f, 0},
  };
  float total = 0;
  for (const TSegment& s : line)
    total += s.seconds;
  TRandom random(3001);
  const TWaveTable glottal([] {
    std::vector<float> h;
    for (int k = 1; k <= 40; ++k)
      h.push_back(std::pow(float(k), -1.3f));
    return h;
  }());
  TBiquad formants[3] = {TBiquad::BandPass(A.f1, 5), TBiquad::BandPass(A.f2, 9),
                         TBiquad::BandPass(A.f3, 12)};
  // Two band passes in a row, so the consonants' noise stays in its band.
  TBiquad hissBand = TBiquad::BandPass(3000, 1.5f), hissBand2 = TBiquad::BandPass(3000, 1.5f);
  TGlide f1(A.f1, 0.025f), f2(A.f2, 0.025f), f3(A.f3, 0.025f), voice(0, 0.012f), hiss(0, 0.004f);
  std::vector<float> dry(Samples(total + 0.1), 0.f);
  double phase = 0;
  size_t i = 0;
  float start = 0;
  for (const TSegment& s : line) {
    const size_t end = Samples(start + s.seconds);
    hissBand.SetBandPass(s.hissHz > 0 ? s.hissHz : 3000, 1.5f);
    hissBand2.SetBandPass(s.hissHz > 0 ? s.hissHz : 3000, 1.5f);
    for (; i < end && i < dry.size(); ++i) {
      const float t = float(i) / SampleRate, u = t / total;
      // Pitch: up on "ri", highest on "ga", down through "tou", with a little vibrato.
      const float f0 = 290 + 60 * std::sin(Pi * std::min(1.f, u * 1.6f)) - 70 * u * u +
                       4 * std::sin(Tau * 5.5f * t);
      phase += f0 / SampleRate;
      const float source = glottal.At(phase) + 0.05f * float(random.Signed());
      const float g1 = f1.Run(s.vowel.f1), g2 = f2.Run(s.vowel.f2), g3 = f3.Run(s.vowel.f3);
      if (i % 32 == 0) {
        formants[0].SetBandPass(g1, 5);
        formants[1].SetBandPass(g2, 9);
        formants[2].SetBandPass(g3, 12);
      }
      const float v = voice.Run(s.voice), h = hiss.Run(s.hiss);
      const float sung = formants[0].Run(source) * 1.0f + formants[1].Run(source) * 0.55f +
                         formants[2].Run(source) * 0.3f;
      dry[i] = sung * v + hissBand2.Run(hissBand.Run(float(random.Signed()))) * h * 2.f;
    }
    start += s.seconds;
  }
  TSound sound{2, std::vector<float>(dry.size() * 2, 0.f)};
  MixInto(sound.Samples, dry, 0, 1.f, 0.f);
  TReverb room(0.5f, 0.5f);
  room.Process(dry, sound.Samples, 0.18f);
  Normalize(sound, 0.8f);
  return sound;
}
