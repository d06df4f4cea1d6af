#pragma once
// Whole picture files in and out of memory for the codecs.

#include <cstdint>
#include <string>
#include <vector>

/// The bytes of a file; EImageError when it cannot be read, is not a regular file or is larger
/// than any picture can be.
std::vector<uint8_t> ReadFileBytes(const std::string& path);
/// Writes the bytes to a file, replacing it; EImageError when that fails.
void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
