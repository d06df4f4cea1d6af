#pragma once
// TWImage: the program's own bitmap — 32-bit BGRX or 8-bit pixels, row 0 at the top — with the
// script's image number and file name. The blend kernels are its methods (WImageKernels.cpp, rows
// in Kernels*.cpp); the platform-style draws are in WImageBlit.cpp.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "graphics/AlphaRuns.h"

enum class TPixelFormat { pf8bit, pf32bit };

/// Allocates pictures of some size on cache-line bounds: their rows of whole cache lines then start
/// on one, and a 64-byte vector store never straddles two lines. Small ones, which would gain
/// nothing, are allocated as usual (deallocate is told the same size, so it knows which).
template <class T> struct TCacheLineAllocator {
  using value_type = T;
  static constexpr std::align_val_t kAlign{64};
  static constexpr size_t kAlignFrom = 4096; // bytes
  TCacheLineAllocator() = default;
  template <class U> TCacheLineAllocator(const TCacheLineAllocator<U>&) {}
  T* allocate(size_t n) {
    if (n * sizeof(T) < kAlignFrom)
      return static_cast<T*>(::operator new(n * sizeof(T)));
    return static_cast<T*>(::operator new(n * sizeof(T), kAlign));
  }
  void deallocate(T* p, size_t n) {
    if (n * sizeof(T) < kAlignFrom)
      ::operator delete(p);
    else
      ::operator delete(p, kAlign);
  }
  friend bool operator==(const TCacheLineAllocator&, const TCacheLineAllocator&) { return true; }
};
using TPixelBytes = std::vector<uint8_t, TCacheLineAllocator<uint8_t>>;

/// A colour as the scripts give it: lowest byte red, then green, then blue.
using TColor = uint32_t;
constexpr TColor KeyColor = 6250335; // grey RGB(95, 95, 95)
/// The largest picture made or read (256 MiB at 32 bits): far beyond any game screen, and small
/// enough that a damaged file cannot make us claim all memory.
constexpr int64_t kMaxPicturePixels = int64_t{1} << 26;

class TWImage {
public:
  TWImage() = default;
  TWImage(int width, int height, TPixelFormat format = TPixelFormat::pf32bit);

