/*
 * Measures UTF-16 text and blends it into 32-bit pictures through FreeType. The public methods
 * turn points into pixels, split the text into code points and pass each to Impl, which holds the
 * face, one FT_Size per pixel size and a cache of advances. The face has a single active size and
 * a single glyph slot, so a size must be activated before a glyph is loaded, and a glyph must be
 * drawn before the next load replaces it. Measuring and drawing take their advances from the same
 * cache, so their widths agree. Even measuring changes this shared state, and no lock guards it.
 */
#include "text/GlyphRenderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "text/FontLookup.h"

namespace {
// Outlines only: embedded bitmaps would be drawn without smoothing and at other metrics.
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP;

// Code points of a UTF-16 text; a lone surrogate becomes U+FFFD.
std::vector<char32_t> CodePoints(std::u16string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t u = text[i];
    // A high surrogate followed by a low one forms one code point: D842 DFB7 gives 10000 + (42 <<
    // 10) + 3B7 = U+20BB7.
    if (u >= 0xD800 && u < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] < 0xE000) {
      out.push_back(0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u < 0xE000) {
      // Only the lone unit is consumed, so the character after it is kept.
      out.push_back(0xFFFD);
    } else {
      out.push_back(u);
    }
  }
  return out;
}

// Scales design units to pixels, rounding halves away from zero. Division truncates toward zero,
// so negatives are mirrored first. 880 units at 20 pixels with 1000 per em: (17600 + 500) / 1000 =
// 18.
int RoundScaled(int64_t units, int pixels, int unitsPerEm) {
  const int64_t scaled = units * pixels;
  const int64_t half = unitsPerEm / 2;
  return static_cast<int>(scaled >= 0 ? (scaled + half) / unitsPerEm
                                      : -((-scaled + half) / unitsPerEm));
}

// Adding 127 rounds to nearest. Coverage 0 returns dst and 255 returns src exactly; 255 toward 0
// at coverage 128 gives 32512 / 255 = 127.
uint8_t Blend(uint8_t dst, uint8_t src, unsigned coverage) {
  return static_cast<uint8_t>((dst * (255u - coverage) + src * coverage + 127u) / 255u);
}

// Blends an 8-bit coverage bitmap into a 32-bit picture with its top-left at (left, top).
void BlendCoverage(const FT_Bitmap& bitmap, int left, int top, TColor color, TWImage& dst) {
  // TColor keeps red in its lowest byte, while the picture's pixels start with blue, hence the
  // reversed order below. The fourth byte of a pixel is left alone.
  const uint8_t r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
  const int rows = static_cast<int>(bitmap.rows), cols = static_cast<int>(bitmap.width);
  // Clips to the picture: with top = −3 the loop starts at bitmap row 3, which lands on picture
  // row 0.
  for (int y = std::max(0, -top); y < rows && top + y < dst.Height(); ++y) {
    // Rows lie `pitch` bytes apart, which may differ from the width.
    const uint8_t* src = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
    uint8_t* out = dst.ScanLine(top + y);
    for (int x = std::max(0, -left); x < cols && left + x < dst.Width(); ++x) {
      const unsigned a = src[x];
      if (a == 0)
        continue;
      uint8_t* p = out + (left + x) * 4;
      p[0] = Blend(p[0], b, a);
      p[1] = Blend(p[1], g, a);
      p[2] = Blend(p[2], r, a);
    }
  }
}
} // namespace

struct TGlyphRenderer::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::string file;
  std::string family;
  std::map<int, FT_Size> sizes; // by pixel size; freed with the face
  // 0 means no size is known to be active; callers ask only for sizes above 0, so it never matches
  // a request.
  int activeSize = 0;
  std::unordered_map<uint64_t, int> advances; // (pixel size, code point) → pixels

  // The face goes first, because FT_Done_FreeType would free it too and leave the pointer
  // dangling. The null checks matter when the TGlyphRenderer constructor throws halfway.
  ~Impl() {
    if (face != nullptr)
      FT_Done_Face(face);
    if (library != nullptr)
      FT_Done_FreeType(library);
  }

  bool Activate(int pixels) {
    if (pixels == activeSize)
      return true;
    auto it = sizes.find(pixels);
    if (it == sizes.end()) {
      FT_Size size = nullptr;
      if (FT_New_Size(face, &size) != 0)
        return false;
      // FT_Set_Pixel_Sizes acts on the face's active size, so the new size must be activated
      // before it is set.
      if (FT_Activate_Size(size) != 0 || FT_Set_Pixel_Sizes(face, 0, pixels) != 0) {
        FT_Done_Size(size);
        // The discarded size was the active one, so the next call has to activate its size again,
        // even the one used before.
        activeSize = 0;
        return false;
      }
      sizes.emplace(pixels, size);
    } else if (FT_Activate_Size(it->second) != 0) {
      return false;
    }
    activeSize = pixels;
    return true;
  }

  // Loads a glyph at the active size; its advance is cached on the way.
  bool Load(int pixels, char32_t cp) {
    if (FT_Load_Char(face, cp, kLoadFlags) != 0)
      return false;
    // Advances come in 1/64 pixel; adding 32 rounds to whole pixels: 1000 (15.625 pixels) becomes
    // 1032 >> 6 = 16.
    advances[Key(pixels, cp)] = static_cast<int>((face->glyph->advance.x + 32) >> 6);
    return true;
  }

  // On a cache miss this loads the glyph and overwrites the face's glyph slot. A failure counts as
  // 0 and is not cached, so it is tried again next time.
  int Advance(int pixels, char32_t cp) {
    auto it = advances.find(Key(pixels, cp));
    if (it != advances.end())
      return it->second;
    if (!Activate(pixels) || !Load(pixels, cp))
      return 0;
    return advances[Key(pixels, cp)];
  }

  int Ascent(int pixels) const { return RoundScaled(face->ascender, pixels, face->units_per_EM); }
  int Height(int pixels) const {
    // The descender is normally negative, so subtracting it adds the part below the baseline: 880
    // − (−120) = 1000 units.
    return RoundScaled(int64_t(face->ascender) - face->descender, pixels, face->units_per_EM);
  }

  // The pixel size fills the upper 32 bits and the code point the lower, so no two pairs share a
  // key.
  static uint64_t Key(int pixels, char32_t cp) { return (uint64_t(uint32_t(pixels)) << 32) | cp; }
};

