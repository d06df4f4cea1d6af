// The hill scene at dusk and at night: sky, stars, moon, three ridges, a lone tree and a house.

#include "Backgrounds.h"

#include <cmath>

#include "Lights.h"
#include "Noise.h"
#include "Shapes.h"

namespace {
constexpr int W = 640, H = 480;

// The noise lies between 0 and 1, so the line stays within amplitude of base: 318 and 26 give rows
// 292 to 344. A smaller result is higher in the picture.
float Ridge(float x, float base, float amplitude, float scale, uint32_t seed) {
  return base + amplitude * (Fbm1(x * scale, seed, 5) - 0.5f) * 2.f;
}

// Fills everything below the ridge line y = line(x), with a colour by height below the line.
template <class Line, class Colour> void FillBelow(TCanvas& c, Line line, Colour colour) {
  for (int x = 0; x < W; ++x) {
    const float top = line(x + 0.5f);
    for (int y = std::max(0, int(top) - 1); y < H; ++y) {
      // Partial cover smooths the edge: with top = 300.3, row 299 gets 0, row 300 gets 0.7 and row
      // 301 gets 1.
      const float k = Clamp01(y + 0.5f - top + 0.5f);
      c.Blend(x, y, colour(float(x), float(y) - top), k);
    }
  }
}

void PaintTree(TCanvas& c, float x, float ground, float size, TRgb colour) {
  c.Fill({int(x - 8 * size), int(ground - 60 * size), int(x + 8 * size), int(ground + 4)},
         Stroke({x, ground + 2}, {x + 3 * size, ground - 55 * size}, 4.5f * size, 2.f * size),
         colour);
  // The fixed seed gives the same arrangement of leaf discs on every call, whatever the look.
  TRandom random(911);
  for (int i = 0; i < 14; ++i) {
    const float a = float(random.Range(0, 6.283));
    const float d = float(random.Range(4, 26)) * size;
    const float bx = x + 3 * size + std::cos(a) * d * 1.3f,
                by = ground - 62 * size + std::sin(a) * d * 0.8f;
    const float r = float(random.Range(9, 17)) * size;
    c.Fill(BoxAround(bx, by, r + 2, r + 2), Circle(bx, by, r), colour);
  }
}

// The parts are layered: walls, roof, window, then added light. A lit of 0 removes only the glow;
// the window is still filled.
void PaintHouse(TCanvas& c, float x, float ground, TRgb colour, TRgb light, float lit) {
  c.Fill({int(x - 20), int(ground - 40), int(x + 20), int(ground + 2)},
         RoundBox(x, ground - 9, 15, 12), colour);
  auto roof = Polygon({{x - 21, ground - 20}, {x, ground - 36}, {x + 21, ground - 20}});
  c.Fill({int(x - 23), int(ground - 38), int(x + 23), int(ground - 18)}, roof, colour);
  c.Fill({int(x - 8), int(ground - 18), int(x), int(ground - 8)},
         RoundBox(x - 5, ground - 12, 3, 3), light);
  AddGlow(c, x - 5, ground - 12, 7, light * (0.35f * lit));
}
} // namespace

// Paints from back to front, since each ridge has to cover the sky and the feet of whatever stands
// on it.
TWImage PaintHills(const THillLook& look) {
  TCanvas c(W, H);
  // Sky.
  c.ForEach(c.Whole(), [&](int x, int y, TRgb& col) {
    col = Gradient(look.sky, float(y) / H);
    const float dx = (x - look.sunX) / 260.f, dy = (y - look.horizon) / 120.f;
    col = col + look.sunGlow * std::exp(-(dx * dx + dy * dy));
  });
  // A band of faint light across the night sky.
  if (look.milkyWay > 0)
    c.ForEach({0, 0, W, int(look.horizon)}, [&](int x, int y, TRgb& col) {
      // The band slants upwards to the right: its centre is at y = 320 for x = 0 and at y = 100
      // for x = 400.
      const float across = (y - (320 - x * 0.55f)) / 70.f;
      const float band = std::exp(-across * across);
      const float n = Fbm(x * 0.02f, y * 0.03f, 41u, 6);
      col = col + Hex(0x9AA8D8) * (look.milkyWay * band * n * n);
    });
  // Clouds: long thin streaks lit from below.
  c.ForEach({0, 0, W, int(look.horizon)}, [&](int x, int y, TRgb& col) {
    // x is scaled five times less than y, which stretches the noise into flat streaks.
    const float n = Fbm(x * 0.006f, y * 0.03f, 7u, 5);
    const float k =
        SmoothStep(0.55f, 0.75f, n) * SmoothStep(0.05f, 0.35f, y / look.horizon) * look.cloudiness;
    col = Mix(col, look.cloud, k);
  });
  // Stars fade out where the sky is bright.
  AddStars(c, {0, 0, W, int(look.horizon)}, look.stars, 1234,
           [&](float, float y) { return Clamp01(1.f - y / (look.horizon * look.starReach)); });
  PaintMoon(c, look.moonX, look.moonY, look.moonR, look.moonPhase, look.moon);

  // Ridges, far to near; the far ones take on the colour of the air.
  FillBelow(
      c, [](float x) { return Ridge(x, 318, 26, 0.006f, 3u); },
      [&](float, float d) { return Mix(look.far, look.air, 0.35f * std::exp(-d / 30.f)); });
  // The ground comes from the same Ridge arguments as the middle ridge filled next, which hides
  // the house's foot; change both together.
  PaintHouse(c, 160, Ridge(160, 356, 20, 0.008f, 5u) + 2, look.mid, look.window, look.lit);
  FillBelow(
      c, [](float x) { return Ridge(x, 356, 20, 0.008f, 5u); },
      [&](float, float d) { return Mix(look.mid, look.far, 0.25f * std::exp(-d / 20.f)); });
  auto near = [](float x) {
    // Subtracting the squared term lifts the ground on both sides of x = 470: by about 88 pixels
    // at x = 0 and 12 at the right edge, before the noise.
    return Ridge(x, 418, 30, 0.004f, 9u) - 0.0004f * (x - 470) * (x - 470) + 40;
  };
  // Planted 4 pixels below the ridge line, so the fill that follows buries the trunk's foot.
  PaintTree(c, 470, near(470) + 4, 1.15f, look.near);
  FillBelow(c, near, [&](float x, float d) {
    const float n = Fbm(x * 0.05f, d * 0.05f, 13u, 4);
    return look.near * (0.85f + 0.3f * n);
  });
  // Grass blades along the near ridge.
  TRandom random(77);
  for (int i = 0; i < 260; ++i) {
    const float x = float(random.Range(0, W));
    // Blades start 2 pixels under the line and share the ridge's base colour, so they seem to grow
    // out of it.
    const float ground = near(x) + 2;
    const float h = float(random.Range(4, 13));
    const float lean = float(random.Range(-4, 4));
    c.Fill({int(x - 6), int(ground - h - 2), int(x + 6), int(ground + 2)},
           Stroke({x, ground}, {x + lean, ground - h}, 1.1f, 0.2f), look.near);
  }
  return c.ToImage(false, look.seed);
}
