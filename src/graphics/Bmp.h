#pragma once
// Windows bitmap files: our own reader (1-, 2-, 4-, 8-bit palettes with RLE8/RLE4, 16-bit,
// 24-bit, 32-bit, bit fields, OS/2, V4 and V5 headers) and writer. Errors throw EImageError.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/ImageError.h"
#include "graphics/WImage.h"

/// Reads a bitmap file into a 32-bit picture: blue, green, red and a fourth byte that 32-bit
/// files keep as stored and every other file leaves 0.
TWImage ReadBmp(const uint8_t* data, size_t size);
/// The size a bitmap's header declares, read from the file's first bytes (a few hundred are
/// enough) and refused as ReadBmp refuses it: a picture too large is known before its pixels
/// are read.
TPictureSize BmpSize(const uint8_t* head, size_t size);
TWImage ReadBmpFile(const std::string& path);

/// A 32-bit picture becomes a 32-bit bottom-up file that keeps the fourth byte; an 8-bit one an
/// 8-bit file with a grey palette, so masks come back with the same bytes.
std::vector<uint8_t> WriteBmp(const TWImage& image);
/// The same file's bytes into `out`, whose memory is reused from one frame to the next.
void WriteBmp(const TWImage& image, std::vector<uint8_t>& out);
void WriteBmpFile(const TWImage& image, const std::string& path);
/// Writes through `buffer`, kept by a caller that writes many frames.
void WriteBmpFile(const TWImage& image, const std::string& path, std::vector<uint8_t>& buffer);
