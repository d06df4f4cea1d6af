#pragma once
// TCanvas: the painting surface of the demo's pictures — floating-point colour with a coverage
// per pixel, shapes given as signed distances, and the conversion to a 32-bit TWImage.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "graphics/WImage.h"

struct TRgb {
  float r = 0, g = 0, b = 0;
};

inline TRgb operator+(TRgb a, TRgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline TRgb operator*(TRgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }
inline TRgb operator*(TRgb a, TRgb b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
inline TRgb Mix(TRgb a, TRgb b, float t) { return a * (1 - t) + b * t; }
/// A colour from 0xRRGGBB.
inline TRgb Hex(uint32_t rgb) {
  return {float((rgb >> 16) & 0xFF) / 255.f, float((rgb >> 8) & 0xFF) / 255.f,
          float(rgb & 0xFF) / 255.f};
}
inline float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
inline float SmoothStep(float e0, float e1, float x) {
  const float t = Clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}
/// Coverage of a pixel whose centre lies at signed distance d (negative inside) from an edge
/// softened over `feather` pixels.
inline float Coverage(float d, float feather) { return Clamp01(0.5f - d / feather); }

/// A colour picked from stops along t in [0, 1]: {t, colour} pairs in ascending t.
struct TStop {
  float t;
  TRgb c;
};
TRgb Gradient(const std::vector<TStop>& stops, float t);

struct TBox {
  int x0, y0, x1, y1; // [x0, x1) × [y0, y1)
};

class TCanvas {
public:
  TCanvas(int width, int height, TRgb fill = {}, float alpha = 1.f);

  int Width() const { return width_; }
  int Height() const { return height_; }
  TBox Whole() const { return {0, 0, width_, height_}; }
  TRgb& At(int x, int y) { return colour_[Index(x, y)]; }
  TRgb At(int x, int y) const { return colour_[Index(x, y)]; }
  float& Alpha(int x, int y) { return alpha_[Index(x, y)]; }
  float Alpha(int x, int y) const { return alpha_[Index(x, y)]; }

  /// Paints colour c over the pixel with opacity k (0..1).
  void Blend(int x, int y, TRgb c, float k) {
    if (k <= 0)
      return;
    // Straight (not premultiplied) colour: a shape painted onto clear pixels keeps its colour
    // at its soft edges instead of darkening towards the clear pixels' colour.
    const size_t i = Index(x, y);
    const float a = alpha_[i], out = k + a * (1 - k);
    colour_[i] = (c * k + colour_[i] * (a * (1 - k))) * (1.f / out);
    alpha_[i] = out;
  }
  /// Adds light to the pixel (its coverage is not changed).
  void Add(int x, int y, TRgb c) { colour_[Index(x, y)] = colour_[Index(x, y)] + c; }

  /// Calls fn(x, y, colour&) for every pixel of the box, pixel centres at (x + 0.5, y + 0.5).
  template <class Fn> void ForEach(TBox box, Fn fn) {
    Clip(box);
    for (int y = box.y0; y < box.y1; ++y)
      for (int x = box.x0; x < box.x1; ++x)
        fn(x, y, colour_[Index(x, y)]);
  }

  /// Calls fn(x, y, coverage&) for every pixel of the box.
  template <class Fn> void ForEachAlpha(TBox box, Fn fn) {
    Clip(box);
    for (int y = box.y0; y < box.y1; ++y)
      for (int x = box.x0; x < box.x1; ++x)
        fn(x, y, alpha_[Index(x, y)]);
  }

  /// Fills a shape: sdf(px, py) is the signed distance at a pixel centre, colour(px, py) its
  /// colour; the edge is softened over `feather` pixels and the whole scaled by `opacity`.
  template <class Sdf, class Colour>
  void Fill(TBox box, Sdf sdf, Colour colour, float feather = 1.f, float opacity = 1.f) {
    Clip(box);
    for (int y = box.y0; y < box.y1; ++y)
      for (int x = box.x0; x < box.x1; ++x) {
        const float px = x + 0.5f, py = y + 0.5f;
        const float k = Coverage(sdf(px, py), feather) * opacity;
        if (k > 0)
          Blend(x, y, colour(px, py), k);
      }
  }
  template <class Sdf>
  void Fill(TBox box, Sdf sdf, TRgb colour, float feather = 1.f, float opacity = 1.f) {
    Fill(
        box, sdf, [colour](float, float) { return colour; }, feather, opacity);
  }

  /// The 32-bit picture: blue, green, red and, with `withAlpha`, a fourth byte that is the
  /// transparency (0 opaque, 255 clear). A little noise from ditherSeed hides banding in smooth
  /// gradients; seed 0 gives exact colours (a colour key must match to the last bit).
  TWImage ToImage(bool withAlpha, uint64_t ditherSeed) const;

private:
  size_t Index(int x, int y) const { return size_t(y) * size_t(width_) + size_t(x); }
  void Clip(TBox& b) const {
    b.x0 = std::max(b.x0, 0);
    b.y0 = std::max(b.y0, 0);
    b.x1 = std::min(b.x1, width_);
    b.y1 = std::min(b.y1, height_);
  }

  int width_, height_;
  std::vector<TRgb> colour_;
  std::vector<float> alpha_;
};
