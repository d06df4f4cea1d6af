// The sound effects: knocks on a wooden door, a glass wind chime, and the scenario's list.

#include <cmath>

#include "Synth.h"

TSound MakeAmbience();
TSound MakeVoice();

namespace {
TSound MakeKnock() {
  // Three knuckle raps: a short click rings the door's wooden resonances, over a low thump.
  TRandom random(1001);
  std::vector<float> dry(Samples(1.1), 0.f);
  const double times[] = {0.04, 0.31, 0.55};
  const float strengths[] = {0.9f, 0.75f, 1.0f};
  for (int k = 0; k < 3; ++k) {
    TBiquad modes[] = {TBiquad::BandPass(190, 5), TBiquad::BandPass(410, 7),
                       TBiquad::BandPass(870, 9), TBiquad::BandPass(1750, 6)};
    const float gains[] = {1.4f, 1.0f, 0.55f, 0.25f};
    const size_t start = Samples(times[k]);
    for (size_t i = 0; start + i < dry.size() && i < Samples(0.25); ++i) {
      const float t = float(i) / SampleRate;
      const float click = float(random.Signed()) * std::exp(-t / 0.0012f);
      float ring = 0;
      for (int m = 0; m < 4; ++m)
        ring += modes[m].Run(click) * gains[m];
      const float thumpHz = 85 + 70 * std::exp(-t / 0.012f);
      const float thump = std::sin(Tau * thumpHz * t) * std::exp(-t / 0.035f) * 0.5f;
      dry[start + i] += (ring * 9.f + thump * 0.6f) * strengths[k];
    }
  }
  TSound sound{2, std::vector<float>(dry.size() * 2, 0.f)};
  MixInto(sound.Samples, dry, 0, 1.f, 0.1f);
  TReverb room(0.55f, 0.4f);
  room.Process(dry, sound.Samples, 0.25f);
  Normalize(sound, 0.85f);
  return sound;
}

TSound MakeChime() {
  // Glass rods of a pentatonic chime struck by the wind: inharmonic partials, each decaying at
  // its own rate, a slow beat between two nearly equal modes.
  TRandom random(1002);
  const float notes[] = {81, 85, 88, 90, 93, 88, 85}; // A5 C#6 E6 F#6 A6 …
  const double times[] = {0.0, 0.17, 0.42, 0.63, 0.98, 1.36, 1.9};
  const float ratios[] = {1.f, 2.756f, 5.404f, 8.933f};
  const float amps[] = {1.f, 0.42f, 0.2f, 0.09f};
  const float decays[] = {1.9f, 0.9f, 0.45f, 0.22f};
  TSound sound{2, std::vector<float>(Samples(4.5) * 2, 0.f)};
  std::vector<float> send(Samples(4.5), 0.f);
  for (int s = 0; s < 7; ++s) {
    const float f0 = MidiToHz(notes[s]);
    const float velocity = float(random.Range(0.55, 1.0));
    // Each strike rings on to the end of the sound, where the whole tail fades out.
    const size_t at = Samples(times[s]);
    std::vector<float> strike(Samples(4.5) - at);
    for (size_t i = 0; i < strike.size(); ++i) {
      const float t = float(i) / SampleRate;
      float v = 0;
      for (int p = 0; p < 4; ++p) {
        const float hz = f0 * ratios[p];
        v += amps[p] * std::exp(-t / decays[p]) *
             (std::sin(Tau * hz * t) + 0.5f * std::sin(Tau * (hz + 1.3f) * t));
      }
      strike[i] = v * velocity * std::min(1.f, t / 0.002f) * 0.4f;
    }
    MixInto(sound.Samples, strike, at, 1.f, float(random.Range(-0.6, 0.6)));
    for (size_t i = 0; i < strike.size() && at + i < send.size(); ++i)
      send[at + i] += strike[i];
  }
  TReverb hall(0.82f, 0.3f);
  hall.Process(send, sound.Samples, 0.5f);
  // Let the tail die away smoothly at the end.
  const size_t frames = sound.Frames(), fade = Samples(1.0);
  for (size_t i = frames - fade; i < frames; ++i) {
    const float k = float(frames - i) / float(fade);
    sound.Samples[2 * i] *= k * k;
    sound.Samples[2 * i + 1] *= k * k;
  }
  Normalize(sound, 0.8f);
  return sound;
}
} // namespace

std::vector<TNamedSound> MakeSoundEffects() {
  std::vector<TNamedSound> out;
  out.push_back({"se_knock.wav", MakeKnock()});
  out.push_back({"se_chime.wav", MakeChime()});
  out.push_back({"amb_wind.wav", MakeAmbience()});
  out.push_back({"voice_akari.wav", MakeVoice()});
  return out;
}
