/*
 * Decodes a wave from a game file or from memory: both constructors feed Decode, which parses
 * first and converts only for an open device.
 */
#include "sound/DDSDWaveData.h"

#include <vector>

#include "base/GameFile.h"
#include "sound/DDSD.h"
#include "sound/SoundBuffer.h"
#include "sound/WaveConvert.h"

TDDSDWaveData::TDDSDWaveData(const TDDSD& dsd, const std::filesystem::path& fileName) {
  Decode(dsd, ReadGameFile(fileName));
}

TDDSDWaveData::TDDSDWaveData(const TDDSD& dsd, std::span<const uint8_t> bytes) {
  Decode(dsd, bytes);
}

TDDSDWaveData::~TDDSDWaveData() = default;

void TDDSDWaveData::Decode(const TDDSD& dsd, std::span<const uint8_t> bytes) {
  TWaveImage wave = ParseWave(bytes);
  // These describe the source wave; the converted sound may differ in rate and size.
  FFormat = wave.Format;
  FFrames = wave.Frames();
  if (dsd.Initialized())
    FSound = std::make_shared<const TSoundBuffer>(ConvertWave(wave, dsd.Spec()));
}
