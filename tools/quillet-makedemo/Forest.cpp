// The forest path: misty light at the back, four layers of trees, a winding path, ferns in front.

#include "Backgrounds.h"

#include <cmath>

#include "Noise.h"
#include "Random.h"
#include "Shapes.h"

namespace {
constexpr int W = 640, H = 480;
constexpr float Horizon = 262;

// The path's centre and half width on a row below the horizon.
float PathCentre(float y) {
  const float t = (y - Horizon) / (H - Horizon);
  return 322 + 70 * std::sin(t * 2.6f + 0.3f) * t - 40 * t;
}
float PathHalfWidth(float y) { return 4 + (y - Horizon) * 0.78f; }

struct TLayer {
  int trees;
  float width; // trunk width at the ground
  float ground;
  float canopy; // height of the leaves' centre
  TRgb colour;
  float haze; // how much mist is laid over everything before this layer
};

void PaintTrunk(TCanvas& c, float x, float ground, float width, float top, TRgb colour,
                uint32_t seed) {
  const float lean = (ValueNoise(x * 0.1f, 0, seed) - 0.5f) * width * 1.2f;
  auto trunk = Stroke({x, ground}, {x + lean, top}, width * 0.5f, width * 0.3f);
  // The foot flares out smoothly where the roots go into the ground.
  auto foot = Ellipse(x, ground - width * 0.05f, width * 0.8f, width * 0.22f);
  auto shape = [=](float px, float py) {
    const float t = Clamp01((ground - py) / (width * 1.6f));
    const float flare = foot(px, py) + t * width * 0.9f;
    return std::min(trunk(px, py), std::max(flare, py - ground - width * 0.15f));
  };
  c.Fill(
      {int(x - width * 2), int(top) - int(width), int(x + width * 2), int(ground + width)}, shape,
      [&](float px, float py) {
        // Bark: vertical streaks, lit from the upper left.
        const float across = (px - x - lean * (ground - py) / (ground - top)) / width;
        const float bark = Fbm(px * 2.5f / width, py * 0.02f, seed, 4);
        const float shade = 1.1f - 0.6f * Clamp01(across + 0.45f);
        return colour * Hex(0xE8DCC8) * (shade + 0.3f * (bark - 0.5f));
      },
      1.2f);
}

void PaintCanopy(TCanvas& c, const TLayer& layer, uint32_t seed) {
  TRandom random(seed);
  const int blobs = int(W / (layer.width * 2.f + 10)) + 10;
  for (int i = 0; i < blobs; ++i) {
    const float x = float(random.Range(-40, W + 40));
    const float y = layer.canopy + float(random.Range(-1, 1)) * (30 + layer.width * 2);
    const float r = float(random.Range(0.7, 1.3)) * (24 + layer.width * 2.2f);
    auto leafy = [=](float px, float py) {
      const float n = Fbm(px * 0.05f, py * 0.05f, seed + uint32_t(i), 4);
      const float fine = ValueNoise(px * 0.35f, py * 0.35f, seed + 3u);
      return std::hypot(px - x, (py - y) * 1.25f) - r * (0.7f + 0.5f * n + 0.12f * fine);
    };
    c.Fill(
        BoxAround(x, y, r * 1.5f, r * 1.4f), leafy,
        [&](float px, float py) {
          // Lit from above: lighter tops, darker undersides, speckled leaves.
          const float up = Clamp01(0.5f - (py - y) / (2 * r));
          const float n = ValueNoise(px * 0.3f, py * 0.3f, seed + 17u);
          return layer.colour * Hex(0xD0F0B0) * (0.7f + 0.5f * up + 0.25f * n);
        },
        1.5f);
  }
}

void LayMist(TCanvas& c, float amount, TRgb mist) {
  c.ForEach(c.Whole(), [&](int x, int y, TRgb& col) {
    const float band = std::exp(-std::pow((y - Horizon + 20) / 120.f, 2.f));
    const float n = Fbm(x * 0.01f, y * 0.02f, 99u, 4);
    col = Mix(col, mist, Clamp01(amount * (0.5f + 0.7f * band) * (0.7f + 0.6f * n)));
  });
}

void PaintPath(TCanvas& c) {
  c.ForEach({0, int(Horizon), W, H}, [&](int x, int y, TRgb& col) {
    const float py = y + 0.5f, px = x + 0.5f;
    const float t = (py - Horizon) / (H - Horizon);
    // Moss and grass on the ground, brighter in the distance where the light falls.
    const float g = Fbm(px * 0.05f / (0.2f + t), py * 0.12f / (0.2f + t), 21u, 4);
    TRgb ground = Mix(Hex(0x5E7A45), Hex(0x253A1E), SmoothStep(0, 1, t)) * (0.75f + 0.5f * g);
    const float half = PathHalfWidth(py);
    const float d =
        std::abs(px - PathCentre(py)) - half * (0.9f + 0.2f * Fbm(py * 0.05f, px * 0.01f, 5u, 3));
    const float k = Coverage(d, 2 + 6 * t);
    const float n = Fbm(px * 0.08f / (0.15f + t), py * 0.25f / (0.15f + t), 31u, 4);
    TRgb earth = Mix(Hex(0xD9C89A), Hex(0x8A6E4B), SmoothStep(0, 1, t)) * (0.8f + 0.35f * n);
    // Light pooling in the middle of the path.
    earth = earth * (1.f + 0.25f * std::exp(-std::pow((py - 330) / 50.f, 2.f)));
    col = Mix(ground, earth, k);
  });
}

void PaintFerns(TCanvas& c, float x0, float y0, int side, uint32_t seed) {
  TRandom random(seed);
  for (int f = 0; f < 7; ++f) {
    const float angle = float(-1.5708 + side * random.Range(0.15, 1.2));
    const float len = float(random.Range(90, 160));
    const float bx = x0 + float(random.Range(-30, 30)), by = y0 + float(random.Range(-10, 20));
    const TRgb leaf = Mix(Hex(0x1E3A16), Hex(0x3F6A28), float(random.Unit()));
    for (int s = 0; s < 22; ++s) {
      const float t = s / 22.f;
      const float bend = t * t * 0.9f * side;
      const float px = bx + std::cos(angle + bend) * len * t,
                  py = by + std::sin(angle + bend) * len * t;
      const float leafLen = (1 - t) * 26 + 4;
      for (int k = -1; k <= 1; k += 2) {
        const float la = angle + bend + k * 1.1f;
        const TPt a{px, py}, b{px + std::cos(la) * leafLen, py + std::sin(la) * leafLen};
        c.Fill(BoxAround({a, b}, 6), Stroke(a, b, 3.2f * (1 - t) + 1.f, 0.5f), leaf, 1.2f);
      }
    }
  }
}
} // namespace

