#pragma once
// Light and sky details shared by the demo's pictures: soft glows, star fields, crescent moons.

#include <cmath>
#include <cstdint>

#include "Canvas.h"
#include "Random.h"

/// Adds a soft round light: colour × exp(−(r / radius)²) (no hard edge).
void AddGlow(TCanvas& canvas, float cx, float cy, float radius, TRgb colour);
/// Adds `count` stars inside the box; visibility(x, y) scales each one (0 hides it).
template <class Visibility>
void AddStars(TCanvas& canvas, TBox box, int count, uint64_t seed, Visibility visibility);
/// A moon: crescent when phase > 0 (the dark part's offset as a share of the radius).
void PaintMoon(TCanvas& canvas, float cx, float cy, float r, float phase, TRgb colour);

template <class Visibility>
void AddStars(TCanvas& canvas, TBox box, int count, uint64_t seed, Visibility visibility) {
  TRandom random(seed);
  for (int i = 0; i < count; ++i) {
    const float x = float(random.Range(box.x0, box.x1));
    const float y = float(random.Range(box.y0, box.y1));
    const float v = visibility(x, y);
    // Few bright stars, many faint ones.
    const float u = float(random.Unit());
    const float bright = (0.25f + 0.75f * u * u * u) * v;
    const float warm = float(random.Unit());
    const TRgb tint = Mix(Hex(0xCFE0FF), Hex(0xFFE6C8), warm);
    if (bright <= 0.02f)
      continue;
    AddGlow(canvas, x, y, 0.7f + 0.8f * bright, tint * (bright * 1.4f));
    if (bright > 0.65f) {
      AddGlow(canvas, x, y, 4.5f, tint * (bright * 0.10f));
      // A faint four-point glint on the brightest.
      for (int k = -6; k <= 6; ++k) {
        const float fall = 0.22f * bright * (1 - std::abs(float(k)) / 7.f);
        const int px = int(x) + k, py = int(y) + k;
        if (px >= 0 && px < canvas.Width() && int(y) >= 0 && int(y) < canvas.Height())
          canvas.Add(px, int(y), tint * fall);
        if (py >= 0 && py < canvas.Height() && int(x) >= 0 && int(x) < canvas.Width())
          canvas.Add(int(x), py, tint * fall);
      }
    }
  }
}