  int32_t ID = 0;
  std::string FFileName;
  const std::string& FileName() const { return FFileName; }
  void SetFileName(const std::string& Value) { FFileName = Value; }

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ <= 0 || height_ <= 0; }
  TPixelFormat PixelFormat() const { return format_; }
  int BytesPerPixel() const { return format_ == TPixelFormat::pf32bit ? 4 : 1; }
  int Stride() const { return width_ * BytesPerPixel(); }

  /// New size; the pixels become zero.
  void SetSize(int width, int height);
  /// Converts the pixels: to 32 bits with a fourth byte of 0, or to 8 bits as grey level.
  void SetPixelFormat(TPixelFormat format);

  // Writable pixels may change: the alpha runs found for them go.
  uint8_t* ScanLine(int y) {
    Touch();
    return pixels_.data() + static_cast<size_t>(y) * Stride();
  }
  const uint8_t* ScanLine(int y) const {
    return pixels_.data() + static_cast<size_t>(y) * Stride();
  }
  uint8_t* Bits() {
    Touch();
    return pixels_.data();
  }
  const uint8_t* Bits() const { return pixels_.data(); }

  /// Solid fill with a colour (fourth byte 0); an 8-bit picture takes the colour's grey level.
  void Fill(TColor color);
  /// Fills the rectangle [x1, x2) × [y1, y2), clipped to the picture.
  void FillRect(int x1, int y1, int x2, int y2, TColor color);

  /// The bitmap's own transparency, used where the picture is drawn by the stretching draw.
  bool Transparent = false;
  /// Fixed transparent colour, or automatic (the colour of the bottom-left pixel).
  bool TransparentFixed = false;
  TColor TransparentColor = 0;
  /// The colour the stretching draw leaves out: fixed, else the bottom-left pixel's.
  TColor EffectiveTransparentColor() const;

  // Blend kernels. This image is the source, imag2 the destination; positions and sizes are whole
  // pixels; every kernel clips first and draws nothing when nothing is left.
  bool Clipping(const TWImage& imag2, int& SorceLeft, int& SourceTop, int& Width, int& Height,
                int& Left, int& Top) const;
  void ScrollAlphaMMX(uint32_t dwAlpha, int SorceLeft, int SourceTop, int Width, int Height,
                      int Left, int Top, TWImage& imag2) const;
  void ScrollAddMMX(uint32_t dwAlpha, int SorceLeft, int SourceTop, int Width, int Height, int Left,
                    int Top, TWImage& imag2) const;
  void ScrollSubMMX(uint32_t dwAlpha, int SorceLeft, int SourceTop, int Width, int Height, int Left,
                    int Top, TWImage& imag2) const;
  void ScrollDark(uint32_t dwAlpha, int SorceLeft, int SourceTop, int Width, int Height, int Left,
                  int Top, TWImage& imag2) const;
  void ScrollTransMMX(uint32_t dwAlpha, int SorceLeft, int SourceTop, int Width, int Height,
                      int Left, int Top, TWImage& imag2, TWImage& AlphaBMP) const;
  void ColorKeyDraw(int SorceLeft, int SourceTop, int Width, int Height, int Left, int Top,
                    TWImage& imag2) const;
  void ColorKeyAlphaMMX(uint32_t dwAlpha, int SorceLeft, int SourceTop, int Width, int Height,
                        int Left, int Top, TWImage& imag2) const;
  void ColorKeyAddMMX(uint32_t dwAlpha, int SorceLeft, int SourceTop, int Width, int Height,
                      int Left, int Top, TWImage& imag2) const;
  void ColorKeySubMMX(uint32_t dwAlpha, int SorceLeft, int SourceTop, int Width, int Height,
                      int Left, int Top, TWImage& imag2) const;
  void ColorKeyDark(uint32_t dwAlpha, int SorceLeft, int SourceTop, int Width, int Height, int Left,
                    int Top, TWImage& imag2) const;
  void AlphaChMMX(int SorceLeft, int SourceTop, int Width, int Height, int Left, int Top,
                  TWImage& imag2) const;
  void AlphaChAlphaMMX(uint32_t dwAlpha, int SorceLeft, int SourceTop, int Width, int Height,
                       int Left, int Top, TWImage& imag2) const;

  /// The platform's block copy: pixels unchanged; only what lies inside both pictures is copied
  /// (no sliding back). Correct when source and destination are the same picture and overlap.
  void BlockCopy(int SorceLeft, int SourceTop, int Width, int Height, int Left, int Top,
                 TWImage& imag2) const;
  /// The platform's stretching draw of the whole picture into [x1, x2) × [y1, y2) of dst,
  /// nearest-neighbour; when Transparent, pixels of EffectiveTransparentColor() are left out.
  void StretchDraw(TWImage& dst, int x1, int y1, int x2, int y2) const;
  /// Draws the whole picture at (x, y) of dst, leaving out pixels whose colour is key.
  void DrawTransparent(TWImage& dst, int x, int y, TColor key) const;

  /// Pixel at (x, y) as a TColor (32-bit pictures); 0 outside.
  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor color);

  /// Works out the runs of clear, opaque and partly transparent pixels of every row, for the
  /// alpha-channel kernel; kept until the pixels are next reached for writing.
  void FindAlphaRuns();
  /// The runs, or null when none were found or the pixels changed since.
  const std::shared_ptr<const TAlphaRuns>& AlphaRuns() const { return runs_; }

private:
  void Touch() {
    if (runs_)
      runs_.reset();
  }
  std::shared_ptr<const TAlphaRuns> runs_; // shared by copies, which have the same pixels
  int width_ = 0;
  int height_ = 0;
  TPixelFormat format_ = TPixelFormat::pf32bit;
  TPixelBytes pixels_;
};
