/*
 * Picks smoothed colours from gradient stops and turns a painted canvas, its float colour and
 * coverage, into the bytes of a TWImage.
 */
#include "Canvas.h"

#include "Random.h"

TRgb Gradient(const std::vector<TStop>& stops, float t) {
  if (t <= stops.front().t)
    return stops.front().c;
  // Here t is above the stop before, so the divisor is above 0 even where two stops share a t.
  for (size_t i = 1; i < stops.size(); ++i)
    if (t <= stops[i].t) {
      const float u = (t - stops[i - 1].t) / (stops[i].t - stops[i - 1].t);
      return Mix(stops[i - 1].c, stops[i].c, SmoothStep(0, 1, u));
    }
  return stops.back().c;
}

TCanvas::TCanvas(int width, int height, TRgb fill, float alpha)
    : width_(width), height_(height), colour_(size_t(width) * height, fill),
      alpha_(size_t(width) * height, alpha) {}

TWImage TCanvas::ToImage(bool withAlpha, uint64_t ditherSeed) const {
  TWImage image(width_, height_);
  TRandom random(ditherSeed);
  auto byte = [&random, ditherSeed](float v) {
    const float noise = ditherSeed ? float(random.Unit() + random.Unit() - 1.0) : 0.f;
    const float dithered = Clamp01(v) * 255.f + noise;
    // Noise can push a value past either end, hence the clamp before the cast.
    return uint8_t(std::clamp(std::lround(dithered), 0l, 255l));
  };
  for (int y = 0; y < height_; ++y) {
    uint8_t* row = image.ScanLine(y);
    for (int x = 0; x < width_; ++x) {
      const TRgb c = At(x, y);
      row[4 * x] = byte(c.b);
      row[4 * x + 1] = byte(c.g);
      row[4 * x + 2] = byte(c.r);
      // Coverage 1 gives 0, and 0.72 gives 255 - 184 = 71.
      row[4 * x + 3] =
          withAlpha ? uint8_t(255 - std::lround(Clamp01(Alpha(x, y)) * 255.f)) : uint8_t(0);
    }
  }
  return image;
}
