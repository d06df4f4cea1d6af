/*
 * Checks the byte budget for pictures, first its arithmetic alone and then as the scene gives
 * bytes back when it frees images.
 */
#include <gtest/gtest.h>

#include "scene/PictureBudget.h"
#include "scene/Scene.h"

TEST(PictureBudget, FitsUpToTheLimitCountingWhatAPictureGivesBack) {
  TPictureBudget budget(100);
  budget.Change(0, 60);
  struct Case {
    uint64_t held, wanted;
    bool fits;
  };
  // With 60 of 100 in use, a picture holding 60 may grow to 100 (60 - 60 + 100) but not to 101.
  // UINT64_MAX must be refused, not wrap round to a small sum.
  for (const Case& c : {Case{0, 40, true}, Case{0, 41, false}, Case{60, 100, true},
                        Case{60, 101, false}, Case{30, 70, true}, Case{0, UINT64_MAX, false}})
    EXPECT_EQ(budget.Fits(c.held, c.wanted), c.fits) << c.held << " → " << c.wanted;
  EXPECT_EQ(PictureBytes(-5, 10, TPixelFormat::pf32bit), 0u);
  EXPECT_EQ(PictureBytes(8192, 8192, TPixelFormat::pf32bit), uint64_t{256} << 20);
}

TEST(PictureBudget, TheSceneReleasesWhatItFrees) {
  TScene scene;
  scene.ResetObjects();
  for (int id : {1, 2, 2}) { // the second 2 joins the list under the same number
    scene.ImageFileList.push_back(std::make_unique<TWImage>(10, 10));
    scene.ImageFileList.back()->ID = id;
    // Images pushed straight into the list are charged by hand: 10 × 10 × 4 bytes = 400 each, 1200
    // in all. Freeing number 2 must return 800, one share for each of its two images.
    scene.PictureBudget.Change(0, 400);
  }
  scene.FreeWImage(2);
  EXPECT_EQ(scene.PictureBudget.Used(), 400u);
  scene.ResetObjects();
  EXPECT_EQ(scene.PictureBudget.Used(), 0u);
}
