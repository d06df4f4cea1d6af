#pragma once
// TDDSDWaveData: one decoded wave, made from a RIFF WAVE file or from wave bytes in memory (an
// archive entry), converted to the device's format. On a device that is not open it is parsed
// and checked all the same but holds no sound, so a silent run reports the same failures.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "sound/WaveFile.h"

class TDDSD;
class TSoundBuffer;

class TDDSDWaveData {
public:
  /// Create: reads the wave file; throws std::runtime_error (EWaveError for a bad wave).
  TDDSDWaveData(const TDDSD& dsd, const std::filesystem::path& fileName);
  /// From the bytes of a wave file; throws EWaveError.
  TDDSDWaveData(const TDDSD& dsd, std::span<const uint8_t> bytes);
  virtual ~TDDSDWaveData();
  TDDSDWaveData(const TDDSDWaveData&) = delete;
  TDDSDWaveData& operator=(const TDDSDWaveData&) = delete;

  /// The format stored in the wave file.
  const TWaveFormat& Format() const { return FFormat; }
  /// Frames as stored in the wave file.
  uint32_t Frames() const { return FFrames; }
  /// The playable sound; null when the device is not open.
  const std::shared_ptr<const TSoundBuffer>& Sound() const { return FSound; }

private:
  void Decode(const TDDSD& dsd, std::span<const uint8_t> bytes);

  TWaveFormat FFormat;
  uint32_t FFrames = 0;
  std::shared_ptr<const TSoundBuffer> FSound;
};
