// The room at night: wooden walls and floor, a window onto the night sky, a door, a lamp shelf.

#include "Backgrounds.h"

#include <cmath>

#include "Lights.h"
#include "Noise.h"
#include "Random.h"
#include "RoomLayout.h"
#include "Shapes.h"

namespace {
constexpr int W = 640, H = 480;
constexpr int FloorY = 345;

// The lower of the two frequencies stretches the grain along its axis: the wall planks pass along
// 0.004 and across 0.09, so their streaks run up and down, while the beam and skirting swap the
// proportions and lie flat. The noise also shifts the sine's phase, which bends the fine lines.
// Brightness ends up between about 0.82 and 1.18 of base.
TRgb Wood(float x, float y, TRgb base, float along, float across, uint32_t seed) {
  const float grain = Fbm(x * across, y * along, seed, 5);
  const float lines = 0.5f + 0.5f * std::sin((x * across * 40 + grain * 9));
  return base * (0.82f + 0.3f * grain + 0.06f * lines);
}

void PaintWalls(TCanvas& c) {
  constexpr int Plank = 46;
  c.ForEach({0, 0, W, FloorY}, [&](int x, int y, TRgb& col) {
    const int plank = x / Plank;
    // The generator is rebuilt at every pixel from the plank number alone, so all columns of a
    // plank draw the same tint. One generator shared by the whole loop would give each pixel its
    // own shade.
    TRandom r(uint64_t(plank) * 7 + 3);
    const TRgb base = Hex(0x6E4A30) * float(0.88 + 0.2 * r.Unit());
    col = Wood(x + 0.5f, y + 0.5f, base, 0.004f, 0.09f, uint32_t(plank) + 10u);
    // Columns 0 and 1 of a plank form the dark gap and column 2 a lit edge: x = 46 and 47 darken,
    // x = 48 brightens.
    const int seam = x % Plank;
    if (seam < 2)
      col = col * 0.45f;
    else if (seam == 2)
      col = col * 1.12f;
  });
  // Ceiling beam and skirting board.
  c.ForEach({0, 0, W, 34}, [&](int x, int y, TRgb& col) {
    col = Wood(x + 0.5f, y + 0.5f, Hex(0x3A2518), 0.1f, 0.004f, 3u) * (y > 30 ? 0.6f : 1.f);
  });
  c.ForEach({0, FloorY - 16, W, FloorY}, [&](int x, int y, TRgb& col) {
    col =
        Wood(x + 0.5f, y + 0.5f, Hex(0x3F281A), 0.1f, 0.004f, 4u) * (y < FloorY - 14 ? 1.3f : 1.f);
  });
}

void PaintFloor(TCanvas& c) {
  c.ForEach({0, FloorY, W, H}, [&](int x, int y, TRgb& col) {
    // Boards run away from the viewer; their seams meet at a point far above the room.
    const float t = (y - FloorY) / float(H - FloorY);
    // Dividing by the depth scale widens the boards towards the viewer: a 64-unit board covers
    // 38.4 pixels at the wall, where t is 0, and nearly 64 at the bottom row.
    const float u = (x - 320) / (0.6f + 0.4f * t);
    const float board = u / 64.f;
    // The distance to the nearest board edge is scaled back to screen pixels, so the seam keeps
    // its width at every depth.
    const float seam = std::abs(board - std::round(board)) * 64 * (0.6f + 0.4f * t);
    TRgb base = Hex(0x55361F) * (0.8f + 0.35f * t);
    col = Wood(u, y * 3.f, base, 0.01f, 0.02f, 8u);
    if (seam < 1.2f)
      col = col * 0.5f;
  });
}

void PaintNightView(TCanvas& c, TBox glass) {
  c.ForEach(glass, [&](int, int y, TRgb& col) {
    col = Gradient({{0, Hex(0x0B1030)}, {0.7f, Hex(0x1D2A5A)}, {1, Hex(0x36427A)}},
                   float(y - glass.y0) / float(glass.y1 - glass.y0));
  });
  AddStars(c, glass, 40, 55, [](float, float) { return 1.f; });
  PaintMoon(c, 236, 112, 14, 0, Hex(0xF4F0DC));
  // Tree tops against the sky.
  c.ForEach(glass, [&](int x, int y, TRgb& col) {
    // The tree line wanders between about y = 244 and 266, and the exponential lifts it by up to
    // 14 pixels more around x = 96.
    const float top =
        266 - 22 * Fbm1(x * 0.03f, 17u, 4) - 14 * std::exp(-std::pow((x - 96) / 16.f, 2.f));
    // The clamp makes a soft edge one pixel high: with top at 250.3, row 249 stays sky, row 250 is
    // a fifth dark and row 251 fully dark.
    col = Mix(col, Hex(0x080B14), Clamp01(y + 0.5f - top));
  });
}

// The view goes down first, then the frame and bars over it, so the moon and trees pass behind the
// wood. The curtain comes last because it hangs in front of the frame.
void PaintWindow(TCanvas& c) {
  const TBox glass{RoomWindowX0 + RoomFrame, RoomWindowY0 + RoomFrame, RoomWindowX1 - RoomFrame,
                   RoomWindowY1 - RoomFrame};
  PaintNightView(c, glass);
  // Grain depends only on canvas position, so the frame and both bars share one continuous
  // pattern.
  auto frameWood = [](float x, float y) { return Wood(x, y, Hex(0x4A2F1E), 0.02f, 0.02f, 30u); };
  auto frame =
      Cut(RoundBox((RoomWindowX0 + RoomWindowX1) / 2.f, (RoomWindowY0 + RoomWindowY1) / 2.f,
                   (RoomWindowX1 - RoomWindowX0) / 2.f, (RoomWindowY1 - RoomWindowY0) / 2.f),
          RoundBox((glass.x0 + glass.x1) / 2.f, (glass.y0 + glass.y1) / 2.f,
                   (glass.x1 - glass.x0) / 2.f, (glass.y1 - glass.y0) / 2.f));
  c.Fill({RoomWindowX0 - 2, RoomWindowY0 - 2, RoomWindowX1 + 2, RoomWindowY1 + 2}, frame,
         frameWood);
  c.Fill(
      glass,
      RoundBox(RoomBarX, (glass.y0 + glass.y1) / 2.f, RoomBar / 2.f, (glass.y1 - glass.y0) / 2.f),
      frameWood);
  c.Fill(
      glass,
      RoundBox((glass.x0 + glass.x1) / 2.f, RoomBarY, (glass.x1 - glass.x0) / 2.f, RoomBar / 2.f),
      frameWood);
  // Sill, and the window's cool light falling on the wall below it.
  c.Fill({RoomWindowX0 - 14, RoomWindowY1 - 2, RoomWindowX1 + 14, RoomWindowY1 + 14},
         RoundBox((RoomWindowX0 + RoomWindowX1) / 2.f, RoomWindowY1 + 6.f,
                  (RoomWindowX1 - RoomWindowX0) / 2.f + 12, 6, 2),
         Hex(0x5A3A24));
  // A curtain gathered at the left side, tied back halfway down.
  const float cx0 = RoomWindowX0 - 26, cx1 = RoomWindowX0 + 38, tie = RoomWindowY1 - 70;
  // The right edge runs in from x = 108 at the top to 80 at the tie (y = 220), then out again to
  // 92 at the hem.
  auto curtain = Polygon({{cx0, RoomWindowY0 - 12.f},
                          {cx1, RoomWindowY0 - 12.f},
                          {RoomWindowX0 + 10.f, tie},
                          {RoomWindowX0 + 22.f, RoomWindowY1 + 36.f},
                          {cx0, RoomWindowY1 + 36.f}});
  c.Fill(
      {int(cx0) - 2, RoomWindowY0 - 14, int(cx1) + 2, RoomWindowY1 + 40}, curtain,
      [=](float x, float y) {
        // Folds narrow towards the tie.
        const float squeeze = 1.f + 1.2f * std::exp(-std::pow((y - tie) / 40.f, 2.f));
        const float fold = 0.5f + 0.5f * std::sin((x - cx0) * 0.32f * squeeze + y * 0.01f);
        return Hex(0xCDB99A) * (0.55f + 0.45f * fold);
      },
      1.5f);
  c.Fill({int(cx0) - 4, int(tie) - 8, RoomWindowX0 + 20, int(tie) + 8},
         RoundBox((cx0 + RoomWindowX0 + 14) / 2, tie, (RoomWindowX0 + 14 - cx0) / 2, 3.5f, 2),
         Hex(0x8A3A3A));
}

void PaintDoor(TCanvas& c) {
  constexpr float X0 = 452, X1 = 584, Y0 = 84, Y1 = FloorY;
  // The casing is 7 pixels larger than the leaf painted over it, which leaves a dark border. Its
  // shape reaches below FloorY, but the box ends there.
  c.Fill({int(X0) - 8, int(Y0) - 8, int(X1) + 8, int(Y1)},
         RoundBox((X0 + X1) / 2, (Y0 + Y1) / 2, (X1 - X0) / 2 + 7, (Y1 - Y0) / 2 + 7),
         Hex(0x2E1D12));
  c.Fill({int(X0), int(Y0), int(X1), int(Y1)},
         RoundBox((X0 + X1) / 2, (Y0 + Y1) / 2, (X1 - X0) / 2, (Y1 - Y0) / 2),
         [](float x, float y) { return Wood(x, y, Hex(0x5C3B25), 0.006f, 0.08f, 40u); });
  for (int row = 0; row < 2; ++row) {
    const float top = Y0 + 18 + row * 130, bottom = top + 104;
    for (int col = 0; col < 2; ++col) {
      const float left = X0 + 14 + col * 56, right = left + 48;
      // The inner box is 3 pixels smaller per side and shifted by 1 right and down, so the dark
      // moulding is 4 pixels thick at the left and top and 2 at the right and bottom, as if
      // shaded.
      c.Fill({int(left) - 2, int(top) - 2, int(right) + 2, int(bottom) + 2},
             Cut(RoundBox((left + right) / 2, (top + bottom) / 2, (right - left) / 2,
                          (bottom - top) / 2, 3),
                 RoundBox((left + right) / 2 + 1, (top + bottom) / 2 + 1, (right - left) / 2 - 3,
                          (bottom - top) / 2 - 3, 2)),
             Hex(0x3A2517));
    }
  }
  // Shading is measured from a point up and left of the knob's centre, which puts the highlight
  // there.
  c.Fill({560, 200, 580, 222}, Circle(568, 212, 6), [](float x, float y) {
    return Mix(Hex(0xF0D080), Hex(0x7A5A20), Clamp01(std::hypot(x - 566, y - 210) / 7));
  });
}

void PaintShelf(TCanvas& c) {
  c.Fill({320, 226, 452, 240}, RoundBox(386, 232, 62, 5, 1), Hex(0x3C2616));
  // Books.
  TRandom r(321);
  float x = 330;
  for (int i = 0; i < 5; ++i) {
    // Each book draws width, height and colour in this order from one generator; an extra draw
    // would change all the books after it.
    const float w = float(r.Range(7, 12)), h = float(r.Range(28, 40));
    const TRgb colour =
        Gradient({{0, Hex(0x6B2A2A)}, {0.5f, Hex(0x2F4A5E)}, {1, Hex(0x4E5A2A)}}, float(r.Unit()));
    c.Fill({int(x) - 1, int(227 - h), int(x + w) + 1, 228},
           RoundBox(x + w / 2, 227 - h / 2, w / 2, h / 2, 1), colour);
    x += w + 1;
  }
  // The lamp: glass chimney, brass base, flame.
  c.Fill({RoomLampX - 16, RoomLampY + 2, RoomLampX + 16, 228},
         Polygon({{float(RoomLampX - 14), 227},
                  {float(RoomLampX + 14), 227},
                  {float(RoomLampX + 7), float(RoomLampY + 4)},
                  {float(RoomLampX - 7), float(RoomLampY + 4)}}),
         Hex(0xA07A30));
  c.Fill({RoomLampX - 12, RoomLampY - 26, RoomLampX + 12, RoomLampY + 6},
         Ellipse(RoomLampX, RoomLampY - 8, 9, 15), Hex(0xE8D8B0), 1.f, 0.35f);
  // Painted after the glass so that it stays bright; its centre is the point where PaintRoom adds
  // the glow.
  c.Fill({RoomLampX - 6, RoomLampY - 18, RoomLampX + 6, RoomLampY + 2},
         Ellipse(RoomLampX, RoomLampY - 6, 3, 7), Hex(0xFFE7A0));
}
} // namespace

