// The fox spirit: silver hair, fox ears, a white fox mask, pale robes that fade out below,
// a soft aura and two will-o'-the-wisps. Much of it is partly transparent.

#include <cmath>

#include "Figures.h"

namespace {
const TRgb Hair = Hex(0xE4E6F2);
const TRgb Robe = Hex(0xF4F2F8);
const TRgb Hakama = Hex(0x5E3E90);

// Turns from silver to lavender between y = 200 and 380, half and half at 290.
TRgb HairShade(float x, float y) {
  return Mix(Lit(Hair, x, y), Hex(0xA8A0D8), Clamp01((y - 200) / 180));
}

// The feather of 60 spreads the edge about 30 pixels to either side of the ellipse, so the glow
// has no visible outline.
void PaintAura(TCanvas& c) {
  c.Fill(c.Whole(), Ellipse(150, 210, 108, 170), Hex(0xC8DCFF), 60, 0.45f);
}

// Builds the plume from 14 circles going up from y = 350 to 140. They are about 16 pixels apart in
// height and at least 14 in radius, so they merge into one shape. The radius grows from about 16
// to 34 near the middle and shrinks to 14 at the tip.
void PaintTail(TCanvas& c) {
  // A plume curling up behind the right side.
  for (int i = 0; i < 14; ++i) {
    const float t = i / 13.f;
    const float x = 178 + 64 * std::sin(t * 2.2f), y = 350 - 210 * t;
    const float r = 26 * std::sin(0.3f + t * 2.6f) + 8;
    c.Fill(
        BoxAround(x, y, r + 4, r + 4), Circle(x, y, r),
        [t](float px, float py) {
          // Only the last four circles (t from 10/13) turn towards white, the last one fully.
          return Mix(Lit(Hair, px, py), Hex(0xFFFFFF), SmoothStep(0.75f, 1, t));
        },
        2.f);
  }
}

// Skirt first, then the upper robe over its top 12 rows, then the sleeves and collar. The sash
// comes last and hides the seam at y = 292.
void PaintRobe(TCanvas& c) {
  const std::vector<TPt> hakama = {{96, 280}, {204, 280}, {232, 400}, {68, 400}};
  c.Fill(BoxAround(hakama, 2), Polygon(hakama), [](float x, float y) {
    const float pleat = 0.85f + 0.15f * std::sin(x * 0.25f);
    return Lit(Hakama, x, y) * pleat;
  });
  const std::vector<TPt> top = {{100, 176}, {200, 176}, {212, 236},
                                {204, 292}, {96, 292},  {88, 236}};
  c.Fill(BoxAround(top, 2), Polygon(top), [](float x, float y) { return Lit(Robe, x, y); });
  for (float side : {-1.f, 1.f}) {
    auto mirror = [side](float x) { return 150 + side * (x - 150); };
    const std::vector<TPt> sleeve = {{mirror(102), 180},
                                     {mirror(56), 220},
                                     {mirror(40), 336},
                                     {mirror(100), 338},
                                     {mirror(118), 240}};
    c.Fill(BoxAround(sleeve, 2), Polygon(sleeve),
           [](float x, float y) { return Lit(Robe * 0.94f, x, y); });
    const TPt a{mirror(42), 334}, b{mirror(100), 336};
    c.Fill(BoxAround({a, b}, 5), Stroke(a, b, 3, 3), Hakama * 1.2f);
    const TPt n0{150 + side * 22, 168}, n1{150 - side * 4, 246};
    c.Fill(BoxAround({n0, n1}, 8), Stroke(n0, n1, 4, 3), Hakama);
  }
  c.Fill({96, 278, 204, 298}, RoundBox(150, 288, 54, 5), Hex(0xC83040));
}

// Called twice by PaintKitsune: with back set, for the hair and ears behind the body, and later
// without it, for the crown and side strands over the face and mask.
void PaintHair(TCanvas& c, bool back) {
  if (back) {
    auto shape = Union(Circle(150, 92, 60), RoundBox(150, 220, 70, 140, 50));
    c.Fill({76, 28, 224, 364}, shape, HairShade);
    // Fox ears.
    for (float side : {-1.f, 1.f}) {
      auto mirror = [side](float x) { return 150 + side * (x - 150); };
      const std::vector<TPt> ear = {{mirror(100), 58}, {mirror(108), 6}, {mirror(140), 42}};
      c.Fill(BoxAround(ear, 3), Polygon(ear), HairShade, 1.5f);
      const std::vector<TPt> inner = {{mirror(108), 50}, {mirror(111), 20}, {mirror(130), 42}};
      c.Fill(BoxAround(inner, 3), Polygon(inner), Hex(0xF0B8C8), 2.f);
    }
    return;
  }
  auto crown = Cut(Circle(150, 90, 55), Ellipse(150, 126, 52, 52));
  c.Fill({90, 30, 210, 110}, crown, HairShade);
  for (float side : {-1.f, 1.f}) {
    const TPt a{150 + side * 46, 80}, b{150 + side * 52, 210};
    c.Fill(BoxAround({a, b}, 14), Stroke(a, b, 11, 4), HairShade);
  }
}

// Must follow PaintFace, whose eyes it hides. The box cuts the ellipse off at y = 120, and the
// triangle carries the snout on to 126.
void PaintMask(TCanvas& c) {
  // The mask covers the eyes and nose and ends in a short snout; the mouth shows below.
  auto mask = Union(Intersect(Ellipse(150, 100, 41, 44), RoundBox(150, 90, 50, 30)),
                    Polygon({{128, 112}, {172, 112}, {150, 126}}));
  c.Fill({104, 50, 196, 130}, mask, [](float x, float y) {
    return Mix(Hex(0xFFFFFF), Hex(0xD8D4E4), Clamp01((x - 120) / 80)) *
           (1 - 0.04f * Clamp01((y - 70) / 50));
  });
  for (float side : {-1.f, 1.f}) {
    // Red sweeps over the eye slits, and the slits themselves.
    const TPt a{150 + side * 10, 96}, b{150 + side * 34, 84};
    c.Fill(BoxAround({a, b}, 6), Stroke(a, b, 3.5f, 1), Hex(0xD0303C));
    const TPt e0{150 + side * 12, 104}, e1{150 + side * 28, 100};
    c.Fill(BoxAround({e0, e1}, 3), Stroke(e0, e1, 1.6f, 1.2f), Hex(0x2A1E30));
  }
  c.Fill({144, 66, 156, 80}, Circle(150, 73, 3), Hex(0xD0303C));
  c.Fill({146, 118, 154, 126}, Circle(150, 122, 2.4f), Hex(0x2A1E30));
}

// Each row is the head's x and y and its radius; the tail rises 34 pixels and leans 6 to the
// right. A feather of 8 on a radius of 9 leaves the flame mostly soft, with a small white core in
// the head.
void PaintWisps(TCanvas& c) {
  const float wisps[][3] = {{36, 214, 9}, {262, 128, 7}};
  for (const auto& w : wisps) {
    const TPt head{w[0], w[1]}, tail{w[0] + 6, w[1] - 34};
    c.Fill(BoxAround({head, tail}, 24), Stroke(head, tail, w[2], 1), Hex(0xCFE4FF), 8, 0.75f);
    c.Fill(BoxAround(head.x, head.y, w[2] + 2, w[2] + 2), Circle(head.x, head.y, w[2] * 0.55f),
           Hex(0xFFFFFF), 3, 0.9f);
  }
}

// The fade multiplies the coverage already painted, down to a fifth at y = 400, and leaves colours
// alone. It has to follow all the layers of the body, since anything painted there afterwards
// would be solid again. At y = 345 the factor is 0.6.
TWImage PaintKitsune() {
  TCanvas c(FigureW, FigureH, {}, 0.f);
  PaintAura(c);
  PaintTail(c);
  PaintHair(c, true);
  PaintRobe(c);
  TFace face;
  face.skin = Hex(0xF8ECE6);
  face.blush = false;
  PaintFace(c, face);
  PaintMask(c);
  PaintHair(c, false);
  // The body thins out below the waist, as a spirit's would.
  c.ForEachAlpha({0, 280, FigureW, FigureH},
                 [](int, int y, float& a) { a *= 1 - 0.8f * SmoothStep(290, 400, float(y)); });
  PaintWisps(c);
  return c.ToImage(true, 41);
}
} // namespace

TNamedPicture MakeKitsune() { return {"chara_kitsune.bmp", PaintKitsune()}; }
