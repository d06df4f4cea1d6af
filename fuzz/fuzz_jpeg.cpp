// libFuzzer target: any bytes through the JPEG decoder. Refusals are EImageError; anything else
// (a crash, a sanitizer report, another exception, libjpeg calling exit) is a finding.
#include <cstddef>
#include <cstdint>

#include "graphics/Jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const TWImage image = ReadJpeg(data, size);
    // Every fourth byte is 0 for a decoded JPEG.
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x)
        if (image.ScanLine(y)[4 * x + 3] != 0)
          __builtin_trap();
  } catch (const EImageError&) {
  }
  return 0;
}
