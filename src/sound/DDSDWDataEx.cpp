/*
 * Builds channel-slot waves from a loose file or from an archive entry held in memory, leaving the
 * decoding to the base class.
 */
#include "sound/DDSDWDataEx.h"

#include <stdexcept>
#include <vector>

#include "archive/QDArc.h"
#include "base/Saying.h"

TDDSDWDataEx::TDDSDWDataEx(const TDDSD& dsd, const std::filesystem::path& file,
                           std::string waveName)
    : TDDSDWaveData(dsd, file), WaveName(std::move(waveName)) {}

TDDSDWDataEx::TDDSDWDataEx(const TDDSD& dsd, std::span<const uint8_t> bytes)
    : TDDSDWaveData(dsd, bytes) {}

std::unique_ptr<TDDSDWDataEx> TDDSDWDataEx::CreateFromQDA(const TDDSD& dsd, const std::string& ID,
                                                          const std::string& archiveName) {
  std::vector<uint8_t> bytes;
  try {
    bytes = ExtractFromQDAFile(archiveName, ID);
  } catch (const std::exception&) {
    throw std::runtime_error(
        Say("Quillet", "アーカイブファイル %1 からの %2 のオープンに失敗しました")
            .arg(archiveName)
            .arg(ID));
  }
  // Outside the try, so a bad wave's EWaveError reaches the caller unchanged. The sound is a
  // converted copy, so bytes may die on return.
  return std::make_unique<TDDSDWDataEx>(dsd, bytes);
}
