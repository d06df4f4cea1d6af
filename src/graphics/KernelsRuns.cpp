// AlphaCh by the source's runs: opaque runs are copied, clear ones skipped, and only the partly
// transparent pixels between are blended, in whole vector steps.
#include <algorithm>
#include <cstring>

#include "graphics/AlphaRuns.h"
#include "graphics/Kernels.h"
#include "graphics/WImage.h"

namespace {
using TRun = TAlphaRuns::TRun;

// Blends the partly transparent columns [a, b) in whole steps. The steps reach over the clear or
// opaque run beside them, whose pixels a step draws just as that run does, but never into the
// next partly transparent run (blended twice it would change). [low, high) is what they may
// cover: the neighbouring runs, cut to the drawn columns.
void BlendRun(const TRunBlend& blend, const uint8_t* s, uint8_t* d, int a, int b, int low,
              int high) {
  const int n = (b - a + blend.pixels - 1) / blend.pixels * blend.pixels;
  const int start = a + n <= high ? a : b - n >= low ? b - n : -1;
  if (blend.steps != nullptr && start >= 0)
    blend.steps(s + 4 * start, d + 4 * start, nullptr, n, 0, 0);
  else
    blend.row(s + 4 * a, d + 4 * a, nullptr, b - a, 0, 0);
}

// One row: s and d point at the first drawn column, which is source column `from`.
void DrawRunRow(const TRunBlend& blend, const TRun* first, const TRun* end, const uint8_t* s,
                uint8_t* d, int from, int n) {
  const TRun* run = first;
  // The runs of a row are few: a walk to the first one that reaches the columns costs little.
  while (run != end && run->start + run->length <= from)
    ++run;
  for (; run != end && run->start < from + n; ++run) {
    const int a = std::max(run->start, from) - from;
    const int b = std::min(run->start + run->length, from + n) - from;
    if (run->kind == TAlphaRuns::TKind::Opaque) {
      std::memcpy(d + 4 * a, s + 4 * a, 4 * static_cast<size_t>(b - a));
    } else if (run->kind == TAlphaRuns::TKind::Partial) {
      const int low = run == first ? 0 : std::max(run[-1].start - from, 0);
      const int high = run + 1 == end ? n : std::min(run[1].start + run[1].length - from, n);
      BlendRun(blend, s, d, a, b, low, high);
    }
  }
}
} // namespace

void DrawAlphaRuns(const TRunBlend& blend, const TAlphaRuns& runs, const TWImage& src,
                   int SorceLeft, int SourceTop, int Width, int Height, int Left, int Top,
                   TWImage& imag2) {
  for (int h = 0; h < Height; ++h) {
    const int y = SourceTop + h;
    DrawRunRow(blend, runs.RowBegin(y), runs.RowEnd(y), src.ScanLine(y) + 4 * SorceLeft,
               imag2.ScanLine(Top + h) + 4 * Left, SorceLeft, Width);
  }
}
