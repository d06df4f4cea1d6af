/*
 * Paints a neck and face from the measures in TFace, back to front, each shape covering what lies
 * under it. Paired features are painted once for side -1 and once for side 1, with offsets
 * multiplied by side to mirror them about the face's centre line.
 */
#include <cmath>

#include "Figures.h"

namespace {
// ex is the eye's centre; side points away from the nose, so the lash's inner end is at ex - side
// * (eyeW + 1).
void PaintEye(TCanvas& c, const TFace& f, float ex, float side) {
  const float ey = f.eyeY;
  if (f.smiling) {
    // A closed, happy eye: an arch.
    const TPt a{ex - f.eyeW - 1, ey + 2}, m{ex, ey - 4}, b{ex + f.eyeW + 1, ey + 2};
    c.Fill(BoxAround({a, m, b}, 4), Union(Stroke(a, m, 1.8f, 1.6f), Stroke(m, b, 1.6f, 1.4f)),
           f.lash);
    return;
  }
  const TBox box = BoxAround(ex, ey, f.eyeW + 4, f.eyeH + 4);
  c.Fill(box, Ellipse(ex, ey, f.eyeW, f.eyeH), Hex(0xFFFFFF));
  // The iris runs from 0.55 of its colour at the top to 1.25 at the bottom, 0.9 at the middle.
  // Values above 1 are clamped in ToImage.
  c.Fill(box, Ellipse(ex + side * 0.5f, ey + 0.5f, f.eyeW * 0.78f, f.eyeH * 0.95f),
         [&](float, float y) {
           return Mix(f.iris * 0.55f, f.iris * 1.25f, Clamp01((y - ey + f.eyeH) / (2 * f.eyeH)));
         });
  c.Fill(box, Ellipse(ex + side * 0.5f, ey + 1, f.eyeW * 0.36f, f.eyeH * 0.45f), f.iris * 0.3f);
  // The highlights are not mirrored by side, so both eyes catch the light from the same direction.
  c.Fill(box, Circle(ex - 2.5f, ey - 3, 2.2f), Hex(0xFFFFFF));
  c.Fill(box, Circle(ex + 2.5f, ey + 4, 1.1f), Hex(0xFFFFFF), 1, 0.8f);
  // Upper lash line, thicker at the outer corner.
  const TPt inner{ex - side * (f.eyeW + 1), ey - f.eyeH + 3}, top{ex, ey - f.eyeH},
      outer{ex + side * (f.eyeW + 2), ey - f.eyeH + 3};
  c.Fill(BoxAround({inner, top, outer}, 5),
         Union(Stroke(inner, top, 1.3f, 1.8f), Stroke(top, outer, 1.8f, 2.4f)), f.lash);
}
} // namespace

void PaintFace(TCanvas& c, const TFace& f) {
  // Neck, shaded under the chin.
  c.Fill({int(f.cx - 16), int(f.cy + 20), int(f.cx + 16), int(f.cy + 78)},
         RoundBox(f.cx, f.cy + 50, 11, 26, 6),
         [&](float, float y) { return f.skin * (0.78f + 0.12f * Clamp01((y - f.cy - 40) / 30)); });
  c.Fill(BoxAround(f.cx, f.cy, f.rx + 3, f.ry + 3), FaceShape(f.cx, f.cy, f.rx, f.ry),
         [&](float x, float y) { return Lit(f.skin, x, y, f.cx - f.rx, f.cx + f.rx * 1.6f); });
  // A feather of 7 reaches 3.5 pixels past the ellipse, which the box leaves room for.
  if (f.blush)
    for (float side : {-1.f, 1.f})
      c.Fill(BoxAround(f.cx + side * 22, f.eyeY + 15, 16, 10),
             Ellipse(f.cx + side * 22, f.eyeY + 15, 8, 3.5f), Hex(0xFF8C8C), 7, 0.35f);
  for (float side : {-1.f, 1.f}) {
    PaintEye(c, f, f.cx + side * f.eyeGap, side);
    // Soft arched brows well above the eyes.
    const TPt a{f.cx + side * (f.eyeGap - 8), f.eyeY - f.eyeH - 12},
        m{f.cx + side * f.eyeGap, f.eyeY - f.eyeH - 15},
        b{f.cx + side * (f.eyeGap + 9), f.eyeY - f.eyeH - 12};
    c.Fill(BoxAround({a, m, b}, 4), Union(Stroke(a, m, 1.3f, 1.2f), Stroke(m, b, 1.2f, 0.8f)),
           f.brow, 1, 0.85f);
  }
  c.Fill(BoxAround(f.cx, f.eyeY + 13, 4, 4),
         Stroke({f.cx + 1, f.eyeY + 11}, {f.cx, f.eyeY + 14}, 0.9f, 0.9f), f.skin * 0.75f);
  const float my = f.eyeY + 24;
  if (f.smiling) {
    // The box starts at my - 1, the ellipse's middle, so only the lower half is left: an open
    // mouth with a flat top.
    auto mouth = Intersect(Ellipse(f.cx, my - 1, 6.5f, 4.5f), RoundBox(f.cx, my + 4, 10, 5));
    c.Fill(BoxAround(f.cx, my, 9, 7), mouth, Hex(0x9A3A42));
    c.Fill(BoxAround(f.cx, my, 9, 7), Intersect(Ellipse(f.cx, my + 3, 4, 2), mouth), Hex(0xE07A80));
  } else {
    c.Fill(BoxAround(f.cx, my, 8, 4), Stroke({f.cx - 5, my}, {f.cx + 5, my + 0.5f}, 1.1f, 1.0f),
           Hex(0xB05860));
  }
}
