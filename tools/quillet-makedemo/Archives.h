#pragma once
// Writing the demo folder's files: QDA archives (byte-pair compressed) and plain files, each
// written under a temporary name and moved into place, so a failed build leaves no half file.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "archive/QDAPack.h"

/// Writes bytes to path through a temporary file in the same folder.
void WriteFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

struct TArchivePlan {
  std::filesystem::path File;
  std::vector<TQDAPackEntry> Entries;
};

/// Writes every entry of the plans as a file of its own in `folder` (the development-mode
/// layout); entry names are plain file names. Two entries of one name are an error.
void WriteLooseFiles(const std::filesystem::path& folder, const std::vector<TArchivePlan>& plans);

/// Packs and writes every archive, compressed; the archives are packed side by side.
void WriteArchives(std::vector<TArchivePlan> plans);
