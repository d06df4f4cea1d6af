/*
 * Copies bitmaps into Format_RGB32 pictures, whole, clipped or just where pixels differ, and
 * reports the rectangle touched. CopyToImage does the clipping and passes each row to CopyRow;
 * CopyChanged compares when sizes and formats match and otherwise falls back to it, as ToQImage
 * also uses it.
 */
#include "ui/FrameCopy.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "graphics/FrameDiff.h"

namespace {

constexpr uint32_t kOpaque = 0xFF000000;

// TColor has red in its low byte, the pixel words have blue there, so the two swap: 0x0000FF
// becomes 0xFF0000. The top byte is dropped.
uint32_t KeyWord(TColor color) {
  return ((color >> 16) & 0xFF) | (color & 0xFF00) | ((color & 0xFF) << 16);
}

const uint32_t* Words(const uint8_t* row) { return reinterpret_cast<const uint32_t*>(row); }
uint32_t* Words(uint8_t* row) { return reinterpret_cast<uint32_t*>(row); }

void CopyRow(const TWImage& src, int sy, int sx, int count, uint32_t* out, const uint32_t* key) {
  // An 8-bit value becomes a grey, 0x80 giving 0x808080, so just a grey key can match.
  if (src.PixelFormat() == TPixelFormat::pf8bit) {
    const uint8_t* in = src.ScanLine(sy) + sx;
    for (int i = 0; i < count; ++i)
      if (!key || (in[i] * 0x010101u) != *key)
        out[i] = kOpaque | (in[i] * 0x010101u);
    return;
  }
  const uint32_t* in = Words(src.ScanLine(sy)) + sx;
  if (!key) {
    CopyOpaqueRow(in, out, count);
    return;
  }
  // The fourth byte is masked off before the comparison; a pixel of the key colour leaves the old
  // one in `out`.
  for (int i = 0; i < count; ++i)
    if ((in[i] & 0xFFFFFF) != *key)
      out[i] = in[i] | kOpaque;
}

TPixels32 View(QImage& image) {
  return {image.bits(), image.width(), image.height(), static_cast<int>(image.bytesPerLine())};
}

} // namespace

QRect CopyToImage(const TWImage& src, QImage& dst, int x, int y, const TColor* key) {
  const QRect target = QRect(x, y, src.Width(), src.Height()).intersected(dst.rect());
  if (target.isEmpty() || dst.format() != QImage::Format_RGB32)
    return {};
  const uint32_t keyWord = key ? KeyWord(*key) : 0;
  // One detach for the whole copy, not one per scanLine() call.
  uint8_t* bits = dst.bits();
  const qsizetype stride = dst.bytesPerLine();
  // QRect's bottom() is the last row inside, hence <=. With x = -5 the target starts at 0 and
  // source column 5.
  for (int row = target.top(); row <= target.bottom(); ++row)
    CopyRow(src, row - y, target.left() - x, target.width(),
            Words(bits + row * stride) + target.left(), key ? &keyWord : nullptr);
  return target;
}

QRect CopyChanged(const TWImage& src, QImage& dst) {
  if (src.PixelFormat() != TPixelFormat::pf32bit || src.Width() != dst.width() ||
      src.Height() != dst.height() || dst.format() != QImage::Format_RGB32)
    return CopyToImage(src, dst, 0, 0);
  const TPixels32 in{const_cast<uint8_t*>(src.Bits()), src.Width(), src.Height(), src.Stride()};
  const TSpanRect r = CopyChangedOpaque(in, View(dst));
  return r.Empty() ? QRect() : QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

QImage ToQImage(const TWImage& src) {
  if (src.Empty())
    return {};
  // A new QImage is uninitialised; the copy fills it because both have the same size.
  QImage image(src.Width(), src.Height(), QImage::Format_RGB32);
  CopyToImage(src, image, 0, 0);
  return image;
}
