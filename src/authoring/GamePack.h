#pragma once
// The web player's game pack: a whole game folder (and its fonts) as one file the page fetches
// and unpacks, so a game of thousands of pictures is one download. Layout: "QPK1", the length
// of a JSON header (32 bits, little-endian), the header {"game": name, "files": [{"path",
// "offset", "size", "mtime"}…]} with offsets from the end of the header and times in ms since
// 1970, then the files' bytes.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct TPackEntry {
  std::string path;           // inside the game folder, '/'-separated; "fonts/…" for fonts
  std::filesystem::path file; // where its bytes are now
};

/// Every regular file under `folder`, by its path inside it, in name order.
std::vector<TPackEntry> FolderEntries(const std::filesystem::path& folder);

/// Writes the pack of `entries` for the game named `game` to `pack` (replaced if present).
/// Throws std::runtime_error naming the file that could not be read or written.
void WriteGamePack(const std::filesystem::path& pack, const std::string& game,
                   const std::vector<TPackEntry>& entries);

/// The pack's entries read back: path and bytes, in the pack's order. Throws std::runtime_error
/// when the file is not such a pack or is cut short.
std::vector<std::pair<std::string, std::vector<uint8_t>>>
ReadGamePack(const std::filesystem::path& pack, std::string* game = nullptr);
