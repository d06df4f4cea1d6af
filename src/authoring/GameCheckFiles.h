#pragma once
// The file side of the game check: whether a row's picture, wave or CD track is there and reads
// as the row needs it, found and decoded by the player's own code, whose words for a fault are
// the answer (or nothing); answers are remembered, so a file many rows share is read once.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

class TGameFiles {
public:
  TGameFiles(std::filesystem::path root, bool bCorvina);
  /// A picture: the loose file `name` (development mode) or entry `name` of archive `archive`.
  std::optional<std::string> Picture(const std::string& name, const std::string& archive);
  /// A wave, found as a picture is.
  std::optional<std::string> Wave(const std::string& name, const std::string& archive);
  /// CD track `track`: a CD/trackNN file of a kind the player plays.
  std::optional<std::string> CdTrack(int32_t track);

private:
  std::filesystem::path root_;
  bool bCorvina_;
  static constexpr size_t kLongestKnownName = 4096;
  std::map<std::string, std::optional<std::string>> known_;
  std::optional<std::string> Remember(const std::string& key,
                                      const std::optional<std::string>& fault);
};
