#pragma once
// The heavy frame's figure sprite: noise, opaque inside an ellipse, clear outside, a soft edge
// between, like a cut-out character picture. The fourth byte is the transparency (0 opaque).

#include <cstdint>
#include <random>

#include "graphics/WImage.h"

inline void Noise(TWImage& image, std::mt19937& rng) {
  for (int y = 0; y < image.Height(); ++y) {
    uint8_t* row = image.ScanLine(y);
    for (int i = 0; i < image.Width() * 4; ++i)
      row[i] = static_cast<uint8_t>(rng());
  }
}

inline void Figure(TWImage& image, std::mt19937& rng) {
  Noise(image, rng);
  const double cx = image.Width() / 2.0, cy = image.Height() / 2.0;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) {
      const double dx = (x - cx) / cx, dy = (y - cy) / cy;
      const double r = dx * dx + dy * dy;
      const int t = r < 0.8 ? 0 : r > 1.0 ? 255 : static_cast<int>((r - 0.8) / 0.2 * 255);
      image.ScanLine(y)[x * 4 + 3] = static_cast<uint8_t>(t);
    }
}
