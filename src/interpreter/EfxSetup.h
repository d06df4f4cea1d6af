#pragma once
// The effect set-up that every picture and text-window command runs with the row's effect
// columns: target choice, start depth, per-frame step and the level animation.

#include <cstdint>

class TScene;
class TImageID;

/// The longest screen transition in frames (a minute at the default tick of 50 ms).
constexpr int32_t kMaxScreenEffectFrames = 1200;

void EFX_Setup(TScene& scene, int32_t Effect, int32_t e_time, int32_t e0, int32_t e1, int32_t e2,
               int32_t e3, TImageID& ImageID);
