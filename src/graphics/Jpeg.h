#pragma once
// JPEG pictures decoded through libjpeg into 32-bit pictures (fourth byte 0): colour, greyscale
// and CMYK files. Errors, truncated data included, throw EImageError.

#include <cstddef>
#include <cstdint>
#include <string>

#include "graphics/ImageError.h"
#include "graphics/WImage.h"

TWImage ReadJpeg(const uint8_t* data, size_t size);
TWImage ReadJpegFile(const std::string& path);