std::unique_ptr<TGlyphRenderer> TGlyphRenderer::Create(const std::vector<std::string>& fontDirs) {
  std::optional<TFontFile> font = FindTextWindowFont(fontDirs);
#if defined(QUILLET_FONTCONFIG)
  if (!font)
    throw std::runtime_error("No font for the text windows was found. Install IPA Mincho (package "
                             "fonts-ipafont-mincho) or another font that covers Japanese.");
#else
  if (!font)
    throw std::runtime_error("No font for the text windows was found among the packed fonts. "
                             "Pack IPA Mincho or another font that covers Japanese.");
#endif
  return std::make_unique<TGlyphRenderer>(font->file, font->index);
}

TGlyphRenderer::TGlyphRenderer(const std::string& fontFile, int faceIndex)
    : impl_(std::make_unique<Impl>()) {
  if (FT_Init_FreeType(&impl_->library) != 0)
    throw std::runtime_error("FreeType could not be started.");
  if (FT_New_Face(impl_->library, fontFile.c_str(), faceIndex, &impl_->face) != 0)
    throw std::runtime_error("The font file " + fontFile + " cannot be opened.");
  // Besides refusing bitmap fonts, this keeps RoundScaled from dividing by zero.
  if (!FT_IS_SCALABLE(impl_->face) || impl_->face->units_per_EM == 0)
    throw std::runtime_error("The font file " + fontFile + " has no scalable outlines.");
  impl_->file = fontFile;
  impl_->family = impl_->face->family_name != nullptr ? impl_->face->family_name : "";
}

TGlyphRenderer::~TGlyphRenderer() = default;

// 10 points give 41 / 3 = 13 pixels, 11 give 45 / 3 = 15 and 12 give 49 / 3 = 16. The 64-bit
// product cannot overflow before the clamp.
int TGlyphRenderer::PixelSize(int32_t points) {
  if (points <= 0)
    return 0;
  // round(points × 4 / 3): the remainder thirds never make an exact half.
  const int64_t pixels = (int64_t(points) * 4 + 1) / 3;
  return static_cast<int>(std::min<int64_t>(pixels, kMaxPixelSize));
}

const std::string& TGlyphRenderer::FontFile() const { return impl_->file; }
const std::string& TGlyphRenderer::FamilyName() const { return impl_->family; }

int TGlyphRenderer::LineHeight(int32_t points) {
  const int pixels = PixelSize(points);
  return pixels > 0 ? impl_->Height(pixels) : 0;
}

// An empty text has width 0 but still the full line height. No kerning is applied.
TSize TGlyphRenderer::TextExtent(std::u16string_view text, int32_t points) {
  const int pixels = PixelSize(points);
  if (pixels <= 0)
    return {};
  int64_t width = 0;
  for (char32_t cp : CodePoints(text))
    width += impl_->Advance(pixels, cp);
  return {static_cast<int>(std::min<int64_t>(width, INT32_MAX)), impl_->Height(pixels)};
}

void TGlyphRenderer::DrawText(TWImage& dst, std::u16string_view text, int32_t points,
                              TColor color) {
  const int pixels = PixelSize(points);
  if (pixels <= 0 || dst.PixelFormat() != TPixelFormat::pf32bit || dst.Empty())
    return;
  // Glyph bitmaps are placed relative to the baseline, so it is set one ascent below the top edge.
  const int baseline = impl_->Ascent(pixels);
  int64_t pen = 0;
  for (char32_t cp : CodePoints(text)) {
    if (pen >= dst.Width())
      break;
    // A glyph that cannot be loaded leaves the pen where it is, matching the 0 that TextExtent
    // adds for it.
    if (!impl_->Activate(pixels) || !impl_->Load(pixels, cp))
      continue;
    FT_GlyphSlot slot = impl_->face->glyph;
    // A space has an empty bitmap and draws nothing, yet the pen still moves on below.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0 &&
        slot->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY)
      BlendCoverage(slot->bitmap, static_cast<int>(pen) + slot->bitmap_left,
                    baseline - slot->bitmap_top, color, dst);
    // Load has just cached this advance, so no second load takes place.
    pen += impl_->Advance(pixels, cp);
  }
}
