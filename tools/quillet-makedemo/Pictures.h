#pragma once
// The demo's pictures, painted from code with fixed seeds: backgrounds, standing figures with
// alpha, and the pictures the effects use (wipe masks, light, shadow, the text panel).

#include <string>
#include <vector>

#include "graphics/WImage.h"

struct TNamedPicture {
  std::string Name; // entry name in the archive, e.g. "bg_forest.bmp"
  TWImage Image;
};

/// 640 × 480 opaque backgrounds: bg_dusk, bg_forest, bg_room, bg_night, bg_black.
std::vector<TNamedPicture> MakeBackgrounds();
/// About 300 × 400 standing figures whose fourth byte is the transparency.
std::vector<TNamedPicture> MakeFigures();
/// Masks (8 bits), the additive lights, the subtractive shadow and the text-window panel.
std::vector<TNamedPicture> MakeEffectPictures();
