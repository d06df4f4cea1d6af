// Full-screen scaling: a whole factor is sharp and letterboxed, anything else smooth unless the
// player turned smoothing off.

#include <gtest/gtest.h>

#include "ui/ScreenScale.h"

TEST(ScreenScale, WholeFactorsAreSharpOthersSmoothUnlessTurnedOff) {
  struct Case {
    QSize area;
    bool smoothOff;
    QRect frame;
    bool smooth;
  };
  const Case cases[] = {
      {{1280, 960}, false, {0, 0, 1280, 960}, false},
      {{2560, 1440}, false, {320, 0, 1920, 1440}, false}, // height holds three: side bars
      {{1280, 1024}, false, {0, 32, 1280, 960}, false},   // width holds two: bars above and below
      {{640, 480}, false, {0, 0, 640, 480}, false},
      {{1920, 1080}, false, {240, 0, 1440, 1080}, true},
      {{1920, 1080}, true, {240, 0, 1440, 1080}, false},
      {{1366, 768}, false, {171, 0, 1024, 768}, true},
  };
  for (const Case& c : cases) {
    const TScreenScale s = FullScreenScale(c.area, c.smoothOff);
    EXPECT_EQ(s.Frame, c.frame) << c.area.width() << "x" << c.area.height();
    EXPECT_EQ(s.Smooth, c.smooth) << c.area.width() << "x" << c.area.height();
  }
}
