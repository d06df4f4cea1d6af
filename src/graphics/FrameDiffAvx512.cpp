// The frame compare and convert in AVX-512: sixteen words per step, the last few under a mask, so
// no word is handled one at a time.
#include "graphics/FrameDiffRows.h"

#if defined(__x86_64__)
#include <immintrin.h>

#define QK_TARGET __attribute__((target("avx512f,avx512bw")))

namespace {
constexpr uint32_t kOpaque = 0xFF000000;

// The words of [i, i + 16) ∩ [i, n) that differ, as bits.
QK_TARGET inline __mmask16 Differ(const uint32_t* in, const uint32_t* out, int i, int n) {
  const __mmask16 lanes = n - i >= 16 ? 0xFFFF : static_cast<__mmask16>((1u << (n - i)) - 1);
  const __m512i o = _mm512_set1_epi32(static_cast<int>(kOpaque));
  const __m512i a = _mm512_or_si512(_mm512_maskz_loadu_epi32(lanes, in + i), o);
  return _mm512_mask_cmpneq_epi32_mask(lanes, a, _mm512_maskz_loadu_epi32(lanes, out + i));
}

QK_TARGET int First(const uint32_t* in, const uint32_t* out, int from, int n) {
  int i = from;
  // Four steps between tests: an unchanged row costs one branch per 64 words.
  for (; i + 64 <= n; i += 64)
    if ((Differ(in, out, i, n) | Differ(in, out, i + 16, n) | Differ(in, out, i + 32, n) |
         Differ(in, out, i + 48, n)) != 0)
      break;
  for (; i < n; i += 16)
    if (const __mmask16 d = Differ(in, out, i, n))
      return i + __builtin_ctz(d);
  return n;
}

QK_TARGET int Last(const uint32_t* in, const uint32_t* out, int from, int n) {
  for (int i = n; i > from;) {
    const int start = i - 16 > from ? i - 16 : from;
    const __mmask16 d = Differ(in, out, start, i);
    if (d != 0)
      return start + 32 - __builtin_clz(static_cast<unsigned>(d));
    i = start;
  }
  return from;
}

QK_TARGET void Copy(const uint32_t* in, uint32_t* out, int n) {
  const __m512i o = _mm512_set1_epi32(static_cast<int>(kOpaque));
  for (int i = 0; i < n; i += 16) {
    const __mmask16 lanes = n - i >= 16 ? 0xFFFF : static_cast<__mmask16>((1u << (n - i)) - 1);
    _mm512_mask_storeu_epi32(out + i, lanes,
                             _mm512_or_si512(_mm512_maskz_loadu_epi32(lanes, in + i), o));
  }
}

constexpr TDiffRows kRows{First, Last, Copy};
} // namespace

const TDiffRows* Avx512DiffRows() { return &kRows; }

#else

const TDiffRows* Avx512DiffRows() { return nullptr; }

#endif
