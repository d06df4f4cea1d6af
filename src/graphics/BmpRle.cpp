// RLE8 and RLE4 pixel data of bitmap files: runs, absolute runs, end of line, end of picture and
// delta moves. Rows run bottom-up; pixels the data skips stay black. Anything that would leave
// the picture or the data is an error, not a clipped draw.
#include <cstring>
#include <string>

#include "graphics/BmpFormat.h"
#include "graphics/ImageError.h"
#include "graphics/WImage.h"

namespace {

[[noreturn]] void Fail(const std::string& message) { throw EImageError("bitmap RLE: " + message); }

class TRleDecoder {
public:
  TRleDecoder(const TBmpBytes& bytes, const TBmpInfo& info, TWImage& image)
      : bytes_(bytes), info_(info), image_(image), pos_(info.pixelOffset), end_(info.pixelEnd),
        nibbles_(info.compression == BI_RLE4) {}

  void Run() {
    for (;;) {
      if (end_ - pos_ < 2) {
        if (y_ >= info_.height)
          return; // every row written; the end code is missing
        Fail("the data ends before the end of the picture");
      }
      const uint8_t count = Next(), value = Next();
      if (count > 0) {
        Repeat(count, value);
      } else if (value == 0) { // end of line
        x_ = 0;
        ++y_;
      } else if (value == 1) { // end of picture
        return;
      } else if (value == 2) {
        Delta();
      } else {
        Absolute(value);
      }
    }
  }

private:
  uint8_t Next() { return *bytes_.At(pos_++, 1); }

  void Room(int count) {
    if (y_ >= info_.height)
      Fail("pixels after the last row");
    if (count > info_.width - x_)
      Fail("a run reaches past the end of a row");
  }

  void Put(unsigned index) {
    const uint32_t px = PaletteColor(info_, index);
    std::memcpy(image_.ScanLine(info_.height - 1 - y_) + 4 * x_++, &px, 4);
  }

  void Repeat(int count, uint8_t value) {
    Room(count);
    for (int i = 0; i < count; ++i)
      Put(nibbles_ ? (i % 2 == 0 ? value >> 4 : value & 15) : value);
  }

  void Absolute(int count) {
    Room(count);
    const int bytes = nibbles_ ? (count + 1) / 2 : count;
    if (end_ - pos_ < static_cast<size_t>(bytes))
      Fail("an absolute run is cut off");
    const uint8_t* p = bytes_.At(pos_, bytes);
    for (int i = 0; i < count; ++i)
      Put(nibbles_ ? (i % 2 == 0 ? p[i / 2] >> 4 : p[i / 2] & 15) : p[i]);
    pos_ += bytes + (bytes & 1); // absolute runs end on a 16-bit boundary
    if (pos_ > end_)
      pos_ = end_;
  }

  void Delta() {
    if (end_ - pos_ < 2)
      Fail("a delta move is cut off");
    const int dx = Next(), dy = Next();
    if (x_ + dx > info_.width || y_ + dy > info_.height)
      Fail("a delta move leaves the picture");
    x_ += dx;
    y_ += dy;
  }

  const TBmpBytes& bytes_;
  const TBmpInfo& info_;
  TWImage& image_;
  size_t pos_, end_;
  bool nibbles_;
  int x_ = 0, y_ = 0;
};

} // namespace

void DecodeBmpRle(const TBmpBytes& bytes, const TBmpInfo& info, TWImage& image) {
  TRleDecoder(bytes, info, image).Run();
}
