#include "sound/DDSDWaveData.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "sound/DDSD.h"
#include "sound/SoundBuffer.h"
#include "sound/WaveConvert.h"

static std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in)
    throw std::runtime_error("wave: cannot open " + fileName.string());
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad())
    throw std::runtime_error("wave: cannot read " + fileName.string());
  return bytes;
}

TDDSDWaveData::TDDSDWaveData(const TDDSD& dsd, const std::filesystem::path& fileName) {
  Decode(dsd, ReadWholeFile(fileName));
}

TDDSDWaveData::TDDSDWaveData(const TDDSD& dsd, std::span<const uint8_t> bytes) {
  Decode(dsd, bytes);
}

TDDSDWaveData::~TDDSDWaveData() = default;

void TDDSDWaveData::Decode(const TDDSD& dsd, std::span<const uint8_t> bytes) {
  TWaveImage wave = ParseWave(bytes);
  FFormat = wave.Format;
  FFrames = wave.Frames();
  if (dsd.Initialized())
    FSound = std::make_shared<const TSoundBuffer>(ConvertWave(wave, dsd.Spec()));
}
