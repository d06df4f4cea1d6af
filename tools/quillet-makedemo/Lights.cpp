/*
 * Adds soft round light to a canvas and builds the moon on it: two wide, faint halos first, then
 * the disc or crescent over them.
 */
#include "Lights.h"

#include <cmath>

#include "Noise.h"
#include "Shapes.h"

void AddGlow(TCanvas& canvas, float cx, float cy, float radius, TRgb colour) {
  // At 3.2 radii the light is down to exp(-10.24), about 0.00004, so the box's edge does not show.
  const float reach = radius * 3.2f;
  canvas.ForEach(BoxAround(cx, cy, reach, reach), [&](int x, int y, TRgb& c) {
    const float dx = (x + 0.5f - cx) / radius, dy = (y + 0.5f - cy) / radius;
    const float k = std::exp(-(dx * dx + dy * dy));
    c = c + colour * k;
  });
}

void PaintMoon(TCanvas& canvas, float cx, float cy, float r, float phase, TRgb colour) {
  AddGlow(canvas, cx, cy, r * 2.2f, colour * 0.18f);
  AddGlow(canvas, cx, cy, r * 5.f, colour * 0.06f);
  auto disc = Circle(cx, cy, r);
  auto shade = Circle(cx + r * phase, cy - r * phase * 0.35f, r * 0.92f);
  auto body = [=](float x, float y) {
    // Shapes are negative inside, so the max with -shade cuts the offset circle out of the disc.
    return phase > 0 ? std::max(disc(x, y), -shade(x, y)) : disc(x, y);
  };
  canvas.Fill(
      BoxAround(cx, cy, r, r), body,
      [&](float x, float y) {
        // Faint maria: darker patches on the face.
        const float m = Fbm(x * 0.15f, y * 0.15f, 77u, 3);
        return colour * (0.9f + 0.1f * m);
      },
      1.2f);
}
