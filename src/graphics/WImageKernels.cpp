// TWImage's clipping and blend kernels; the row code lives in Kernels*.cpp.
#include <cstdint>
#include <cstdlib>

#include "graphics/Kernels.h"
#include "graphics/WImage.h"

namespace {

// Step 3 for one axis: a rectangle reaching past the source slides back inside it.
void SlideInside(int64_t srcSize, int64_t& from, int64_t& size) {
  // With a source of 100, from 80 and size 50 become from 50 and size 50; a size of 150 is first
  // cut to 100 and then starts at 0. Without that cut, from would turn negative.
  if (from + size > srcSize) {
    if (size > srcSize)
      size = srcSize;
    from = srcSize - size;
  }
}

// Step 4 for one axis: cut what lies before the destination's start; false when nothing is left.
bool CutBefore(int64_t& from, int64_t& size, int64_t& to) {
  if (to >= 0)
    return true;
  // Nothing is changed on this path, so the caller must go by the result and not by the values.
  if (-to >= size)
    return false;
  // to is negative, so subtracting it moves the source start forward: from 0, size 50, to −10
  // become from 10, size 40, to 0. from must change before to is reset.
  from -= to;
  size += to;
  to = 0;
  return true;
}

} // namespace

// Works in a fixed order: source start, size, sliding inside the source, then cutting at the
// destination's edges. Sliding has to come before the cuts. With a source 100 wide, start 80,
// width 50 and a destination 20 wide, the start slides to 50 and columns 50 to 69 remain; cutting
// first would leave columns 80 to 99. When the result is false the six values may be partly
// changed and must not be used for drawing.
bool TWImage::Clipping(const TWImage& imag2, int& SorceLeft, int& SourceTop, int& Width,
                       int& Height, int& Left, int& Top) const {
  // 64-bit arithmetic: the callers' values are not bounded, and no sum may overflow.
  int64_t sx = SorceLeft, sy = SourceTop, w = Width, h = Height, dx = Left, dy = Top;
  // A start exactly on the far edge passes this test, but its size is cut to 0 further down and
  // the last line rejects it.
  if (imag2.Width() < dx || imag2.Height() < dy)
    return false;
  // A negative source start is moved to 0 without shortening the size or shifting the destination.
  sx = sx < 0 ? 0 : sx;
  sy = sy < 0 ? 0 : sy;
  // A negative size counts by its magnitude, so −50 acts as 50. In 64 bits even the smallest int
  // has a positive counterpart.
  w = std::llabs(w);
  h = std::llabs(h);
  SlideInside(width_, sx, w);
  SlideInside(height_, sy, h);
  // When the horizontal cut leaves nothing, the vertical one is not run.
  const bool inside = CutBefore(sx, w, dx) && CutBefore(sy, h, dy);
  if (inside) {
    // Cutting at the far edge shortens the size only; the source start stays, as the pixels
    // dropped are the last ones.
    if (dx + w > imag2.Width())
      w = imag2.Width() - dx;
    if (dy + h > imag2.Height())
      h = imag2.Height() - dy;
  }
  // Every value now lies within the two pictures' sizes, so it fits back into an int.
  SorceLeft = static_cast<int>(sx);
  SourceTop = static_cast<int>(sy);
  Width = static_cast<int>(w);
  Height = static_cast<int>(h);
  Left = static_cast<int>(dx);
  Top = static_cast<int>(dy);
  // The size tests catch an empty source and a requested size of 0 as well as a start on the far
  // edge.
  return inside && w > 0 && h > 0;
}

// Like the methods below, hands the rectangle on unclipped and asks for the kernel path on every
// call. The KernelId alone tells most of these methods apart, so a wrong one would still compile.
void TWImage::ScrollAlphaMMX(uint32_t dwAlpha, int SorceLeft, int SourceTop, int Width, int Height,
                             int Left, int Top, TWImage& imag2) const {
  RunKernel(BestKernelPath(), KernelId::ScrollAlpha, *this, dwAlpha, SorceLeft, SourceTop, Width,
            Height, Left, Top, imag2);
}

