#pragma once
// Converts a parsed wave's samples to the device's format (rate, sample type, channel count).

#include <cstdint>
#include <vector>

#include "sound/AudioSpec.h"
#include "sound/WaveFile.h"

/// The samples of `wave` in the format `device`; throws EWaveError when SDL cannot convert.
std::vector<uint8_t> ConvertWave(const TWaveImage& wave, const TAudioSpec& device);
