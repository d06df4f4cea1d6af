#include "ui/ScreenScale.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kWidth = 640, kHeight = 480;

QRect Centred(QSize area, int w, int h) {
  return {(area.width() - w) / 2, (area.height() - h) / 2, w, h};
}
} // namespace

TScreenScale FullScreenScale(QSize area, bool smoothOff) {
  if (area.width() <= 0 || area.height() <= 0)
    return {QRect(0, 0, kWidth, kHeight), false};
  // A whole factor when one side fits exactly and the other holds it: each game pixel becomes a
  // sharp square of k × k.
  const int kx = area.width() / kWidth, ky = area.height() / kHeight;
  const int k = std::min(kx, ky);
  const bool exact = k >= 1 && ((kx == k && area.width() == k * kWidth) ||
                                (ky == k && area.height() == k * kHeight));
  if (exact)
    return {Centred(area, k * kWidth, k * kHeight), false};
  const double scale = std::min(double(area.width()) / kWidth, double(area.height()) / kHeight);
  const int w = static_cast<int>(std::lround(kWidth * scale));
  const int h = static_cast<int>(std::lround(kHeight * scale));
  return {Centred(area, w, h), !smoothOff};
}
