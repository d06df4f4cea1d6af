// Sou: a boy in a long travelling coat with a teal scarf and a satchel.

#include <cmath>

#include "Figures.h"

namespace {
const TRgb Hair = Hex(0x262A40);
const TRgb Coat = Hex(0x5A4C40);

// The sheen is a soft ring of radius 44 around (140, 90), fading from y = 70 to nothing at y =
// 110. At (140, 46) both factors are 1, so the lit colour is multiplied by 1.6.
TRgb HairShade(float x, float y) {
  const float sheen =
      std::exp(-std::pow((std::hypot(x - 140, y - 90) - 44) / 6.f, 2.f)) * Clamp01((110 - y) / 40);
  return Lit(Hair, x, y) * (1 + 0.6f * sheen);
}

void PaintCoat(TCanvas& c) {
  // Arms first, then the body over them.
  for (float side : {-1.f, 1.f}) {
    const TPt shoulder{150 + side * 62, 196}, wrist{150 + side * 80, 330};
    c.Fill(BoxAround({shoulder, wrist}, 22), Stroke(shoulder, wrist, 19, 14),
           [](float x, float y) { return Lit(Coat * 0.85f, x, y); });
    c.Fill(BoxAround(wrist.x, wrist.y + 12, 14, 14), Circle(wrist.x, wrist.y + 12, 10.5f),
           Hex(0xF2D2BE));
  }
  const std::vector<TPt> body = {{94, 180},  {206, 180}, {222, 236},
                                 {218, 400}, {82, 400},  {78, 236}};
  // Kept in a variable because the satchel strap is clipped to the same shape further down.
  auto bodyShape = Polygon(body);
  c.Fill(BoxAround(body, 2), bodyShape, [](float x, float y) { return Lit(Coat, x, y); });
  // Shirt in the opening, lapels folded back beside it.
  c.Fill({126, 170, 174, 246}, Polygon({{130, 172}, {170, 172}, {150, 244}}), Hex(0xE8E2D4));
  for (float side : {-1.f, 1.f}) {
    const std::vector<TPt> lapel = {{150 + side * 20, 174},
                                    {150 + side * 44, 184},
                                    {150 + side * 30, 236},
                                    {150 + side * 2, 246}};
    c.Fill(BoxAround(lapel, 2), Polygon(lapel),
           [](float x, float y) { return Lit(Coat * 0.72f, x, y); });
  }
  c.Fill({146, 240, 154, 400}, Stroke({150, 246}, {150, 400}, 1.2f, 1.2f), Coat * 0.5f);
  for (float y : {266.f, 302.f, 338.f})
    c.Fill(BoxAround(158, y, 6, 6), Circle(158, y, 4), [y](float x, float py) {
      // The highlight's centre is (156, y - 2), up and left of the button's own centre to match
      // the figure's light; the dark tone is reached 5 pixels from it.
      return Mix(Hex(0xF0D070), Hex(0x806020), Clamp01(std::hypot(x - 156, py - y + 2) / 5));
    });
  // Satchel strap across the chest.
  c.Fill({90, 180, 215, 345}, Intersect(Stroke({200, 186}, {104, 336}, 5, 5), bodyShape),
         Hex(0x7A4A26));
}

// The hanging end and its fringe go down first, so the wrap around the neck covers the place where
// the tail begins.
void PaintScarf(TCanvas& c) {
  const TRgb teal = Hex(0x2F8580);
  // Brightness depends on x + y, which gives diagonal stripes that repeat about every 12.6 pixels
  // along a row and swing between 0.80 and 1.04.
  auto stripes = [teal](float x, float y) {
    return Lit(teal, x, y) * (0.92f + 0.12f * std::sin((x + y) * 0.5f));
  };
  const TPt a{128, 176}, b{118, 262};
  c.Fill(BoxAround({a, b}, 16), Stroke(a, b, 12, 10), stripes);
  for (int i = 0; i < 5; ++i) {
    const TPt f0{110.f + i * 4.5f, 268}, f1{108.f + i * 4.8f, 280};
    c.Fill(BoxAround({f0, f1}, 3), Stroke(f0, f1, 1.4f, 1), teal * 0.8f);
  }
  c.Fill({104, 150, 196, 188}, RoundBox(150, 168, 40, 13, 11), stripes);
}

// PaintSou calls this twice: the back pass lays a full disc behind the head, the front pass adds
// crown, fringe and tufts over the face.
void PaintHair(TCanvas& c, bool back) {
  if (back) {
    c.Fill({86, 26, 214, 150}, Circle(150, 88, 57), HairShade);
    return;
  }
  // The ellipse cuts the opening for the face: at x = 150 the hair runs from y = 34, the disc's
  // top, to y = 74, the ellipse's top.
  auto crown = Cut(Circle(150, 88, 54), Ellipse(150, 122, 50, 48));
  c.Fill({90, 26, 210, 110}, crown, HairShade);
  // Spiky fringe pointing down and to the side, and tufts sticking up at the back.
  const float spikes[][4] = {{108, 56, 98, 100}, {124, 52, 118, 92}, {142, 50, 138, 96},
                             {160, 50, 160, 90}, {176, 54, 184, 94}, {192, 60, 202, 102}};
  for (const auto& s : spikes)
    c.Fill(BoxAround({{s[0], s[1]}, {s[2], s[3]}}, 14),
           Stroke({s[0], s[1]}, {s[2], s[3]}, 11, 1.2f), HairShade);
  const float tufts[][4] = {{128, 40, 118, 22}, {150, 36, 150, 16}, {172, 40, 186, 24}};
  for (const auto& t : tufts)
    c.Fill(BoxAround({{t[0], t[1]}, {t[2], t[3]}}, 12),
           Stroke({t[0], t[1]}, {t[2], t[3]}, 10, 1.5f), HairShade);
}

// Later parts cover earlier ones, so the order of calls matters: back hair, coat, face with neck,
// scarf, then the front hair over the forehead.
TWImage PaintSou() {
  TCanvas c(FigureW, FigureH, {}, 0.f);
  PaintHair(c, true);
  PaintCoat(c);
  TFace face;
  face.rx = 41;
  face.ry = 46;
  face.iris = Hex(0x3A4C70);
  face.lash = Hex(0x1C1E2C);
  face.brow = Hex(0x262A40);
  face.eyeH = 9.5f;
  face.eyeW = 8.5f;
  face.blush = false;
  PaintFace(c, face);
  PaintScarf(c);
  PaintHair(c, false);
  return c.ToImage(true, 31);
}
} // namespace

TNamedPicture MakeSou() { return {"chara_sou.bmp", PaintSou()}; }
