#include "authoring/StarterPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
constexpr int kWidth = 640, kHeight = 480;

struct TRgb {
  float r, g, b;
};

TRgb Mix(TRgb a, TRgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
TRgb Add(TRgb a, TRgb b, float k) { return {a.r + b.r * k, a.g + b.g * k, a.b + b.b * k}; }
TRgb Scale(TRgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }
float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

// A ridge of hills: its height above the bottom edge at x, as a sum of slow waves.
struct TRidge {
  float base, amplitude, phase, frequency;
  TRgb colour;
  float Top(float x) const {
    return base - amplitude * (std::sin(x * frequency + phase) * 0.6f +
                               std::sin(x * frequency * 2.3f + phase * 1.7f) * 0.3f +
                               std::sin(x * frequency * 5.1f + phase * 0.4f) * 0.1f);
  }
};

// A cloud: a few soft ellipses side by side.
struct TCloud {
  float x, y, width, height;
};

struct TScenery {
  TRgb zenith, horizon, sun, cloud;
  float horizonY; // where the sky's colour reaches the horizon's
  float sunX, sunY, sunRadius;
  TCloud clouds[3];
  TRidge ridges[3]; // far to near
  int ridgeCount;
  float waterLine; // below it a lake mirrors the sky; beyond the bottom edge for none
};

float CloudCover(const TCloud& c, float x, float y) {
  float cover = 0;
  for (int i = -1; i <= 1; ++i) {
    const float dx = (x - c.x - i * c.width * 0.35f) / (c.width * (i == 0 ? 0.5f : 0.33f));
    const float dy = (y - c.y + (i == 0 ? c.height * 0.25f : 0.f)) / c.height;
    cover = std::max(cover, Clamp01((1 - std::sqrt(dx * dx + dy * dy)) * 3));
  }
  return cover;
}

// The sky at a point; a reflection leaves out the sun's disc, which the ripples break up.
TRgb Sky(const TScenery& s, float x, float y, bool disc = true) {
  TRgb c = Mix(s.zenith, s.horizon, std::pow(Clamp01(y / s.horizonY), 1.4f));
  const float d = std::hypot(x - s.sunX, y - s.sunY);
  c = Add(c, s.sun, 0.35f * std::exp(-d / (s.sunRadius * 3)));
  for (const TCloud& cloud : s.clouds)
    if (cloud.width > 0)
      c = Mix(c, s.cloud, 0.7f * CloudCover(cloud, x, y));
  return disc ? Mix(c, s.sun, Clamp01(s.sunRadius - d + 0.5f)) : c; // the disc's edge is soft
}

TRgb Land(const TScenery& s, float x, float y, TRgb c) {
  for (int i = 0; i < s.ridgeCount; ++i) {
    const TRidge& r = s.ridges[i];
    const float top = r.Top(x);
    // Hills are lighter at their crests, where the haze lies.
    const TRgb hill = Mix(Mix(r.colour, s.horizon, 0.25f), r.colour, Clamp01((y - top) / 90));
    c = Mix(c, hill, Clamp01(y - top + 0.5f));
  }
  return c;
}

TRgb Water(const TScenery& s, float x, float y) {
  const float depth = y - s.waterLine;
  // The sky mirrored, darker with depth, broken by ripples that widen toward the viewer.
  const float ripple = std::sin(depth * depth * 0.02f + x * 0.01f) * 0.5f + 0.5f;
  const float mx = x + std::sin(depth * 0.7f) * depth * 0.04f, my = s.waterLine - depth;
  TRgb c = Scale(Land(s, mx, my, Sky(s, mx, my, false)), 0.78f - 0.12f * Clamp01(depth / 120));
  const float glitter = std::exp(-std::abs(x - s.sunX) / (s.sunRadius * 1.5f));
  return Add(c, s.sun, 0.35f * glitter * ripple);
}

// A tiny fixed noise per pixel keeps smooth gradients from showing bands.
float Dither(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>(h & 0xFF) / 255.f - 0.5f;
}

uint8_t Byte(float v, float noise) {
  return static_cast<uint8_t>(std::clamp(v * 255.f + noise, 0.f, 255.f));
}

TWImage Paint(const TScenery& s) {
  TWImage image(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    uint8_t* row = image.ScanLine(y);
    for (int x = 0; x < kWidth; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const TRgb c = py < s.waterLine ? Land(s, px, py, Sky(s, px, py)) : Water(s, px, py);
      const float n = Dither(x, y);
      row[4 * x] = Byte(c.b, n);
      row[4 * x + 1] = Byte(c.g, n);
      row[4 * x + 2] = Byte(c.r, n);
      row[4 * x + 3] = 0; // opaque
    }
  }
  return image;
}

TScenery Morning() {
  TScenery s{};
  s.zenith = {0.42f, 0.62f, 0.86f};
  s.horizon = {0.99f, 0.90f, 0.76f};
  s.sun = {1.f, 0.96f, 0.82f};
  s.cloud = {1.f, 0.98f, 0.96f};
  s.horizonY = 330;
  s.sunX = 470, s.sunY = 110, s.sunRadius = 24;
  s.clouds[0] = {150, 90, 150, 26};
  s.clouds[1] = {330, 170, 110, 18};
  s.clouds[2] = {560, 215, 130, 20};
  s.ridges[0] = {300, 40, 0.8f, 0.006f, {0.60f, 0.70f, 0.80f}};
  s.ridges[1] = {360, 55, 2.1f, 0.009f, {0.42f, 0.60f, 0.56f}};
  s.ridges[2] = {420, 45, 4.0f, 0.011f, {0.30f, 0.48f, 0.36f}};
  s.ridgeCount = 3;
  s.waterLine = kHeight + 1.f;
  return s;
}

TScenery Evening() {
  TScenery s{};
  s.zenith = {0.22f, 0.20f, 0.45f};
  s.horizon = {0.98f, 0.62f, 0.45f};
  s.sun = {1.f, 0.78f, 0.50f};
  s.cloud = {0.93f, 0.58f, 0.55f};
  s.horizonY = 320;
  s.sunX = 190, s.sunY = 250, s.sunRadius = 22;
  s.clouds[0] = {460, 120, 170, 16};
  s.clouds[1] = {250, 175, 120, 12};
  s.ridges[0] = {300, 38, 0.8f, 0.006f, {0.47f, 0.40f, 0.56f}};
  s.ridges[1] = {330, 30, 2.1f, 0.009f, {0.30f, 0.26f, 0.42f}};
  s.ridgeCount = 2;
  s.waterLine = 330;
  return s;
}
} // namespace

std::vector<std::pair<std::string, TWImage>> StarterPictures() {
  std::vector<std::pair<std::string, TWImage>> pictures;
  pictures.emplace_back(kMorningPicture, Paint(Morning()));
  pictures.emplace_back(kEveningPicture, Paint(Evening()));
  return pictures;
}
