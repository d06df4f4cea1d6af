// The five backgrounds and the looks of the hill scene.

#include "Backgrounds.h"
#include "Pictures.h"

namespace {
// Light values for the evening version of the hills. The sky stops end at t = 0.72, and Gradient
// returns the last colour for a greater t, so nothing need be listed below it. milkyWay is not set
// and keeps its default of 0.
THillLook Dusk() {
  THillLook l;
  l.sky = {{0, Hex(0x1A1840)},
           {0.3f, Hex(0x47306A)},
           {0.52f, Hex(0xB0587A)},
           {0.64f, Hex(0xF09A6A)},
           {0.72f, Hex(0xFFD08A)}};
  l.horizon = 330;
  l.sunX = 430;
  l.sunGlow = Hex(0x604020);
  l.cloud = Hex(0xE88A80);
  l.cloudiness = 0.55f;
  l.stars = 140;
  l.starReach = 0.55f;
  l.moonX = 120, l.moonY = 78, l.moonR = 15, l.moonPhase = 0.5f;
  l.moon = Hex(0xFFF4D8);
  l.air = Hex(0xC07888);
  l.far = Hex(0x6A4068);
  l.mid = Hex(0x35213F);
  l.near = Hex(0x120C18);
  l.window = Hex(0xFFC870);
  l.lit = 1;
  l.seed = 11;
  return l;
}

// Same horizon as Dusk, with three times the stars (420 against 140).
THillLook Night() {
  THillLook l;
  l.sky = {
      {0, Hex(0x03061A)}, {0.4f, Hex(0x0C1640)}, {0.62f, Hex(0x1E2E66)}, {0.72f, Hex(0x34467E)}};
  l.horizon = 330;
  l.sunX = 330;
  l.sunGlow = Hex(0x101830);
  l.cloud = Hex(0x40507A);
  l.cloudiness = 0.25f;
  l.milkyWay = 0.55f;
  l.stars = 420;
  // Above 1, the full share, so stars are not held back from the sky's lower part as at dusk
  // (0.55).
  l.starReach = 1.1f;
  l.moonX = 500, l.moonY = 90, l.moonR = 26, l.moonPhase = 0;
  l.moon = Hex(0xFBF6E4);
  l.air = Hex(0x3A4A80);
  l.far = Hex(0x1E2A52);
  l.mid = Hex(0x111A36);
  l.near = Hex(0x05070F);
  l.window = Hex(0xFFD890);
  l.lit = 1.4f;
  l.seed = 12;
  return l;
}
} // namespace

// The two hill scenes differ only in the look passed to PaintHills.
std::vector<TNamedPicture> MakeBackgrounds() {
  std::vector<TNamedPicture> out;
  out.push_back({"bg_dusk.bmp", PaintHills(Dusk())});
  out.push_back({"bg_forest.bmp", PaintForest()});
  out.push_back({"bg_room.bmp", PaintRoom()});
  out.push_back({"bg_night.bmp", PaintHills(Night())});
  TWImage black(640, 480);
  black.Fill(0);
  out.push_back({"bg_black.bmp", std::move(black)});
  return out;
}
