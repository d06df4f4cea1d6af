#pragma once
// A writer's game folder as the workbench leaves it, for the publishing tests: loose pictures and
// waves named by rows of two script tables with and without labels (one file under two
// spellings), read marks, a filled save slot, gallery row and quick save, and files that must
// not travel to players (Movie/, db.mdb, a picture no row names, a stale archive).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "GameFolder.h"

/// Fills the folder; every row plays in development mode to the end with clicks given.
void MakeWritersFolder(TGameFolder& g);

/// The loose file a published entry must hold the bytes of.
std::vector<uint8_t> WritersFile(const TGameFolder& g, const std::string& name);

/// The names of every file under a folder, '/'-separated, sorted.
std::vector<std::string> FilesUnder(const std::filesystem::path& folder);
