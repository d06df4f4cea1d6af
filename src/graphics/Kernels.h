#pragma once
// The blend kernels behind TWImage's methods: one row function per kernel in a scalar reference
// and in vector code (SSE2, AVX2, AVX-512), the choice of path, and the rectangle walk they share.

#include <array>
#include <cstdint>

class TAlphaRuns;
class TWImage;

/// Which code draws the rows. Scalar is the reference the vector paths must equal byte for byte.
enum class KernelPath { Scalar, Sse2, Avx2, Avx512 };

enum class KernelId {
  ScrollAlpha,
  ScrollAdd,
  ScrollSub,
  ScrollDark,
  ScrollTrans,
  ColorKeyDraw,
  ColorKeyAlpha,
  ColorKeyAdd,
  ColorKeySub,
  ColorKeyDark,
  AlphaCh,
  AlphaChAlpha,
};
constexpr int KernelCount = 12;

/// One row: n pixels of 4 bytes from s onto d. m is the row's mask bytes (ScrollTrans only), a
/// the alpha, key the colour key as 0x00RRGGBB of the pixel's bytes (colour-key kernels only).
/// The destination may start at or before the source (each step reads before it writes); one
/// that starts a little after it in the same row is split into pieces by RunKernel.
using TRowKernel = void (*)(const uint8_t* s, uint8_t* d, const uint8_t* m, int n, uint32_t a,
                            uint32_t key);
using TRowKernelTable = std::array<TRowKernel, KernelCount>;

bool KernelPathSupported(KernelPath path);
/// The fastest path this processor supports (fixed for the life of the program).
KernelPath BestKernelPath();
/// The row functions of a path; a path the processor lacks falls back to the scalar ones.
const TRowKernelTable& RowKernels(KernelPath path);

const TRowKernelTable& ScalarRowKernels();
/// Null where the build or the processor has no such code.
const TRowKernelTable* Sse2RowKernels();
const TRowKernelTable* Avx2RowKernels();
const TRowKernelTable* Avx512RowKernels();

/// Clips, checks the pixel formats and draws one kernel with the given path's row functions,
/// rows top to bottom and pixels left to right as if one at a time. AlphaBMP is the mask of
/// ScrollTrans and ignored otherwise. Throws std::runtime_error for pictures of the wrong format
/// or a mask smaller than the clipped rectangle.
void RunKernel(KernelPath path, KernelId id, const TWImage& src, uint32_t dwAlpha, int SorceLeft,
               int SourceTop, int Width, int Height, int Left, int Top, TWImage& imag2,
               TWImage* AlphaBMP = nullptr);
/// A vector path's AlphaCh for partly transparent runs: `steps` draws a multiple of `pixels`
/// pixels with no scalar head or tail, `row` any number.
struct TRunBlend {
  TRowKernel steps = nullptr;
  int pixels = 0;
  TRowKernel row = nullptr;
};
TRunBlend Sse2RunBlend();
TRunBlend Avx2RunBlend();
TRunBlend Avx512RunBlend();
/// AlphaCh over a clipped rectangle by the source's runs; the same bytes as the row kernel.
void DrawAlphaRuns(const TRunBlend& blend, const TAlphaRuns& runs, const TWImage& src,
                   int SorceLeft, int SourceTop, int Width, int Height, int Left, int Top,
                   TWImage& imag2);
