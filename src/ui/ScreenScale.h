#pragma once
// How the game screen is scaled into a larger area (full screen): by a whole factor with
// nearest-neighbour sampling when the area's fit is a whole multiple of 640 × 480, else to fit
// smoothly — or by nearest-neighbour when the player turned smooth scaling off. Letterboxed.

#include <QRect>
#include <QSize>

struct TScreenScale {
  QRect Frame; // where the 640 × 480 picture lies in the area
  bool Smooth; // smooth filtering, else nearest-neighbour
};

/// The scale for `area`; `smoothOff` is the player's CBox_GSYS_Strecth.
TScreenScale FullScreenScale(QSize area, bool smoothOff);
