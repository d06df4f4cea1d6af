#include "interpreter/EfxSetup.h"

#include <algorithm>

#include <cstdlib>

#include "base/WrapInt.h"
#include "scene/Scene.h"

namespace {
// Script effect number → layer effect code, and whether it runs on the whole screen.
struct EffectMap {
  int32_t code;
  bool screen;
};

EffectMap MapEffect(int32_t Effect) {
  switch (Effect) {
  case 1:
    return {1, true};
  case 2:
    return {1, false};
  case 3:
    return {2, true};
  case 4:
    return {2, false};
  case 5:
    return {3, false};
  case 6:
    return {4, true};
  case 7:
    return {4, false};
  case 8:
    return {5, false};
  case 9:
    return {6, false};
  case 10:
    return {10, true};
  case 20:
    return {20, false};
  default:
    return {0, false};
  }
}
} // namespace

void EFX_Setup(TScene& scene, int32_t Effect, int32_t e_time, int32_t e0, int32_t e1, int32_t e2,
               int32_t e3, TImageID& ImageID) {
  ImageID.EFX = 0;
  // Levels and the step wrap at 32 bits as the old arithmetic did, so extreme rows stay defined.
  const int32_t start = ToFixed(e1);
  const int32_t end = ToFixed(e2);
  if (Effect == 0)
    return;

  const EffectMap map = MapEffect(Effect);
  TImageID& target = map.screen ? *scene.FinalEfxID : ImageID;
  if (map.screen)
    target.Setwait(true);
  target.EFX = map.code;
  target.E_Now = start;
  target.E_FileId = e3;

  // The player's effect pace lengthens or shortens only real effects of a positive length.
  if (e_time > 0)
    e_time = scene.EffectPace.Frames(e_time);
  // A screen transition runs without handling input, so its length is bounded: the window must
  // answer again within about a minute, whatever a row asks for.
  if (map.screen)
    e_time = std::clamp(e_time, -kMaxScreenEffectFrames, kMaxScreenEffectFrames);
  int32_t step = 0;
  if (e_time > 0 && e0 != 0) {
    const int32_t q = AddWrap(end, -int64_t{start}) / e_time;
    step = q > 0 ? AddWrap(q, 1) : (q < 0 ? AddWrap(q, -1) : 0);
  }

  while (!target.EfxList.empty())
    target.EfxList.pop_back();
  auto var = std::make_unique<TVarData>();
  var->CalcType = 1;
  var->LoopMode = 2;
  var->EndTime = Wrap32(std::abs(int64_t{e_time})); // |−2^31| wraps back to −2^31
  var->dData1 = step;
  var->PData1 = &target.E_Now;
  target.EfxList.push_back(std::move(var));
}
