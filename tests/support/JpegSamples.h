#pragma once
// JPEG files made in the tests with libjpeg's compressor.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include <jpeglib.h> // after <cstdio>: it needs FILE and size_t

/// Compresses w × h samples (components per pixel, in the colour space) at quality 100.
std::vector<uint8_t> EncodeJpeg(int w, int h, J_COLOR_SPACE space, int components,
                                const std::vector<uint8_t>& samples);
