// Pictures the effects use: two wipe masks (8 bits), fireflies and lamp light for the additive
// effect, a shadow for the subtractive one, and the translucent panel under the text window.

#include <algorithm>
#include <cmath>
#include <numeric>

#include "Lights.h"
#include "Noise.h"
#include "Pictures.h"
#include "Random.h"
#include "RoomLayout.h"
#include "Shapes.h"

namespace {
constexpr int W = 640, H = 480;

// An 8-bit mask from a field of values: ranked so that every level 0..255 covers the same area,
// which makes the wipe advance at an even pace. Low values are revealed first.
template <class Field> TWImage RankedMask(Field field) {
  std::vector<float> v(size_t(W) * H);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      v[size_t(y) * W + x] = field(x + 0.5f, y + 0.5f);
  std::vector<uint32_t> order(v.size());
  std::iota(order.begin(), order.end(), 0u);
  std::stable_sort(order.begin(), order.end(),
                   [&v](uint32_t a, uint32_t b) { return v[a] < v[b]; });
  TWImage mask(W, H, TPixelFormat::pf8bit);
  for (size_t rank = 0; rank < order.size(); ++rank) {
    const uint32_t i = order[rank];
    mask.ScanLine(int(i / W))[i % W] = uint8_t(rank * 256 / order.size());
  }
  return mask;
}

TWImage DiagonalMask() {
  // From the upper left to the lower right, with a ragged, brushed edge.
  return RankedMask([](float x, float y) {
    const float sweep = (x / W) * 0.65f + (y / H) * 0.35f;
    return sweep + 0.28f * Fbm(x * 0.012f, y * 0.012f, 3u, 5) +
           0.05f * ValueNoise(x * 0.2f, y * 0.05f, 4u);
  });
}

TWImage IrisMask() {
  // Opens from the centre, turning a little as it grows.
  return RankedMask([](float x, float y) {
    const float dx = (x - 320) / 320, dy = (y - 240) / 240;
    const float r = std::hypot(dx, dy), a = std::atan2(dy, dx);
    return r + 0.06f * std::sin(a * 5 + r * 6);
  });
}

TWImage Fireflies() {
  TCanvas c(W, H, Hex(0x000000));
  TRandom random(808);
  for (int i = 0; i < 34; ++i) {
    const float x = float(random.Range(40, W - 40)), y = float(random.Range(150, H - 30));
    const float depth = Clamp01((y - 150) / (H - 180));
    const float bright = float(random.Range(0.45, 1.0));
    const float size = 0.7f + 1.1f * depth;
    AddGlow(c, x, y, 14 * size, Hex(0x6A9A20) * (0.55f * bright));
    AddGlow(c, x, y, 4 * size, Hex(0xC8F060) * (0.9f * bright));
    AddGlow(c, x, y, 1.3f * size, Hex(0xFFFFD0) * bright);
  }
  // Not dithered: the black stays exactly 0, which the additive effect leaves alone.
  return c.ToImage(false, 0);
}

TWImage LampLight() {
  constexpr int s = RoomLampLightSize;
  TCanvas c(s, s, Hex(0x000000));
  AddGlow(c, s / 2.f, s / 2.f, s * 0.3f, Hex(0xB86A20) * 0.55f);
  AddGlow(c, s / 2.f, s / 2.f, s * 0.1f, Hex(0xFFC070) * 0.6f);
  // Nothing may be left at the picture's edge, or the square would show.
  c.ForEach(c.Whole(), [](int x, int y, TRgb& col) {
    const float r = std::hypot(x + 0.5f - s / 2.f, y + 0.5f - s / 2.f) / (s / 2.f);
    col = col * (1 - SmoothStep(0.8f, 1.f, r));
  });
  return c.ToImage(false, 0);
}

TWImage Shadow() {
  // Someone standing outside the window, fox ears and all: a dark figure on a colour-key ground.
  // The window bars stay key, so they show in front of the figure.
  const TRgb key = Hex(0xFF00FF), dark = Hex(0x0A0812);
  TCanvas c(RoomShadowW, RoomShadowH, key);
  const float cx = RoomShadowW / 2.f;
  auto head = Circle(cx, 62, 30);
  auto ears = Union(Polygon({{cx - 30, 50}, {cx - 24, 14}, {cx - 6, 38}}),
                    Polygon({{cx + 30, 50}, {cx + 24, 14}, {cx + 6, 38}}));
  auto shoulders = RoundBox(cx, 150, 58, 52, 30);
  auto neck = RoundBox(cx, 98, 12, 14);
  auto body = Union(Union(head, ears), Union(shoulders, neck));
  TRandom random(811);
  c.ForEach(c.Whole(), [&](int x, int y, TRgb& col) {
    const float sx = RoomShadowX + x + 0.5f, sy = RoomShadowY + y + 0.5f;
    const bool onBar =
        std::abs(sx - RoomBarX) < RoomBar / 2.f || std::abs(sy - RoomBarY) < RoomBar / 2.f;
    if (onBar || y == RoomShadowH - 1)
      return;
    // A colour key has no partial pixels: the soft edge is stippled instead.
    const float k = Coverage(body(x + 0.5f, y + 0.5f), 5);
    if (random.Unit() < k)
      col = dark;
  });
  return c.ToImage(false, 0);
}

TWImage TextPanel() {
  constexpr int PW = 600, PH = 128;
  TCanvas c(PW, PH, {}, 0.f);
  auto panel = RoundBox(PW / 2.f, PH / 2.f, PW / 2.f - 3, PH / 2.f - 3, 14);
  c.Fill(
      c.Whole(), panel, [](float, float y) { return Mix(Hex(0x1C2244), Hex(0x0A0C1C), y / PH); }, 3,
      0.72f);
  // A thin light rule inside the edge.
  auto rule = [panel](float x, float y) { return std::abs(panel(x, y) + 6) - 0.6f; };
  c.Fill(c.Whole(), rule, Hex(0xE8D8A8), 1.2f, 0.55f);
  return c.ToImage(true, 813);
}
} // namespace

std::vector<TNamedPicture> MakeEffectPictures() {
  std::vector<TNamedPicture> out;
  out.push_back({"mask_diagonal.bmp", DiagonalMask()});
  out.push_back({"mask_iris.bmp", IrisMask()});
  out.push_back({"light_fireflies.bmp", Fireflies()});
  out.push_back({"light_lamp.bmp", LampLight()});
  out.push_back({"shadow_window.bmp", Shadow()});
  out.push_back({"panel_text.bmp", TextPanel()});
  return out;
}
