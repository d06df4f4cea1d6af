#pragma once
// What the bitmap reader learned from a file's headers, shared by its parts (BmpRead.cpp,
// BmpRle.cpp). Internal to the codec.

#include <cstddef>
#include <cstdint>
#include <vector>

class TWImage;

/// Bounds-checked little-endian access to the file's bytes.
class TBmpBytes {
public:
  TBmpBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  size_t Size() const { return size_; }
  const uint8_t* At(size_t offset, size_t count) const; // throws when out of range
  uint16_t U16(size_t offset) const;
  uint32_t U32(size_t offset) const;
  int32_t I32(size_t offset) const { return static_cast<int32_t>(U32(offset)); }

private:
  const uint8_t* data_;
  size_t size_;
};

struct TBmpInfo {
  int width = 0;
  int height = 0;
  bool topDown = false;
  int bits = 0;
  uint32_t compression = 0;
  uint32_t masks[4] = {0, 0, 0, 0}; // red, green, blue, fourth byte
  std::vector<uint32_t> palette;    // BGRX words, fourth byte 0
  size_t pixelOffset = 0;
  size_t pixelEnd = 0; // one past the last byte the pixel data may use
};

constexpr uint32_t BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3, BI_ALPHABITFIELDS = 6;

/// The palette colour of index i, or EImageError when the palette has no such entry.
uint32_t PaletteColor(const TBmpInfo& info, unsigned index);
/// Decodes RLE8 or RLE4 data into a bottom-up picture that starts all black.
void DecodeBmpRle(const TBmpBytes& bytes, const TBmpInfo& info, TWImage& image);
