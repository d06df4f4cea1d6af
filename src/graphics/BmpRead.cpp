// The bitmap reader: headers, palettes, bit fields and uncompressed rows.
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <string>

#include "graphics/Bmp.h"
#include "graphics/BmpFormat.h"
#include "graphics/FileBytes.h"

namespace {

constexpr int64_t MaxSide = 32768;
constexpr int64_t MaxPixels = kMaxPicturePixels;
// A pixel density beyond 25 400 dpi is not a picture's but a broken header's.
constexpr int64_t MaxDensity = 1000000;
// The information header starts right after these 14 bytes, and its first field is its own size.
constexpr size_t FileHeaderSize = 14;

// 12 and 64 are the OS/2 headers, 40 the common Windows one, 52 and 56 the same with colour masks
// added, 108 and 124 are V4 and V5.
bool KnownHeaderSize(uint32_t size) {
  switch (size) {
  case 12:
  case 40:
  case 52:
  case 56:
  case 64:
  case 108:
  case 124:
    return true;
  default:
    return false;
  }
}

[[noreturn]] void Fail(const std::string& message) { throw EImageError("bitmap: " + message); }

// Red, green and blue masks must be present, contiguous, apart from each other and inside the
// pixel; the fourth one may be empty.
void CheckMasks(const TBmpInfo& info) {
  const uint64_t limit = info.bits == 16 ? 0xFFFF : 0xFFFFFFFF;
  uint32_t seen = 0;
  for (int i = 0; i < 4; ++i) {
    const uint32_t m = info.masks[i];
    // An empty mask must be caught before the shift below, since countr_zero(0) is 32 and shifting
    // by 32 is undefined.
    if (m == 0) {
      if (i < 3)
        Fail("a colour bit-field mask is empty");
      continue;
    }
    // Moved down to bit 0, a contiguous mask is one less than a power of two: 0x07E0 becomes 0x3F,
    // and 0x3F & 0x40 is 0. A mask with a gap such as 5 gives 5 & 6 = 4 and is refused.
    const uint32_t shifted = m >> std::countr_zero(m);
    if ((shifted & (shifted + 1)) != 0)
      Fail("a bit-field mask is not contiguous");
    if (m > limit)
      Fail("a bit-field mask lies outside the pixel");
    if (seen & m)
      Fail("bit-field masks overlap");
    seen |= m;
  }
}

void ReadMasks(const TBmpBytes& bytes, uint32_t headerSize, TBmpInfo& info) {
  // Uncompressed files carry no masks of their own to read, so the standard layouts are filled in:
  // 5-5-5 for 16 bits, one byte per colour otherwise.
  if (info.compression == BI_RGB) {
    if (info.bits == 16) {
      info.masks[0] = 0x7C00, info.masks[1] = 0x03E0, info.masks[2] = 0x001F;
    } else {
      info.masks[0] = 0xFF0000, info.masks[1] = 0xFF00, info.masks[2] = 0xFF;
      // Including the top byte keeps the stored fourth byte and lets DecodeRow copy 32-bit rows
      // whole.
      info.masks[3] = 0xFF000000;
    }
    return;
  }
  // The masks follow a 40-byte header; larger headers hold them in place.
  const size_t at = FileHeaderSize + 40;
  // A 52-byte header ends after three masks; reading a fourth there would take bytes that belong
  // to whatever follows.
  const bool alphaGiven = headerSize >= 56 || info.compression == BI_ALPHABITFIELDS;
  for (int i = 0; i < (alphaGiven ? 4 : 3); ++i)
    info.masks[i] = bytes.U32(at + 4 * i);
  // A 32-bit file whose colours leave the top byte free keeps that byte as its fourth one.
  if (info.masks[3] == 0 && info.bits == 32 &&
      ((info.masks[0] | info.masks[1] | info.masks[2]) & 0xFF000000) == 0)
    info.masks[3] = 0xFF000000;
  CheckMasks(info);
}

// Gives the first byte after the headers and any separate masks, which is also the earliest place
// the pixels may start. Only a 40-byte header has masks behind it: with three of them the result
// is 14 + 40 + 12 = 66.
size_t PaletteStart(uint32_t headerSize, const TBmpInfo& info) {
  size_t start = FileHeaderSize + headerSize;
  if (headerSize == 40 && info.compression == BI_BITFIELDS)
    start += 12;
  if (headerSize == 40 && info.compression == BI_ALPHABITFIELDS)
    start += 16;
  return start;
}

void ReadPalette(const TBmpBytes& bytes, uint32_t headerSize, uint32_t colorsUsed, TBmpInfo& info) {
  const size_t maxColors = size_t{1} << info.bits;
  // The 12-byte header uses three-byte palette entries; the others pad each entry to four.
  const size_t entry = headerSize == 12 ? 3 : 4;
  const size_t start = PaletteStart(headerSize, info);
  size_t count = colorsUsed;
  if (count > maxColors)
    Fail("the palette has more colours than the bit depth allows");
  if (count == 0) {
    // No count given: the full palette, or as much of it as fits before the pixels.
    const size_t room = info.pixelOffset > start ? (info.pixelOffset - start) / entry : 0;
    // An 8-bit file with its palette at 54 and its pixels at 118 has room for (118 - 54) / 4 = 16
    // colours, so 16 are read instead of 256.
    count = std::min(maxColors, room);
  }
  if (count == 0)
    Fail("the palette is missing");
  const uint8_t* p = bytes.At(start, count * entry);
  // The palette may be shorter than the bit depth allows, so pixels must be looked up through
  // PaletteColor, which checks the index.
  info.palette.resize(count);
  for (size_t i = 0; i < count; ++i, p += entry)
    info.palette[i] = p[0] | (p[1] << 8) | (p[2] << 16);
}

// With headOnly, bytes are the file's first bytes only: the header is read up to the size.
TBmpInfo ReadInfo(const TBmpBytes& bytes, bool headOnly = false) {
  // The file header and the four-byte header size must be present before either can be read.
  if (bytes.Size() < FileHeaderSize + 4)
    Fail("the file is too short");
  const uint8_t* magic = bytes.At(0, 2);
  if (magic[0] != 'B' || magic[1] != 'M')
    Fail("not a Windows bitmap (no BM signature)");
  // Only a declared size larger than the data is refused; a smaller one, even 0, passes. With
  // headOnly the data is cut short on purpose, so the test is left out.
  const uint32_t fileSize = bytes.U32(2);
  if (!headOnly && fileSize > bytes.Size())
    Fail("the file is truncated (" + std::to_string(bytes.Size()) + " of " +
         std::to_string(fileSize) + " bytes)");
  TBmpInfo info;
  info.pixelOffset = bytes.U32(10);
  const uint32_t headerSize = bytes.U32(14);
  if (!KnownHeaderSize(headerSize))
    Fail("unsupported header size " + std::to_string(headerSize));
  // Called only for its range check, which throws if the header is cut short.
  bytes.At(FileHeaderSize, headerSize); // the whole header must be there
  int64_t width, height;
  uint32_t planes, colorsUsed = 0, imageSize = 0;
  if (headerSize == 12) {
    // These 16-bit sizes are unsigned, so a file with this header is never top-down.
    width = bytes.U16(18), height = bytes.U16(20);
    planes = bytes.U16(22), info.bits = bytes.U16(24);
  } else {
    width = bytes.I32(18), height = bytes.I32(22);
    planes = bytes.U16(26), info.bits = bytes.U16(28);
    info.compression = bytes.U32(30), imageSize = bytes.U32(34);
    colorsUsed = bytes.U32(46);
    if (std::llabs(bytes.I32(38)) > MaxDensity || std::llabs(bytes.I32(42)) > MaxDensity)
      Fail("the pixel density is out of range");
  }
  if (planes != 1)
    Fail("the plane count must be 1, not " + std::to_string(planes));
  if (width <= 0)
    Fail("the width must be positive");
  if (height == 0)
    Fail("the height must not be 0");
  // The sign must be noted before llabs removes it. In 64 bits even a height of -2147483648 has a
  // positive counterpart, which the size limit below then refuses.
  info.topDown = height < 0;
  height = std::llabs(height);
  if (width > MaxSide || height > MaxSide || width * height > MaxPixels)
    Fail("the picture is too large (" + std::to_string(width) + " x " + std::to_string(height) +
         ")");
  info.width = static_cast<int>(width), info.height = static_cast<int>(height);
  // The depth, compression and pixel offset are still unchecked here; a caller using headOnly may
  // rely only on the size and direction.
  if (headOnly)
    return info;

  const int b = info.bits;
  if (b != 1 && b != 2 && b != 4 && b != 8 && b != 16 && b != 24 && b != 32)
    Fail("unsupported bit depth " + std::to_string(b));
  const uint32_t c = info.compression;
  const bool bitfields = c == BI_BITFIELDS || c == BI_ALPHABITFIELDS;
  // Each RLE form goes with one bit depth, and bit fields need 16 or 32 bits and a header other
  // than the 64-byte one.
  const bool valid = c == BI_RGB || (c == BI_RLE8 && b == 8) || (c == BI_RLE4 && b == 4) ||
                     (bitfields && (b == 16 || b == 32) && headerSize != 64);
  if (!valid)
    Fail("unsupported compression " + std::to_string(c) + " at " + std::to_string(b) + " bits");
  if (info.topDown && (c == BI_RLE8 || c == BI_RLE4))
    Fail("an RLE picture cannot be top-down");

  // Pixels may not start inside the headers or masks. The test against the file size also keeps
  // the subtraction below from wrapping.
  if (info.pixelOffset < PaletteStart(headerSize, info) || info.pixelOffset >= bytes.Size())
    Fail("the pixel data offset is out of range");
  const size_t available = bytes.Size() - info.pixelOffset;
  if (imageSize > available)
    Fail("the image size field reaches past the end of the file");
  // The declared image size bounds only compressed or bit-field data; for BI_RGB, or when it is 0,
  // everything up to the end of the file may be used.
  info.pixelEnd = info.pixelOffset + (imageSize && c != BI_RGB ? imageSize : available);
  if (b <= 8)
    ReadPalette(bytes, headerSize, colorsUsed, info);
  else
    ReadMasks(bytes, headerSize, info);
  return info;
}

// One mask's value widened to 8 bits with rounding.
struct TChannel {
  uint32_t mask = 0;
  int shift = 0;
  uint64_t max = 0;
  explicit TChannel(uint32_t m) : mask(m) {
    // An empty mask leaves max at 0, and Get returns 0 for it before it would divide by max.
    if (!m)
      return;
    shift = std::countr_zero(m);
    max = m >> shift;
  }
  uint32_t Get(uint32_t px) const {
    if (!mask)
      return 0;
    const uint64_t v = (px & mask) >> shift;
    // Adding half of max rounds to nearest: a 5-bit 16 becomes (16 * 255 + 15) / 31 = 132, and 31
    // becomes 255. The 64-bit product leaves room for masks much wider than 8 bits.
    return max == 255 ? static_cast<uint32_t>(v) : static_cast<uint32_t>((v * 255 + max / 2) / max);
  }
};

void DecodeRow(const TBmpInfo& info, const uint8_t* in, uint8_t* out) {
  const int w = info.width;
  if (info.bits <= 8) {
    const int b = info.bits;
    const unsigned perByte = 8 / b, mask = (1u << b) - 1;
    for (int x = 0; x < w; ++x) {
      // The leftmost pixel sits in the highest bits: at 4 bits, pixel 0 is shifted by 4 and pixel
      // 1 by 0.
      const unsigned shift = 8 - b * (x % perByte + 1);
      const uint32_t px = PaletteColor(info, (in[x / perByte] >> shift) & mask);
      std::memcpy(out + 4 * x, &px, 4);
    }
    return;
  }
  if (info.bits == 24) {
    for (int x = 0; x < w; ++x, in += 3, out += 4)
      out[0] = in[0], out[1] = in[1], out[2] = in[2], out[3] = 0;
    return;
  }
  // These masks describe the byte order of the output picture, so the row needs no conversion.
  if (info.bits == 32 && info.masks[0] == 0xFF0000 && info.masks[1] == 0xFF00 &&
      info.masks[2] == 0xFF && info.masks[3] == 0xFF000000) {
    std::memcpy(out, in, 4 * static_cast<size_t>(w));
    return;
  }
  const TChannel r(info.masks[0]), g(info.masks[1]), bl(info.masks[2]), t(info.masks[3]);
  // Palette and 24-bit rows have returned above, so this is 2 or 4.
  const int bytesPer = info.bits / 8;
  for (int x = 0; x < w; ++x, in += bytesPer, out += 4) {
    const uint32_t px = bytesPer == 2
                            ? in[0] | (in[1] << 8)
                            : in[0] | (in[1] << 8) | (in[2] << 16) | (uint32_t{in[3]} << 24);
    out[0] = static_cast<uint8_t>(bl.Get(px));
    out[1] = static_cast<uint8_t>(g.Get(px));
    out[2] = static_cast<uint8_t>(r.Get(px));
    out[3] = static_cast<uint8_t>(t.Get(px));
  }
}

size_t RowStride(const TBmpInfo& info) {
  // Rows are padded to a multiple of four bytes: 5 pixels at 24 bits take 15 bytes and a stride of
  // 16.
  return ((static_cast<size_t>(info.width) * info.bits + 31) / 32) * 4;
}

// Checked before the picture is allocated, so a small file cannot claim a huge one.
void CheckRowsPresent(const TBmpInfo& info) {
  const size_t used = (static_cast<size_t>(info.width) * info.bits + 7) / 8;
  // The last row's padding may be missing; its pixels may not.
  const size_t need = RowStride(info) * (info.height - 1) + used;
  if (need > info.pixelEnd - info.pixelOffset)
    Fail("the pixel data is truncated");
}

void DecodeRows(const TBmpBytes& bytes, const TBmpInfo& info, TWImage& image) {
  const size_t stride = RowStride(info);
  // One range check covers the whole block; the rows inside it are not checked again, so
  // CheckRowsPresent must have passed first.
  const uint8_t* data = bytes.At(info.pixelOffset, info.pixelEnd - info.pixelOffset);
  for (int r = 0; r < info.height; ++r) {
    // A bottom-up file stores its lowest row first: with height 10, file row 0 goes to picture row
    // 9.
    const int y = info.topDown ? r : info.height - 1 - r;
    DecodeRow(info, data + stride * r, image.ScanLine(y));
  }
}

} // namespace