// Walls and floor cover the whole canvas, so they must precede the objects. Lighting follows all
// painting, since it rescales whatever colour is already there.
TWImage PaintRoom() {
  TCanvas c(W, H);
  PaintWalls(c);
  PaintFloor(c);
  PaintWindow(c);
  PaintDoor(c);
  PaintShelf(c);
  // Light: warm from the lamp, cool from the window, dark in the corners.
  c.ForEach(c.Whole(), [&](int x, int y, TRgb& col) {
    const float lx = (x - RoomLampX) / 230.f, ly = (y - RoomLampY) / 200.f;
    const float lamp = std::exp(-(lx * lx + ly * ly));
    const float wx = (x - 180) / 160.f, wy = (y - 380) / 60.f;
    // The moonlight pool is centred under the window and cut off at the floor line, so it does not
    // climb the wall.
    const float moon = std::exp(-(wx * wx + wy * wy)) * (y > FloorY ? 1.f : 0.f);
    const float dx = (x - 320) / 400.f, dy = (y - 240) / 300.f;
    const float rim = 1.f - 0.5f * Clamp01(dx * dx + dy * dy);
    // Lamp and rim multiply the paint, from 0.45 far from the lamp to 1.3 beside it, before the
    // rim halves the corners. Moonlight is added instead, so it shows on dark boards too.
    col = col * (Hex(0xFFE0B0) * (0.45f + 0.85f * lamp) * rim) + Hex(0x3A4A7A) * (0.25f * moon);
  });
  AddGlow(c, RoomLampX, RoomLampY - 6, 10, Hex(0xFFD080) * 0.6f);
  return c.ToImage(false, 777);
}
