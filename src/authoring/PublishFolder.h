#pragma once
// The folder side of publishing: where the published folder may go, the staging folder it is
// made in beside its destination, and the game's own files that travel with it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// A folder as an absolute, normal path without a trailing separator.
std::filesystem::path FolderPath(const std::filesystem::path& dist);

/// Why `dist` (a FolderPath) cannot take the published copy of the game folder `root`:
/// it exists and is not an empty folder, its parent folder is missing, or it lies inside root.
std::optional<std::string> RefuseDestination(const std::filesystem::path& root,
                                             const std::filesystem::path& dist);

/// A new empty folder beside the destination, removed with its contents unless it was given
/// the destination's name.
class TStagingFolder {
public:
  explicit TStagingFolder(const std::filesystem::path& dist);
  ~TStagingFolder();
  TStagingFolder(const TStagingFolder&) = delete;
  TStagingFolder& operator=(const TStagingFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  /// Renames the folder to the destination (an empty folder there is replaced).
  void Commit();

private:
  std::filesystem::path dist_;
  std::filesystem::path path_;
  bool committed_ = false;
};

/// What travels with the game besides its database and archives: game.ini and every regular
/// file under CD/, as (file, name inside the folder).
std::vector<std::pair<std::filesystem::path, std::filesystem::path>>
GameExtras(const std::filesystem::path& root);

/// Writes a new file, making the folders it lies in. Throws std::runtime_error.
void WriteNewFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
