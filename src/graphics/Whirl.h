#pragma once
// TWhirl: the whirl transition's table PAWhirl (641 × 481 source points that turn the screen
// about its centre) and the remap of one frame through it.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Point.h"
#include "graphics/WImage.h"

class TWhirl {
public:
  static constexpr int TableWidth = 641;
  static constexpr int TableHeight = 481;
  static constexpr int ScreenWidth = 640;
  static constexpr int ScreenHeight = 480;

  /// Fills the table. WhirlBitmap does it on first use, so start-up does not pay for a
  /// transition that may never play; until then WhirlFunc maps every point to itself.
  void Whirl_Deafault();
  /// The table's entry for Pos; points outside the table map to themselves.
  TPoint WhirlFunc(TPoint Pos) const;
  /// The classic callback form of WhirlFunc for TransformBitmap; Data is the TWhirl.
  static TPoint WhirlFunc(TPoint Pos, void* Data);
  /// TransformBitmap of Bitmap to its own size through WhirlFunc, default colour 0 (black); builds
  /// the table first when it is not built yet.
  std::unique_ptr<TWImage> WhirlBitmap(const TWImage& Bitmap);

  bool Built() const { return !PAWhirl.empty(); }

private:
  std::unique_ptr<TWImage> WhirlScreen(const TWImage& Bitmap) const;

  // Row-major by j (the y of the entry), so a frame walks the table in order.
  std::vector<TPoint> PAWhirl;
  // For a 640 × 480 picture, the index of the source pixel of each pixel, or −1 for black: the
  // same table resolved once, so a tick is one lookup and one copy per pixel.
  std::vector<int32_t> screenSource_;
};
