#pragma once
// TVarData: one animated layer field. Each drawn frame adds a fixed step to the field; when the
// budget is spent the field snaps to a whole pixel and the object reports itself finished.

#include <cstdint>

class TVarData {
public:
  int32_t CalcType = 0; // 1 = linear, the only calculation
  int32_t LoopMode = 1; // 1 = budget in milliseconds, 2 = in frames, 0 = finished
  int32_t* PData1 = nullptr;
  int32_t dData1 = 0;
  int32_t EndTime = 0;

  /// One frame of the animation; d_time is what one frame counts for in loop mode 1.
  void Calc_Data(int32_t d_time);
  void LinearData(int32_t d_time);
  void Calb_Data(int32_t& MoveData, int32_t dMoveData, int32_t d_time);
};
