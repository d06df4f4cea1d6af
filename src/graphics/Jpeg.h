#pragma once
// JPEG pictures decoded through libjpeg into 32-bit pictures (fourth byte 0): colour, greyscale
// and CMYK files. Errors, truncated data included, throw EImageError.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "graphics/ImageError.h"
#include "graphics/WImage.h"

TWImage ReadJpeg(const uint8_t* data, size_t size);
/// The size the frame header of a JPEG file's first bytes declares, refused as ReadJpeg refuses
/// it; nullopt when the head does not reach the frame header or is no JPEG.
std::optional<TPictureSize> JpegSize(const uint8_t* head, size_t size);
TWImage ReadJpegFile(const std::string& path);
