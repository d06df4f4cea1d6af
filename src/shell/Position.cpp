/*
 * Takes the typing and effect paces out of a scene, puts them back, and folds them into one number
 * and out again. Equality in the header compares the packed numbers, so whatever Packed leaves
 * out, such as Typing.Skipping, does not count as a difference.
 */
#include "shell/Position.h"

#include <algorithm>

TPlayPace TPlayPace::Of(const TScene& scene) { return {scene.Pace, scene.EffectPace}; }

void TPlayPace::ApplyTo(TScene& scene) const {
  scene.Pace = Typing;
  scene.EffectPace = Effects;
}

// Times 8 bits, Per 12, AtOnce 1, effects off 1, effect speed 7: what the settings can give.
int32_t TPlayPace::Packed() const {
  // Clamping keeps a large value from spilling into its neighbour's bits. Times 50, Per 50 and
  // speed 100 give 50 + 12800 + 419430400 = 419443250; 29 bits are used, so the result is never
  // negative.
  const auto field = [](int32_t v, int32_t max) {
    return static_cast<uint32_t>(std::clamp(v, 0, max));
  };
  const uint32_t bits = field(Typing.Times, 0xFF) | field(Typing.Per, 0xFFF) << 8 |
                        uint32_t{Typing.AtOnce} << 20 | uint32_t{Effects.Off} << 21 |
                        field(Effects.SpeedPercent, 0x7F) << 22;
  return static_cast<int32_t>(bits);
}

// The shifts and masks must mirror Packed. Skipping keeps its default here, and DecodePosition
// sets it from a byte of its own.
TPlayPace TPlayPace::Unpacked(int32_t packed) {
  const auto bits = static_cast<uint32_t>(packed);
  TPlayPace p;
  p.Typing.Times = static_cast<int32_t>(bits & 0xFF);
  p.Typing.Per = static_cast<int32_t>(bits >> 8 & 0xFFF);
  p.Typing.AtOnce = (bits >> 20 & 1) != 0;
  p.Effects.Off = (bits >> 21 & 1) != 0;
  p.Effects.SpeedPercent = static_cast<int32_t>(bits >> 22 & 0x7F);
  return p;
}
