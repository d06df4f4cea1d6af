/*
 * Turns volume and pan into linear gains and picks the volume group of a channel.
 */
#include "sound/SoundGain.h"

#include <algorithm>
#include <cmath>

float CentibelGain(int32_t attenuation) {
  int32_t a = std::clamp(attenuation, kSilentCentibels, 0);
  if (a == kSilentCentibels)
    return 0.0f;
  return float(std::pow(10.0, a / 2000.0));
}

TStereoGain StereoGain(int32_t volume, int32_t pan) {
  float level = CentibelGain(volume);
  // Clamping also keeps -p from overflowing. With volume -2000 and pan 2000 the left gain is 0.1 *
  // 0.1 = 0.01 and the right stays 0.1.
  int32_t p = std::clamp(pan, kSilentCentibels, -kSilentCentibels);
  TStereoGain g{level, level};
  if (p < 0)
    g.Right *= CentibelGain(p);
  else if (p > 0)
    g.Left *= CentibelGain(-p);
  return g;
}

TSoundGroup TGroupVolumes::GroupOf(int channel) const {
  // A shift by 32 or more is undefined, hence the range test first. A VoiceChannels of 5 marks
  // channels 0 and 2.
  const bool voice = channel >= 0 && channel < 32 && (VoiceChannels >> channel & 1u) != 0;
  return voice ? TSoundGroup::Voice : TSoundGroup::Effect;
}

float TGroupVolumes::Gain(TSoundGroup group) const {
  const float g =
      group == TSoundGroup::Music ? Music : (group == TSoundGroup::Voice ? Voice : Effect);
  return std::clamp(g, 0.0f, 1.0f);
}
