#pragma once
// Copies the core's bitmaps into the window's picture. Our 32-bit pixels are BGRX in memory, which
// is QImage::Format_RGB32 byte for byte except the fourth byte, which Qt wants at 0xFF: a row is
// copied word by word with that byte set.

#include <QImage>
#include <QRect>

#include "graphics/WImage.h"

/// Copies `src` onto `dst` with its top-left corner at (x, y), clipped to both pictures; with
/// `key` set, pixels of that colour are left out. Returns the rectangle of `dst` that changed.
QRect CopyToImage(const TWImage& src, QImage& dst, int x, int y, const TColor* key = nullptr);

/// Brings `dst` up to date with a frame of its own size at (0, 0), writing only the pixels that
/// differ, and returns the bounding rectangle of those (empty when the frame is the same). A frame
/// of another size or format is copied whole, clipped, as CopyToImage does.
QRect CopyChanged(const TWImage& src, QImage& dst);

/// The whole of `src` as a picture of its own size.
QImage ToQImage(const TWImage& src);
