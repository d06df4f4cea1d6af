/*
 * Brings a shown picture up to date by finding, row by row, the span between the first and last
 * differing word and copying only that span with the fourth byte forced to 0xFF. Comparisons force
 * the same byte on the input first, so a difference in that byte of the input alone doesn't count
 * as a change. The row functions come from a table chosen by kernel path.
 */
#include "graphics/FrameDiff.h"

#include "graphics/FrameDiffRows.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr uint32_t kOpaque = 0xFF000000;

#if defined(__SSE2__)
__m128i Load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

// Whether the 16 words at in, made opaque, all equal those at out.
bool Same16(const uint32_t* in, const uint32_t* out) {
  const __m128i o = _mm_set1_epi32(static_cast<int>(kOpaque));
  __m128i diff = _mm_setzero_si128();
  // Differing bits pile up in one vector, so a single test after the loop decides for all 16
  // words.
  for (int k = 0; k < 16; k += 4)
    diff = _mm_or_si128(diff, _mm_xor_si128(_mm_or_si128(Load(in + k), o), Load(out + k)));
  return _mm_movemask_epi8(_mm_cmpeq_epi32(diff, _mm_setzero_si128())) == 0xFFFF;
}
#else
bool Same16(const uint32_t* in, const uint32_t* out) {
  uint32_t diff = 0;
  for (int k = 0; k < 16; ++k)
    diff |= (in[k] | kOpaque) ^ out[k];
  return diff == 0;
}
#endif

int FirstChange(const uint32_t* in, const uint32_t* out, int from, int n) {
  int i = from;
  // Stops at the first block holding a change or when fewer than 16 words remain; the word loop
  // then pins down the index.
  while (i + 16 <= n && Same16(in + i, out + i))
    i += 16;
  for (; i < n; ++i)
    if ((in[i] | kOpaque) != out[i])
      return i;
  return n;
}

// i is an exclusive end moving left. With from = 3 and n = 40 it tests words 24 to 39, then 8 to
// 23, then 7 down to 3 singly.
int LastChange(const uint32_t* in, const uint32_t* out, int from, int n) {
  int i = n;
  while (i - 16 >= from && Same16(in + i - 16, out + i - 16))
    i -= 16;
  for (; i > from; --i)
    if ((in[i - 1] | kOpaque) != out[i - 1])
      return i;
  return from;
}

void CopyRow(const uint32_t* in, uint32_t* out, int n) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i o = _mm_set1_epi32(static_cast<int>(kOpaque));
  for (; i + 4 <= n; i += 4)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_or_si128(Load(in + i), o));
#endif
  for (; i < n; ++i)
    out[i] = in[i] | kOpaque;
}

constexpr TDiffRows kSse2Rows{FirstChange, LastChange, CopyRow};

// The AVX-512 table exists in any x86-64 build, so the processor must be checked before it is
// used. The other paths, Scalar included, share one set.
const TDiffRows& DiffRows(KernelPath path) {
  if (path == KernelPath::Avx512 && KernelPathSupported(path) && Avx512DiffRows())
    return *Avx512DiffRows();
  return kSse2Rows;
}

} // namespace

void CopyOpaqueRow(const uint32_t* in, uint32_t* out, int n) {
  DiffRows(BestKernelPath()).copy(in, out, n);
}

TSpanRect CopyChangedOpaque(const TPixels32& in, const TPixels32& out, KernelPath path) {
  const TDiffRows& rows = DiffRows(path);
  const int w = std::min(in.width, out.width), h = std::min(in.height, out.height);
  TSpanRect changed{w, -1, 0, -1};
  for (int y = 0; y < h; ++y) {
    const uint32_t* s = in.Row(y);
    uint32_t* d = out.Row(y);
    const int first = rows.first(s, d, 0, w);
    if (first == w)
      continue;
    // The row is known to differ at first, so the search can stop there and last is at least first
    // + 1.
    const int last = rows.last(s, d, first, w);
    rows.copy(s + first, d + first, last - first);
    changed.left = std::min(changed.left, first);
    changed.right = std::max(changed.right, last);
    // A negative top marks that no row has changed yet; it is set once, while bottom follows the
    // latest changed row.
    if (changed.top < 0)
      changed.top = y;
    changed.bottom = y + 1;
  }
  return changed.top < 0 ? TSpanRect{} : changed;
}
