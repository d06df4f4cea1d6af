#pragma once
// Writing a file under a temporary name and then giving it its name is only safe against a power
// loss when the bytes reach the disk before the rename and the rename reaches it after: else the
// new name may point to an empty file. These flush both.

#include <filesystem>

/// Flushes a regular file's bytes, or a folder's own entries, to the disk. Throws
/// std::filesystem::filesystem_error.
void FlushToDisk(const std::filesystem::path& path);
/// FlushToDisk of a file, or of a folder with every file and folder in it (links not followed).
void FlushTree(const std::filesystem::path& path);

/// Flushes `from` (a file or a whole folder), renames it to `to` and flushes the folder `to`
/// lies in, so that after a power loss `to` is the old entry or the whole new one. Throws
/// std::filesystem::filesystem_error only when nothing was renamed.
void DurableRename(const std::filesystem::path& from, const std::filesystem::path& to);
