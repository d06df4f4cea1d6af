/*
 * Computes how strongly two colours contrast and shifts a text colour toward white or black until
 * it reads. Readable measures each candidate through ContrastRatio, which linearises the channels
 * with Linear before weighting them.
 */
#include "graphics/Contrast.h"

#include <algorithm>
#include <cmath>

namespace {
double Linear(uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The difference is a signed int, so mixing downward works: from 200 to 0 at t = 0.25 gives 150.
// With t in [0, 1] the result stays within 0 to 255.
uint8_t Mix(uint8_t from, uint8_t to, double t) {
  return static_cast<uint8_t>(std::lround(from + (to - from) * t));
}
} // namespace

double RelativeLuminance(TRgb c) {
  return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

double ContrastRatio(TRgb a, TRgb b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TRgb Readable(TRgb text, TRgb background, double ratio) {
  if (ContrastRatio(text, background) >= ratio)
    return text;
  const TRgb white{255, 255, 255}, black{0, 0, 0};
  const TRgb toward =
      ContrastRatio(white, background) >= ContrastRatio(black, background) ? white : black;
  // The least step toward the far end that reads; 64 halvings are far below one level.
  double lo = 0, hi = 1;
  // The width test ends the search after 14 halvings, as 1/16384 is below 1e-4.
  for (int i = 0; i < 64 && hi - lo > 1e-4; ++i) {
    const double mid = (lo + hi) / 2;
    const TRgb c{Mix(text.r, toward.r, mid), Mix(text.g, toward.g, mid),
                 Mix(text.b, toward.b, mid)};
    (ContrastRatio(c, background) >= ratio ? hi : lo) = mid;
  }
  // hi is the smallest step tested that reached the ratio, or still 1 when none did, which returns
  // plain white or black.
  return {Mix(text.r, toward.r, hi), Mix(text.g, toward.g, hi), Mix(text.b, toward.b, hi)};
}
