#pragma once
// The standing figures (300 × 400 with alpha), one function per character, and the parts they
// share: the canvas size, light from the upper left, and faces.

#include "Canvas.h"
#include "Pictures.h"
#include "Shapes.h"

constexpr int FigureW = 300, FigureH = 400;

/// Light from the upper left: brighter towards x0, darker towards x1.
inline TRgb Lit(TRgb c, float x, float y, float x0 = 70, float x1 = 230) {
  const float t = Clamp01((x - x0) / (x1 - x0));
  return c * (1.12f - 0.32f * t - 0.06f * Clamp01(y / float(FigureH)));
}

/// A face ellipse with a narrower chin.
inline auto FaceShape(float cx, float cy, float rx, float ry) {
  return [=](float x, float y) {
    const float below = Clamp01((y - cy) / ry);
    const float k = rx * (1 - 0.28f * below * below);
    return Ellipse(cx, cy, k, ry)(x, y);
  };
}

struct TFace {
  float cx = 150, cy = 100, rx = 42, ry = 47;
  TRgb skin = Hex(0xFCE3D2);
  TRgb iris = Hex(0x6A3A2A);
  TRgb lash = Hex(0x2A1A1E);
  TRgb brow = Hex(0x4A2E26);
  float eyeY = 106, eyeGap = 19, eyeW = 9, eyeH = 11;
  bool smiling = false; // closed, happy eyes and an open smile
  bool blush = true;
};

/// Neck and face, eyes, brows, nose, mouth (the hair is painted around it by the figure).
void PaintFace(TCanvas& c, const TFace& f);

std::vector<TNamedPicture> MakeAkari(); // chara_akari, chara_akari_smile
TNamedPicture MakeSou();                // chara_sou
TNamedPicture MakeKitsune();            // chara_kitsune
