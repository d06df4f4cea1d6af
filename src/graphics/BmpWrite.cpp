// The bitmap writer: 32-bit pictures as 32-bit bottom-up files, 8-bit masks with a grey palette.
#include <cstring>

#include "graphics/Bmp.h"
#include "graphics/FileBytes.h"

namespace {

constexpr uint32_t PixelsPerMetre = 2835; // 72 dpi

// Writes the low 16 bits of v, least significant byte first, whatever the host's byte order. The
// vector must already reach past at + 1, because nothing here grows it.
void Put16(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  out[at] = v & 0xFF;
  out[at + 1] = (v >> 8) & 0xFF;
}

void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    out[at + i] = (v >> (8 * i)) & 0xFF;
}

} // namespace

std::vector<uint8_t> WriteBmp(const TWImage& image) {
  std::vector<uint8_t> out;
  WriteBmp(image, out);
  return out;
}

// Reusing one buffer across calls is supported: every byte up to the new size is rewritten, so
// nothing of an earlier picture remains.
void WriteBmp(const TWImage& image, std::vector<uint8_t>& out) {
  if (image.Empty())
    throw EImageError("bitmap: cannot write a picture without pixels");
  const bool grey = image.PixelFormat() == TPixelFormat::pf8bit;
  const size_t w = image.Width(), h = image.Height();
  const size_t rowBytes = w * image.BytesPerPixel();
  // File rows fill whole 4-byte units: a mask 5 pixels wide takes (5 + 3) & ~3 = 8 bytes, while
  // 32-bit rows never need padding.
  const size_t stride = (rowBytes + 3) & ~size_t{3};
  const size_t paletteBytes = grey ? 256 * 4 : 0;
  // 54 for 32-bit pictures, 54 + 1024 = 1078 for masks.
  const size_t offset = 14 + 40 + paletteBytes;
  const size_t imageBytes = stride * h;
  out.resize(offset + imageBytes);
  // Everything but the pixel rows is set below; the row padding must be zero.
  std::memset(out.data(), 0, offset);
  out[0] = 'B', out[1] = 'M';
  Put32(out, 2, static_cast<uint32_t>(out.size()));
  Put32(out, 10, static_cast<uint32_t>(offset));
  Put32(out, 14, 40);
  Put32(out, 18, static_cast<uint32_t>(w));
  Put32(out, 22, static_cast<uint32_t>(h)); // positive: bottom-up
  Put16(out, 26, 1);
  Put16(out, 28, grey ? 8 : 32);
  Put32(out, 30, 0); // BI_RGB
  Put32(out, 34, static_cast<uint32_t>(imageBytes));
  Put32(out, 38, PixelsPerMetre);
  Put32(out, 42, PixelsPerMetre);
  Put32(out, 46, grey ? 256 : 0);
  // Entry i is the grey (i, i, i), its fourth byte left at zero; without a palette the loop does
  // not run.
  for (size_t i = 0; i < paletteBytes / 4; ++i)
    out[54 + 4 * i] = out[55 + 4 * i] = out[56 + 4 * i] = static_cast<uint8_t>(i);
  for (size_t r = 0; r < h; ++r) {
    uint8_t* row = out.data() + offset + stride * r;
    std::memcpy(row, image.ScanLine(static_cast<int>(h - 1 - r)), rowBytes);
    std::memset(row + rowBytes, 0, stride - rowBytes);
  }
}

void WriteBmpFile(const TWImage& image, const std::string& path) {
  WriteFileBytes(path, WriteBmp(image));
}

void WriteBmpFile(const TWImage& image, const std::string& path, std::vector<uint8_t>& buffer) {
  WriteBmp(image, buffer);
  WriteFileBytes(path, buffer);
}
