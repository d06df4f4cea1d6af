#include "scene/VarData.h"

namespace {
// The fields are 32-bit and the old platform let them wrap; doing it explicitly keeps a script's
// extreme values defined instead of overflowing.
int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t WrapSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
} // namespace

void TVarData::Calc_Data(int32_t d_time) {
  if (CalcType == 1)
    LinearData(d_time);
}

void TVarData::LinearData(int32_t d_time) {
  // An object without a field still spends its budget, so its layer does not wait forever.
  int32_t unbound = 0;
  int32_t& field = PData1 != nullptr ? *PData1 : unbound;
  field = WrapAdd(field, dData1);
  EndTime = WrapSub(EndTime, LoopMode == 2 ? 1 : d_time);
  Calb_Data(field, dData1, d_time);
}

void TVarData::Calb_Data(int32_t& MoveData, int32_t dMoveData, int32_t d_time) {
  const bool finished = LoopMode == 2 ? EndTime <= 0 : EndTime < d_time;
  if (!finished)
    return;
  int32_t v = MoveData;
  if (v % 1024 != 0) {
    // Round away from zero in the direction of travel, then truncate: a moving field lands on the
    // pixel it was heading for, a still one on the pixel nearer zero.
    if (dMoveData > 0 && v > 0)
      v = WrapAdd(v, 1023);
    if (dMoveData < 0 && v < 0)
      v = WrapSub(v, 1023);
    v = (v / 1024) * 1024;
  }
  MoveData = v;
  LoopMode = 0;
}