const uint8_t* TBmpBytes::At(size_t offset, size_t count) const {
  // Comparing count with the bytes left, rather than adding it to offset, avoids a sum that could
  // wrap around and pass.
  if (offset > size_ || count > size_ - offset)
    Fail("the file is truncated");
  return data_ + offset;
}

uint16_t TBmpBytes::U16(size_t offset) const {
  const uint8_t* p = At(offset, 2);
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t TBmpBytes::U32(size_t offset) const {
  const uint8_t* p = At(offset, 4);
  // The top byte is widened to unsigned first, because shifting an int by 24 could reach its sign
  // bit.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24);
}

uint32_t PaletteColor(const TBmpInfo& info, unsigned index) {
  // A palette of 16 colours in an 8-bit file still lets a pixel ask for entry 20, which is refused
  // here.
  if (index >= info.palette.size())
    Fail("pixel index " + std::to_string(index) + " lies beyond the palette of " +
         std::to_string(info.palette.size()) + " colours");
  return info.palette[index];
}

TPictureSize BmpSize(const uint8_t* head, size_t size) {
  const TBmpInfo info = ReadInfo(TBmpBytes(head, size), true);
  return {info.width, info.height};
}

TWImage ReadBmp(const uint8_t* data, size_t size) {
  const TBmpBytes bytes(data, size);
  const TBmpInfo info = ReadInfo(bytes);
  const bool rle = info.compression == BI_RLE8 || info.compression == BI_RLE4;
  // RLE rows vary in length, so the bytes they need cannot be worked out from the width and height
  // in advance.
  if (!rle)
    CheckRowsPresent(info);
  TWImage image(info.width, info.height, TPixelFormat::pf32bit);
  if (rle)
    DecodeBmpRle(bytes, info, image);
  else
    DecodeRows(bytes, info, image);
  return image;
}

TWImage ReadBmpFile(const std::string& path) {
  const std::vector<uint8_t> bytes = ReadFileBytes(path);
  try {
    TWImage image = ReadBmp(bytes.data(), bytes.size());
    image.SetFileName(path);
    return image;
  } catch (const EImageError& e) {
    // ReadBmp knows only the bytes, so the path is added to its message here, where it is known.
    throw EImageError(std::string(e.what()) + " (" + path + ")");
  }
}
