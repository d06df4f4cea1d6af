// libjpeg reports errors through a callback that must not return; ours jumps back to the one
// function that called setjmp, which holds no C++ objects, so the jump skips no destructor. The
// caller turns the failure into an exception.
#include "graphics/Jpeg.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <cstring>

#include <jerror.h>
#include <jpeglib.h>

#include "graphics/FileBytes.h"

namespace {

constexpr unsigned MaxSide = 32768;
constexpr uint64_t MaxPixels = uint64_t(kMaxPicturePixels);
constexpr long MaxDecoderMemory = 512L << 20;

struct TJpegError {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void ErrorExit(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<TJpegError*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

// Warnings and traces stay quiet, except a file that ends early: it is refused, not padded grey.
void EmitMessage(j_common_ptr cinfo, int level) {
  if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF)
    ErrorExit(cinfo);
}

// libjpeg's state with its error handler; destroying it is safe at any stage.
struct TJpegDecoder {
  jpeg_decompress_struct cinfo;
  TJpegError err;
  TJpegDecoder() {
    std::memset(&cinfo, 0, sizeof cinfo);
    std::memset(&err, 0, sizeof err);
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = ErrorExit;
    err.pub.emit_message = EmitMessage;
  }
  ~TJpegDecoder() { jpeg_destroy_decompress(&cinfo); }
  TJpegDecoder(const TJpegDecoder&) = delete;
  TJpegDecoder& operator=(const TJpegDecoder&) = delete;
  void Fail(const char* message) { std::snprintf(err.message, sizeof err.message, "%s", message); }
};

uint8_t Mul255(unsigned a, unsigned b) { return static_cast<uint8_t>((a * b + 127) / 255); }

// The decoded row holds width samples of the output colour space at its start; spread them into
// blue, green, red and a fourth byte of 0, from the right so nothing is overwritten early.
void ToBgrx(uint8_t* row, int width, J_COLOR_SPACE space, bool adobeInverted) {
  if (space == JCS_GRAYSCALE) {
    for (int x = width - 1; x >= 0; --x) {
      const uint8_t v = row[x];
      row[4 * x] = row[4 * x + 1] = row[4 * x + 2] = v;
      row[4 * x + 3] = 0;
    }
  } else if (space == JCS_CMYK) {
    for (int x = 0; x < width; ++x) {
      uint8_t* p = row + 4 * x;
      unsigned c = p[0], m = p[1], y = p[2], k = p[3];
      if (!adobeInverted)
        c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
      p[0] = Mul255(y, k), p[1] = Mul255(m, k), p[2] = Mul255(c, k), p[3] = 0;
    }
  } else {
    for (int x = 0; x < width; ++x)
      row[4 * x + 3] = 0;
  }
}

bool TooLarge(const jpeg_decompress_struct& cinfo) {
  return cinfo.image_width > MaxSide || cinfo.image_height > MaxSide ||
         uint64_t{cinfo.image_width} * cinfo.image_height > MaxPixels;
}

// The frame header's size once libjpeg has read it (0 × 0 before): the bytes after it may be
// missing from a head.
bool ReadSize(TJpegDecoder& dec, const uint8_t* data, size_t size) {
  jpeg_decompress_struct& cinfo = dec.cinfo;
  if (setjmp(dec.err.jump))
    return cinfo.image_width > 0;
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(&cinfo, TRUE);
  return true;
}

// Returns false with the decoder's message set when libjpeg failed or the picture is refused.
bool Decode(TJpegDecoder& dec, const uint8_t* data, size_t size, TWImage& image) {
  jpeg_decompress_struct& cinfo = dec.cinfo;
  if (setjmp(dec.err.jump))
    return false;
  jpeg_create_decompress(&cinfo);
  cinfo.mem->max_memory_to_use = MaxDecoderMemory;
  jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(&cinfo, TRUE);
  if (TooLarge(cinfo)) {
    dec.Fail("the picture is too large");
    return false;
  }
  if (cinfo.jpeg_color_space == JCS_GRAYSCALE)
    cinfo.out_color_space = JCS_GRAYSCALE;
  else if (cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK)
    cinfo.out_color_space = JCS_CMYK;
  else
    cinfo.out_color_space = JCS_EXT_BGRX;
  jpeg_start_decompress(&cinfo);
  image.SetSize(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height));
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = image.ScanLine(static_cast<int>(cinfo.output_scanline));
    if (jpeg_read_scanlines(&cinfo, &row, 1) != 1) {
      dec.Fail("the decoder stopped early");
      return false;
    }
    ToBgrx(row, image.Width(), cinfo.out_color_space, cinfo.saw_Adobe_marker);
  }
  jpeg_finish_decompress(&cinfo);
  return true;
}

} // namespace

std::optional<TPictureSize> JpegSize(const uint8_t* head, size_t size) {
  TJpegDecoder dec;
  if (size == 0 || !ReadSize(dec, head, size))
    return std::nullopt;
  if (TooLarge(dec.cinfo))
    throw EImageError("jpeg: the picture is too large");
  return TPictureSize{dec.cinfo.image_width, dec.cinfo.image_height};
}

TWImage ReadJpeg(const uint8_t* data, size_t size) {
  if (size == 0)
    throw EImageError("jpeg: no data");
  TWImage image;
  TJpegDecoder dec;
  if (!Decode(dec, data, size, image))
    throw EImageError(std::string("jpeg: ") + dec.err.message);
  return image;
}

TWImage ReadJpegFile(const std::string& path) {
  const std::vector<uint8_t> bytes = ReadFileBytes(path);
  try {
    TWImage image = ReadJpeg(bytes.data(), bytes.size());
    image.SetFileName(path);
    return image;
  } catch (const EImageError& e) {
    throw EImageError(std::string(e.what()) + " (" + path + ")");
  }
}
