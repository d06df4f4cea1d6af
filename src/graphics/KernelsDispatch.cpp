// Picks the kernels' vector path and walks a clipped rectangle row by row.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "graphics/Cpu.h"
#include "graphics/Kernels.h"
#include "graphics/WImage.h"

bool KernelPathSupported(KernelPath path) {
  switch (path) {
  case KernelPath::Scalar:
    return true;
  case KernelPath::Sse2:
    return Sse2RowKernels() != nullptr;
  case KernelPath::Avx2:
    return Avx2RowKernels() != nullptr && CpuHasAvx2();
  case KernelPath::Avx512:
    return Avx512RowKernels() != nullptr && CpuHasAvx512();
  }
  return false;
}

KernelPath BestKernelPath() {
  static const KernelPath best = KernelPathSupported(KernelPath::Avx512) ? KernelPath::Avx512
                                 : KernelPathSupported(KernelPath::Avx2) ? KernelPath::Avx2
                                 : KernelPathSupported(KernelPath::Sse2) ? KernelPath::Sse2
                                                                         : KernelPath::Scalar;
  return best;
}

const TRowKernelTable& RowKernels(KernelPath path) {
  if (path == KernelPath::Avx512 && KernelPathSupported(path))
    return *Avx512RowKernels();
  if (path == KernelPath::Avx2 && KernelPathSupported(path))
    return *Avx2RowKernels();
  if (path == KernelPath::Sse2 && KernelPathSupported(path))
    return *Sse2RowKernels();
  return ScalarRowKernels();
}

namespace {

const char* KernelName(KernelId id) {
  static constexpr const char* names[KernelCount] = {
      "ScrollAlphaMMX", "ScrollAddMMX", "ScrollSubMMX",     "ScrollDark",
      "ScrollTransMMX", "ColorKeyDraw", "ColorKeyAlphaMMX", "ColorKeyAddMMX",
      "ColorKeySubMMX", "ColorKeyDark", "AlphaChMMX",       "AlphaChAlphaMMX"};
  return names[static_cast<int>(id)];
}

void Require32(const TWImage& image, KernelId id, const char* role) {
  if (image.PixelFormat() != TPixelFormat::pf32bit)
    throw std::runtime_error(std::string(KernelName(id)) + ": the " + role +
                             " picture must have 32 bits per pixel");
}

bool SkipsAtZeroAlpha(KernelId id) {
  return id == KernelId::ScrollAlpha || id == KernelId::ScrollAdd || id == KernelId::ScrollSub;
}

bool UsesKey(KernelId id) {
  switch (id) {
  case KernelId::ColorKeyDraw:
  case KernelId::ColorKeyAlpha:
  case KernelId::ColorKeyAdd:
  case KernelId::ColorKeySub:
  case KernelId::ColorKeyDark:
    return true;
  default:
    return false;
  }
}

// Blue, green and red of the source's bottom-left pixel, as the low three bytes of a word.
uint32_t KeyOf(const TWImage& src) {
  const uint8_t* p = src.ScanLine(src.Height() - 1);
  return p[0] | (p[1] << 8) | (p[2] << 16);
}

// Draws one row as if pixel by pixel. When the destination lies a little to the right of the
// source inside the same row, the pixels a vector step would read may already have been written
// by a scalar walk; cutting the row into pieces no longer than that distance keeps every piece's
// source and destination apart and gives the scalar walk's bytes.
void DrawRow(TRowKernel row, const uint8_t* s, uint8_t* d, const uint8_t* m, int n, uint32_t a,
             uint32_t key) {
  const auto from = reinterpret_cast<uintptr_t>(s), to = reinterpret_cast<uintptr_t>(d);
  if (to <= from || to >= from + 4 * static_cast<uintptr_t>(n)) {
    row(s, d, m, n, a, key);
    return;
  }
  const int step = static_cast<int>((to - from) / 4);
  for (int x = 0; x < n; x += step)
    row(s + 4 * x, d + 4 * x, m ? m + x : nullptr, std::min(step, n - x), a, key);
}

} // namespace

void RunKernel(KernelPath path, KernelId id, const TWImage& src, uint32_t dwAlpha, int SorceLeft,
               int SourceTop, int Width, int Height, int Left, int Top, TWImage& imag2,
               TWImage* AlphaBMP) {
  if (!src.Clipping(imag2, SorceLeft, SourceTop, Width, Height, Left, Top))
    return;
  if (dwAlpha == 0 && SkipsAtZeroAlpha(id))
    return;
  const uint8_t* maskRow = nullptr;
  if (id == KernelId::ScrollTrans) {
    if (!AlphaBMP)
      throw std::runtime_error("ScrollTransMMX: no mask picture");
    AlphaBMP->SetPixelFormat(TPixelFormat::pf8bit);
    if (AlphaBMP->Width() < Width || AlphaBMP->Height() < Height)
      throw std::runtime_error("ScrollTransMMX: the mask is smaller than the drawn rectangle");
  }
  Require32(src, id, "source");
  Require32(imag2, id, "destination");
  const uint32_t key = UsesKey(id) ? KeyOf(src) : 0;
  const TRowKernel row = RowKernels(path)[static_cast<int>(id)];
  // The scalar path stays the reference that the runs are checked against. A picture drawn
  // onto itself has runs that its own writes may outdate.
  if (id == KernelId::AlphaCh && path != KernelPath::Scalar && &src != &imag2)
    if (const std::shared_ptr<const TAlphaRuns> runs = src.AlphaRuns()) {
      TRunBlend blend = !KernelPathSupported(path)   ? TRunBlend{}
                        : path == KernelPath::Avx512 ? Avx512RunBlend()
                        : path == KernelPath::Avx2   ? Avx2RunBlend()
                                                     : Sse2RunBlend();
      blend.row = row;
      DrawAlphaRuns(blend, *runs, src, SorceLeft, SourceTop, Width, Height, Left, Top, imag2);
      return;
    }
  for (int h = 0; h < Height; ++h) {
    if (AlphaBMP && id == KernelId::ScrollTrans)
      maskRow = AlphaBMP->ScanLine(h);
    DrawRow(row, src.ScanLine(SourceTop + h) + 4 * SorceLeft, imag2.ScanLine(Top + h) + 4 * Left,
            maskRow, Width, dwAlpha, key);
  }
}