void TWImage::ScrollAddMMX(uint32_t dwAlpha, int SorceLeft, int SourceTop, int Width, int Height,
                           int Left, int Top, TWImage& imag2) const {
  RunKernel(BestKernelPath(), KernelId::ScrollAdd, *this, dwAlpha, SorceLeft, SourceTop, Width,
            Height, Left, Top, imag2);
}

void TWImage::ScrollSubMMX(uint32_t dwAlpha, int SorceLeft, int SourceTop, int Width, int Height,
                           int Left, int Top, TWImage& imag2) const {
  RunKernel(BestKernelPath(), KernelId::ScrollSub, *this, dwAlpha, SorceLeft, SourceTop, Width,
            Height, Left, Top, imag2);
}

void TWImage::ScrollDark(uint32_t dwAlpha, int SorceLeft, int SourceTop, int Width, int Height,
                         int Left, int Top, TWImage& imag2) const {
  RunKernel(BestKernelPath(), KernelId::ScrollDark, *this, dwAlpha, SorceLeft, SourceTop, Width,
            Height, Left, Top, imag2);
}

// Passes the address of AlphaBMP as an extra last argument, which the other kernels here leave
// out.
void TWImage::ScrollTransMMX(uint32_t dwAlpha, int SorceLeft, int SourceTop, int Width, int Height,
                             int Left, int Top, TWImage& imag2, TWImage& AlphaBMP) const {
  RunKernel(BestKernelPath(), KernelId::ScrollTrans, *this, dwAlpha, SorceLeft, SourceTop, Width,
            Height, Left, Top, imag2, &AlphaBMP);
}

// Takes no dwAlpha and hands on 0 in its place.
void TWImage::ColorKeyDraw(int SorceLeft, int SourceTop, int Width, int Height, int Left, int Top,
                           TWImage& imag2) const {
  RunKernel(BestKernelPath(), KernelId::ColorKeyDraw, *this, 0, SorceLeft, SourceTop, Width, Height,
            Left, Top, imag2);
}

void TWImage::ColorKeyAlphaMMX(uint32_t dwAlpha, int SorceLeft, int SourceTop, int Width,
                               int Height, int Left, int Top, TWImage& imag2) const {
  RunKernel(BestKernelPath(), KernelId::ColorKeyAlpha, *this, dwAlpha, SorceLeft, SourceTop, Width,
            Height, Left, Top, imag2);
}

void TWImage::ColorKeyAddMMX(uint32_t dwAlpha, int SorceLeft, int SourceTop, int Width, int Height,
                             int Left, int Top, TWImage& imag2) const {
  RunKernel(BestKernelPath(), KernelId::ColorKeyAdd, *this, dwAlpha, SorceLeft, SourceTop, Width,
            Height, Left, Top, imag2);
}

void TWImage::ColorKeySubMMX(uint32_t dwAlpha, int SorceLeft, int SourceTop, int Width, int Height,
                             int Left, int Top, TWImage& imag2) const {
  RunKernel(BestKernelPath(), KernelId::ColorKeySub, *this, dwAlpha, SorceLeft, SourceTop, Width,
            Height, Left, Top, imag2);
}

void TWImage::ColorKeyDark(uint32_t dwAlpha, int SorceLeft, int SourceTop, int Width, int Height,
                           int Left, int Top, TWImage& imag2) const {
  RunKernel(BestKernelPath(), KernelId::ColorKeyDark, *this, dwAlpha, SorceLeft, SourceTop, Width,
            Height, Left, Top, imag2);
}

// Here too 0 stands in the alpha position; AlphaChAlphaMMX is the form that takes a dwAlpha.
void TWImage::AlphaChMMX(int SorceLeft, int SourceTop, int Width, int Height, int Left, int Top,
                         TWImage& imag2) const {
  RunKernel(BestKernelPath(), KernelId::AlphaCh, *this, 0, SorceLeft, SourceTop, Width, Height,
            Left, Top, imag2);
}

void TWImage::AlphaChAlphaMMX(uint32_t dwAlpha, int SorceLeft, int SourceTop, int Width, int Height,
                              int Left, int Top, TWImage& imag2) const {
  RunKernel(BestKernelPath(), KernelId::AlphaChAlpha, *this, dwAlpha, SorceLeft, SourceTop, Width,
            Height, Left, Top, imag2);
}
