#include <gtest/gtest.h>

#include "scene/VarData.h"

namespace {

struct SnapCase {
  int32_t value;
  int32_t step;
  int32_t snapped;
};

// The end snaps a field to a whole pixel: up for a positive step, down for a negative one,
// toward zero for no step; a whole pixel stays.
TEST(VarDataSnap, RoundsInTheDirectionOfTravel) {
  const SnapCase cases[] = {
      {-5000, -7, -5120}, {-5000, 7, -4096}, {-5000, 0, -4096}, {5000, 0, 4096},
      {5000, 7, 5120},    {5000, -7, 4096},  {4096, 7, 4096},   {-4096, -7, -4096},
  };
  for (const auto& c : cases) {
    TVarData v;
    v.LoopMode = 2;
    v.EndTime = 0;
    int32_t field = c.value;
    v.Calb_Data(field, c.step, 50);
    EXPECT_EQ(field, c.snapped) << c.value << " step " << c.step;
    EXPECT_EQ(v.LoopMode, 0);
  }
}

TEST(VarDataSnap, NothingHappensBeforeTheEnd) {
  TVarData frames;
  frames.LoopMode = 2;
  frames.EndTime = 1;
  TVarData millis; // loop mode 1: still running while the budget is at least one tick
  millis.EndTime = 50;
  for (TVarData* v : {&frames, &millis}) {
    int32_t field = 5000;
    const int32_t mode = v->LoopMode;
    v->Calb_Data(field, 7, 50);
    EXPECT_EQ(field, 5000);
    EXPECT_EQ(v->LoopMode, mode);
  }
}

struct StepCase {
  int32_t loopMode;
  int32_t endTime;
  int32_t d_time;
  int32_t step;
  int steps;
  int32_t final;
};

// Runs the object to its end from 0 and counts its frames.
int RunToEnd(TVarData& v, int32_t d_time) {
  int frames = 0;
  while (v.LoopMode != 0 && frames < 10000) {
    v.Calc_Data(d_time);
    ++frames;
  }
  return frames;
}

TEST(VarDataSteps, CountsFramesOrMillisecondsAndSnapsAtTheEnd) {
  const StepCase cases[] = {
      {1, 1000, 50, 5120, 20, 100 * 1024}, // exact: the snap changes nothing
      {1, 1000, 30, 3103, 33, 100 * 1024}, // 33 × 3103 is one unit short, the snap fills it
      {1, 40, 50, 2048, 1, 2048},          // budget below one tick: one step
      {1, 1010, 50, 1024, 20, 20 * 1024},  // the remainder of the budget is lost
      {2, 0, 50, 300, 1, 1024},            // no frames left: still one step
      {2, 10, 50, 26113, 10, 256 * 1024},  // a 10-frame fade: 261130 snaps up to 256 pixels
      {2, 3, 50, -1500, 3, -5120},
  };
  for (const auto& c : cases) {
    int32_t field = 0;
    TVarData v;
    v.CalcType = 1;
    v.LoopMode = c.loopMode;
    v.EndTime = c.endTime;
    v.PData1 = &field;
    v.dData1 = c.step;
    EXPECT_EQ(RunToEnd(v, c.d_time), c.steps) << "budget " << c.endTime << " step " << c.step;
    EXPECT_EQ(field, c.final) << "budget " << c.endTime << " step " << c.step;
  }
}

TEST(VarDataSteps, FirstFrameAlreadyMovesTheField) {
  int32_t field = 1000;
  TVarData v;
  v.CalcType = 1;
  v.EndTime = 500;
  v.PData1 = &field;
  v.dData1 = -100;
  v.Calc_Data(50);
  EXPECT_EQ(field, 900);
  EXPECT_EQ(v.EndTime, 450);
  EXPECT_EQ(v.LoopMode, 1);
}

} // namespace
