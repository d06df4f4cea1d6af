// Feeds arbitrary bytes to the QDA reader as an archive: it may refuse them with EQDAError, but
// must never crash, hang, read or write out of bounds, or throw anything else.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "archive/QDArc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  try {
    ExtractFromQDAStream(in, "a.bmp");
  } catch (const EQDAError&) {
  }
  // Reach entries of any name as well, so that mutations of the directory keep expanding.
  in.clear();
  in.seekg(0);
  try {
    const TQDADirectory dir = ReadQDADirectory(in);
    for (size_t i = 0; i < dir.Entries.size() && i < 4; ++i) {
      try {
        ReadQDAEntry(in, dir, dir.Entries[i]);
      } catch (const EQDAError&) {
      }
    }
  } catch (const EQDAError&) {
  }
  return 0;
}
