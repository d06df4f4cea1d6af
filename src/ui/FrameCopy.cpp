#include "ui/FrameCopy.h"

#include <algorithm>
#include <cstdint>

namespace {

struct TBgr {
  uint8_t b, g, r;
};

TBgr KeyBgr(TColor color) {
  return {static_cast<uint8_t>(color >> 16), static_cast<uint8_t>(color >> 8),
          static_cast<uint8_t>(color)};
}

// One row of `count` pixels from the source row into BGRA destination bytes.
void CopyRow(const TWImage& src, int sy, int sx, int count, uint8_t* out, const TBgr* key) {
  const uint8_t* in = src.ScanLine(sy);
  const bool grey = src.PixelFormat() == TPixelFormat::pf8bit;
  for (int i = 0; i < count; ++i, out += 4) {
    TBgr p;
    if (grey) {
      uint8_t v = in[sx + i];
      p = {v, v, v};
    } else {
      const uint8_t* s = in + 4 * (sx + i);
      p = {s[0], s[1], s[2]};
    }
    if (key && p.b == key->b && p.g == key->g && p.r == key->r)
      continue;
    out[0] = p.b;
    out[1] = p.g;
    out[2] = p.r;
    out[3] = 0xFF;
  }
}

} // namespace

QRect CopyToImage(const TWImage& src, QImage& dst, int x, int y, const TColor* key) {
  const QRect target = QRect(x, y, src.Width(), src.Height()).intersected(dst.rect());
  if (target.isEmpty() || dst.format() != QImage::Format_RGB32)
    return {};
  TBgr keyBgr{};
  if (key)
    keyBgr = KeyBgr(*key);
  for (int row = target.top(); row <= target.bottom(); ++row) {
    uint8_t* out = dst.scanLine(row) + 4 * target.left();
    CopyRow(src, row - y, target.left() - x, target.width(), out, key ? &keyBgr : nullptr);
  }
  return target;
}

QImage ToQImage(const TWImage& src) {
  if (src.Empty())
    return {};
  QImage image(src.Width(), src.Height(), QImage::Format_RGB32);
  CopyToImage(src, image, 0, 0);
  return image;
}
