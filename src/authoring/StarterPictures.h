#pragma once
// The starter scene's backgrounds, painted here so that a new game ships no binary files: hills
// under a morning sky, and the same country at dusk with a lake reflecting the sky.

#include <string>
#include <utility>
#include <vector>

#include "graphics/WImage.h"

inline constexpr const char* kMorningPicture = "bg_morning.bmp";
inline constexpr const char* kEveningPicture = "bg_evening.bmp";

/// Both backgrounds, 640 × 480 at 32 bits, opaque, under the file names the rows load them by.
std::vector<std::pair<std::string, TWImage>> StarterPictures();