TWImage PaintForest() {
  TCanvas c(W, H);
  // Back light through the trees.
  c.ForEach(c.Whole(), [&](int x, int y, TRgb& col) {
    col =
        Gradient({{0, Hex(0xE8F0D0)}, {0.45f, Hex(0xB7CDB0)}, {0.6f, Hex(0x8FAF98)}}, float(y) / H);
    const float dx = (x - 340) / 200.f, dy = (y - 200) / 150.f;
    col = col + Hex(0x403820) * std::exp(-(dx * dx + dy * dy));
  });
  const TLayer layers[] = {
      {16, 5, Horizon + 4, 150, Hex(0x8FA894), 0.0f},
      {11, 10, Horizon + 14, 90, Hex(0x5E7D66), 0.35f},
      {7, 20, Horizon + 40, 20, Hex(0x35503B), 0.3f},
      {4, 38, Horizon + 110, -50, Hex(0x1D2E20), 0.25f},
  };
  PaintPath(c);
  uint32_t seed = 500;
  for (const TLayer& layer : layers) {
    if (layer.haze > 0)
      LayMist(c, layer.haze, Hex(0xC8D8C0));
    TRandom random(seed++);
    for (int i = 0; i < layer.trees; ++i) {
      float x = float(random.Range(-20, W + 20));
      // Keep the path's far end open.
      if (std::abs(x - PathCentre(layer.ground)) < PathHalfWidth(layer.ground) + layer.width * 2)
        x += (x < PathCentre(layer.ground) ? -1 : 1) *
             (PathHalfWidth(layer.ground) + layer.width * 3);
      PaintTrunk(c, x, layer.ground + float(random.Range(-6, 6)),
                 layer.width * float(random.Range(0.8, 1.25)), layer.canopy, layer.colour, seed++);
    }
    PaintCanopy(c, layer, seed++);
  }
  // Shafts of light from the upper left.
  c.ForEach(c.Whole(), [&](int x, int y, TRgb& col) {
    const float along = x * 0.8f + y * 0.6f, across = x * 0.6f - y * 0.8f;
    const float beams = std::pow(Fbm(across * 0.012f, 0.5f, 61u, 3), 3.f) * 2.2f;
    const float fade = std::exp(-along / 500.f);
    col = col + Hex(0xFFF2C0) * (0.22f * beams * fade);
  });
  // Big trunks framing the picture, ferns at the foot.
  PaintTrunk(c, 28, 500, 74, -60, Hex(0x141C14), 900);
  PaintTrunk(c, 612, 500, 86, -60, Hex(0x121A12), 901);
  PaintFerns(c, 40, 480, 1, 902);
  PaintFerns(c, 600, 480, -1, 903);
  // A darker rim, so the eye goes down the path.
  c.ForEach(c.Whole(), [&](int x, int y, TRgb& col) {
    const float dx = (x - 320) / 420.f, dy = (y - 250) / 330.f;
    col = col * (1.f - 0.45f * Clamp01(dx * dx + dy * dy));
  });
  return c.ToImage(false, 4242);
}
