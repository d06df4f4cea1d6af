#pragma once
// TDDSDWDataEx: the wave data the sound commands keep in the channel slots. It remembers the
// file name it was made from, so a command naming the same file again can keep it; a wave made
// from an archive entry keeps the name empty and is therefore always made anew.

#include <filesystem>
#include <memory>
#include <string>

#include "sound/DDSDWaveData.h"

class TDDSDWDataEx : public TDDSDWaveData {
public:
  /// create: reads `file` and stores `waveName` (the name the re-use rule compares).
  TDDSDWDataEx(const TDDSD& dsd, const std::filesystem::path& file, std::string waveName);
  /// From an archive entry's bytes; the name stays empty.
  TDDSDWDataEx(const TDDSD& dsd, std::span<const uint8_t> bytes);

  /// Extracts entry `ID` of the QDA archive `archiveName` and decodes it from memory. Archive
  /// failures are rethrown as "アーカイブファイル %1 からの %2 のオープンに失敗しました".
  static std::unique_ptr<TDDSDWDataEx> CreateFromQDA(const TDDSD& dsd, const std::string& ID,
                                                     const std::string& archiveName);

  std::string WaveName;
};
