// The kernels' SSE2 rows: four pixels per step, for every x86-64 processor.
#include "graphics/Kernels.h"

#if defined(__x86_64__) || defined(__SSE2__)
#include <emmintrin.h>

#define QK_TARGET

namespace {

// Supplies the four-pixel SSE2 operations from which the row templates in KernelsVector.h are
// built, then hands out the finished rows. A template loads source and destination vectors, works
// bytes in 16-bit lanes through these wrappers and stores the result; pixels short of a full
// vector go to the scalar rows. The trait holds no state and must be defined before that header is
// included. Without SSE2 the getters return empty results, so callers take the scalar path.
struct Sse2 {
  using V = __m128i;
  static constexpr int Pixels = 4;
  static V Load(const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const V*>(p)); }
  static void Store(uint8_t* p, V v) { _mm_storeu_si128(reinterpret_cast<V*>(p), v); }
  static V Zero() { return _mm_setzero_si128(); }
  static V Splat16(uint32_t v) { return _mm_set1_epi16(static_cast<short>(v)); }
  static V Splat32(uint32_t v) { return _mm_set1_epi32(static_cast<int>(v)); }
  static V And(V a, V b) { return _mm_and_si128(a, b); }
  // The first operand is the one inverted: (~a) & b, so swapping the arguments changes the result.
  static V AndNot(V a, V b) { return _mm_andnot_si128(a, b); }
  static V Or(V a, V b) { return _mm_or_si128(a, b); }
  static V Xor(V a, V b) { return _mm_xor_si128(a, b); }
  static V Add8(V a, V b) { return _mm_add_epi8(a, b); }
  static V Add16(V a, V b) { return _mm_add_epi16(a, b); }
  static V Sub16(V a, V b) { return _mm_sub_epi16(a, b); }
  static V Sub32(V a, V b) { return _mm_sub_epi32(a, b); }
  static V AddSat16(V a, V b) { return _mm_adds_epu16(a, b); }
  static V SubSat16(V a, V b) { return _mm_subs_epu16(a, b); }
  static V Min16(V a, V b) { return _mm_min_epi16(a, b); }
  static V Mul16(V a, V b) { return _mm_mullo_epi16(a, b); }
  static V Shr16(V a, int n) { return _mm_srli_epi16(a, n); }
  static V Shl16(V a, int n) { return _mm_slli_epi16(a, n); }
  static V Shr32(V a, int n) { return _mm_srli_epi32(a, n); }
  static V Shl32(V a, int n) { return _mm_slli_epi32(a, n); }
  static V Eq32(V a, V b) { return _mm_cmpeq_epi32(a, b); }
  static V SubSat8(V a, V b) { return _mm_subs_epu8(a, b); }
  static V Splat8(uint8_t v) { return _mm_set1_epi8(static_cast<char>(v)); }
  static bool AllOnes(V v) { return _mm_movemask_epi8(v) == 0xFFFF; }
  static V Select(V mask, V a, V b) {
    // Bits are chosen one by one, so a mask may cover part of a pixel, as ColorKeyDarkRow's
    // 0x00FFFFFF does to keep the fourth byte.
    return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
  }
  // Each pixel's fourth byte in both of its 16-bit lanes.
  static V FourthBytes16(V v) {
    const V t = _mm_srli_epi32(v, 24);
    return _mm_or_si128(t, _mm_slli_epi32(t, 16));
  }
  // ScrollTrans's source weight of four mask bytes, saturate(255 − m + up − down), each in both
  // 16-bit lanes of its pixel.
  static V MaskSourceWeights(const uint8_t* m, uint8_t up, uint8_t down) {
    int32_t four;
    __builtin_memcpy(&four, m, 4);
    V w = _mm_xor_si128(_mm_cvtsi32_si128(four), _mm_set1_epi8(-1));
    // Adding before subtracting is harmless because ScrollTransRow leaves up or down at zero. With
    // m = 100, up = 0 and down = 56 the weight is 155 − 56 = 99.
    w = _mm_subs_epu8(_mm_adds_epu8(w, _mm_set1_epi8(static_cast<char>(up))),
                      _mm_set1_epi8(static_cast<char>(down)));
    const V words = _mm_unpacklo_epi8(w, _mm_setzero_si128());
    return _mm_unpacklo_epi16(words, words);
  }
};

} // namespace

#include "graphics/KernelsVector.h"

const TRowKernelTable* Sse2RowKernels() { return &VectorTable<Sse2>; }
// The row member is left for RunKernel to set; BlendRun needs it where whole steps do not fit.
TRunBlend Sse2RunBlend() { return {AlphaChStepsRow<Sse2>, Sse2::Pixels}; }

#else

const TRowKernelTable* Sse2RowKernels() { return nullptr; }
TRunBlend Sse2RunBlend() { return {}; }

#endif
