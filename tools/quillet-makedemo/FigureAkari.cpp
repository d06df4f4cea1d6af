// Akari: a girl in a crimson kimono with a golden obi and long chestnut hair.

#include <cmath>

#include "Figures.h"
#include "Random.h"

namespace {
const TRgb Hair = Hex(0x4A2A22);
const TRgb Kimono = Hex(0xB52A3A);

// The ring peaks where the scaled distance from (150, 96) is 46 and fades out towards y = 120. At
// (150, 50) it is 1, making the hair 1.55 times as bright.
TRgb HairShade(float x, float y) {
  // A soft sheen ring across the crown.
  const float ring = std::exp(-std::pow((std::hypot((x - 150) * 0.9f, y - 96) - 46) / 7.f, 2.f)) *
                     Clamp01((120 - y) / 40);
  return Lit(Hair, x, y) * (1 + 0.55f * ring);
}

void PaintBackHair(TCanvas& c) {
  auto shape = [](float x, float y) {
    // Shifts the box by up to 1.8 pixels up or down depending on x, so the ends of the hair
    // ripple.
    const float wave = 6 * std::sin(x * 0.12f);
    return std::min(Circle(150, 92, 60)(x, y), RoundBox(150, 205 + wave * 0.3f, 64, 108, 42)(x, y));
  };
  c.Fill({80, 28, 220, 320}, shape, HairShade);
}

void PaintKimono(TCanvas& c) {
  const std::vector<TPt> body = {{100, 176}, {200, 176}, {216, 232}, {204, 300},
                                 {220, 400}, {80, 400},  {96, 300},  {84, 232}};
  auto bodyShape = Polygon(body);
  // A fixed seed puts the blossoms in the same places in both of her pictures. They are placed
  // before the fill because the colour function runs for each pixel and must find the same list.
  TRandom random(71);
  std::vector<TPt> flowers;
  for (int i = 0; i < 26; ++i)
    flowers.push_back({float(random.Range(80, 220)), float(random.Range(290, 400))});
  c.Fill(BoxAround(body, 2), bodyShape, [&](float x, float y) {
    TRgb col = Lit(Kimono, x, y);
    // Pale cherry blossoms scattered over the skirt.
    for (const TPt& f : flowers) {
      const float dx = x - f.x, dy = y - f.y, r = std::hypot(dx, dy);
      if (r < 7) {
        // The petal radius swings between 2.3 and 6.7 five times around the centre, which gives
        // five petals.
        const float petal = 4.5f + 2.2f * std::cos(5 * std::atan2(dy, dx));
        col = Mix(col, Hex(0xF8C8D2), Coverage(r - petal, 1.2f) * 0.85f);
      }
    }
    return col;
  });
  // Obi and its cord.
  auto obi = Intersect(RoundBox(150, 268, 70, 17), bodyShape);
  // The band reaches x = 220 while the body ends near 210 at this height; the intersection trims
  // it to the waist.
  c.Fill({70, 248, 230, 290}, obi, [](float x, float y) {
    return Lit(Hex(0xDDAA48), x, y) * (0.9f + 0.1f * std::sin(y * 1.4f));
  });
  c.Fill({70, 262, 230, 276}, Intersect(RoundBox(150, 269, 70, 2.2f), bodyShape), Hex(0xC8324A));
  c.Fill({140, 262, 160, 290}, Circle(150, 276, 5), Hex(0xC8324A));
  // Collar: the white under-layer and the kimono's edge crossing left over right.
  for (float side : {-1.f, 1.f}) {
    // Both strokes pass the centre line by a little, and side 1 is painted second, so it lies on
    // top where they cross.
    const TPt a{150 + side * 24, 166}, b{150 - side * 2, 240};
    c.Fill(BoxAround({a, b}, 10), Stroke(a, b, 7, 5), Hex(0xF4EEE4));
    const TPt a2{150 + side * 32, 172}, b2{150 - side * 4, 250};
    c.Fill(BoxAround({a2, b2}, 8), Stroke(a2, b2, 3, 2.5f), Hex(0x7A1A28));
  }
}

void PaintSleeves(TCanvas& c) {
  for (float side : {-1.f, 1.f}) {
    // Reflects x about the figure's axis at 150: for side -1, 100 becomes 200; for side 1 it is
    // unchanged.
    auto mirror = [side](float x) { return 150 + side * (x - 150); };
    const std::vector<TPt> sleeve = {{mirror(100), 180}, {mirror(68), 214},  {mirror(58), 322},
                                     {mirror(84), 352},  {mirror(140), 342}, {mirror(134), 304},
                                     {mirror(112), 236}};
    c.Fill(BoxAround(sleeve, 2), Polygon(sleeve),
           [](float x, float y) { return Lit(Kimono * 0.88f, x, y); });
    // The lining shows at the sleeve's lower edge.
    const TPt a{mirror(62), 326}, b{mirror(88), 350};
    c.Fill(BoxAround({a, b}, 6), Stroke(a, b, 2.5f, 2.5f), Hex(0xF0D8C0), 1, 0.9f);
  }
  // Hands held together in front.
  c.Fill({126, 316, 174, 348}, Ellipse(145, 334, 13, 10), Hex(0xE8C4B0));
  c.Fill({126, 316, 174, 348}, Ellipse(155, 331, 13, 10),
         [](float x, float y) { return Lit(Hex(0xFADCCA), x, y, 140, 170); });
}

void PaintFrontHair(TCanvas& c) {
  // The crown, cut away where the face shows, and fringe locks hanging from it.
  auto crown = Cut(Circle(150, 90, 55), Ellipse(150, 124, 52, 50));
  // The circle's top is at y = 35 and the cut ellipse's at 74, which leaves 39 pixels of hair
  // above the face. The box ends the crown at y = 110, though the circle goes on to 145.
  c.Fill({90, 30, 210, 110}, crown, HairShade);
  // Each row is x, y and thickness. The first lock runs from (116, 52) to (110, 90), narrowing
  // from 9.75 to 1.5.
  const float locks[][3] = {{112, 70, 13}, {128, 66, 14}, {145, 68, 15},
                            {162, 66, 14}, {178, 70, 13}, {192, 78, 10}};
  for (const auto& l : locks) {
    const TPt top{l[0] + 4, l[1] - 18}, tip{l[0] - 2, l[1] + 20};
    c.Fill(BoxAround({top, tip}, l[2] + 2), Stroke(top, tip, l[2] * 0.75f, 1.5f), HairShade);
  }
  for (float side : {-1.f, 1.f}) {
    const TPt a{150 + side * 44, 78}, b{150 + side * 48, 186};
    c.Fill(BoxAround({a, b}, 14), Stroke(a, b, 11, 3), HairShade);
  }
  // A hairpin flower above the right temple.
  const float fx = 190, fy = 62;
  for (int i = 0; i < 5; ++i) {
    // Steps of a fifth of a turn, starting a quarter turn back; y grows downwards, so the first
    // petal points straight up, at (190, 56).
    const float a = float(i) * 1.2566f - 1.57f;
    c.Fill(BoxAround(fx, fy, 16, 16), Circle(fx + 6 * std::cos(a), fy + 6 * std::sin(a), 5),
           Hex(0xFFD3DE));
  }
  c.Fill(BoxAround(fx, fy, 4, 4), Circle(fx, fy, 2.6f), Hex(0xF0C040));
  c.Fill(BoxAround({{fx - 2, fy}, {fx + 12, fy + 40}}, 2),
         Stroke({fx + 3, fy + 6}, {fx + 7, fy + 34}, 0.8f, 0.8f), Hex(0xE8C060));
  c.Fill(BoxAround(fx + 7, fy + 36, 4, 4), Circle(fx + 7, fy + 36, 2.6f), Hex(0xE04860));
}

// The order is the layering: back hair lies behind everything, and the front hair comes after the
// face so that the fringe falls over it. The canvas starts clear, so pixels no shape touches stay
// transparent.
TWImage PaintAkari(bool smiling) {
  TCanvas c(FigureW, FigureH, {}, 0.f);
  PaintBackHair(c);
  PaintKimono(c);
  PaintSleeves(c);
  TFace face;
  face.smiling = smiling;
  PaintFace(c, face);
  PaintFrontHair(c);
  return c.ToImage(true, smiling ? 22 : 21);
}
} // namespace

// The two pictures differ only in the face and the dither noise, so one can replace the other
// without the figure shifting.
std::vector<TNamedPicture> MakeAkari() {
  std::vector<TNamedPicture> out;
  out.push_back({"chara_akari.bmp", PaintAkari(false)});
  out.push_back({"chara_akari_smile.bmp", PaintAkari(true)});
  return out;
}
