// libFuzzer target: any bytes through the bitmap reader, and whatever it reads back through the
// writer. Refusals are EImageError; anything else (a crash, a sanitizer report, another
// exception) is a finding.
#include <cstddef>
#include <cstdint>

#include "graphics/Bmp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const TWImage image = ReadBmp(data, size);
    const std::vector<uint8_t> again = WriteBmp(image);
    const TWImage back = ReadBmp(again.data(), again.size());
    if (back.Width() != image.Width() || back.Height() != image.Height())
      __builtin_trap();
  } catch (const EImageError&) {
  }
  return 0;
}
