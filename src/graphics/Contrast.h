#pragma once
// Contrast between two colours as readers with low vision need it: the relative luminance of
// sRGB colours and the ratio (L1 + 0.05) / (L2 + 0.05), from 1 (the same) to 21 (black on
// white). 4.5 is the least that body text should have.

#include <cstdint>

struct TRgb {
  uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const TRgb&, const TRgb&) = default;
};

inline constexpr double kReadableContrast = 4.5;

double RelativeLuminance(TRgb c);
double ContrastRatio(TRgb a, TRgb b);
/// `text` itself when it reads on `background`, else the colour nearest to it, toward white or
/// black (whichever reads better on the background), that reaches `ratio`.
TRgb Readable(TRgb text, TRgb background, double ratio = kReadableContrast);
