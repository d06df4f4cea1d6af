#pragma once
// The painted backgrounds: the hill scene (at dusk or at night, by the look it is given), the
// forest path, and the room (whose layout is in RoomLayout.h).

#include <cstdint>
#include <vector>

#include "Canvas.h"

struct THillLook {
  std::vector<TStop> sky; // top (0) to bottom (1)
  float horizon = 330;    // where the sky's lights gather
  float sunX = 420;
  TRgb sunGlow; // added around (sunX, horizon)
  TRgb cloud;
  float cloudiness = 0.5f;
  float milkyWay = 0;
  int stars = 160;
  float starReach = 0.8f; // share of the sky, from the top, in which stars show
  float moonX = 130, moonY = 80, moonR = 16, moonPhase = 0.45f;
  TRgb moon;
  TRgb air, far, mid, near;
  TRgb window;
  float lit = 1;
  uint64_t seed = 1;
};

TWImage PaintHills(const THillLook& look);
TWImage PaintForest();
TWImage PaintRoom();
