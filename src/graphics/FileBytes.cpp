/*
 * Moves whole files between disk and memory, reporting read and write failures as EImageError, so
 * callers handle one exception type.
 */
#include "graphics/FileBytes.h"

#include <fstream>

#include "base/GameFile.h"
#include "graphics/ImageError.h"

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
  try {
    return ReadGameFile(path);
  } catch (const EGameFileError& e) {
    throw EImageError(std::string("picture file ") + e.what());
  }
}

void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out)
    throw EImageError("cannot create picture file " + path);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Closing flushes buffered bytes, so a disk that fills up only now still fails the test below.
  out.close();
  if (!out)
    throw EImageError("cannot write picture file " + path);
}
