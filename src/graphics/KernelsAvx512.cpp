// The kernels' AVX-512 rows (F, BW, DQ, VL): sixteen pixels per step, chosen at run time where the
// processor has them.
#include "graphics/Kernels.h"

#if defined(__x86_64__)
#include <immintrin.h>

#define QK_TARGET __attribute__((target("avx512f,avx512bw,avx512dq,avx512vl")))

namespace {

struct Avx512 {
  using V = __m512i;
  static constexpr int Pixels = 16;
  static constexpr __mmask16 kAll = 0xFFFF;
  QK_TARGET static V Load(const uint8_t* p) { return _mm512_loadu_si512(p); }
  QK_TARGET static void Store(uint8_t* p, V v) { _mm512_storeu_si512(p, v); }
  QK_TARGET static V Zero() { return _mm512_setzero_si512(); }
  QK_TARGET static V Splat16(uint32_t v) { return _mm512_set1_epi16(static_cast<short>(v)); }
  QK_TARGET static V Splat32(uint32_t v) { return _mm512_set1_epi32(static_cast<int>(v)); }
  QK_TARGET static V And(V a, V b) { return _mm512_and_si512(a, b); }
  QK_TARGET static V AndNot(V a, V b) { return _mm512_andnot_si512(a, b); }
  QK_TARGET static V Or(V a, V b) { return _mm512_or_si512(a, b); }
  QK_TARGET static V Xor(V a, V b) { return _mm512_xor_si512(a, b); }
  QK_TARGET static V Add8(V a, V b) { return _mm512_add_epi8(a, b); }
  QK_TARGET static V Add16(V a, V b) { return _mm512_add_epi16(a, b); }
  QK_TARGET static V Sub16(V a, V b) { return _mm512_sub_epi16(a, b); }
  QK_TARGET static V Sub32(V a, V b) { return _mm512_sub_epi32(a, b); }
  QK_TARGET static V AddSat16(V a, V b) { return _mm512_adds_epu16(a, b); }
  QK_TARGET static V SubSat16(V a, V b) { return _mm512_subs_epu16(a, b); }
  QK_TARGET static V Min16(V a, V b) { return _mm512_min_epi16(a, b); }
  QK_TARGET static V Mul16(V a, V b) { return _mm512_mullo_epi16(a, b); }
  QK_TARGET static V Shr16(V a, int n) { return _mm512_srli_epi16(a, static_cast<unsigned>(n)); }
  QK_TARGET static V Shl16(V a, int n) { return _mm512_slli_epi16(a, static_cast<unsigned>(n)); }
  // The masked forms, all lanes on: GCC 12 takes the unmasked ones' undefined fill for an
  // uninitialised value.
  QK_TARGET static V Shr32(V a, int n) {
    return _mm512_maskz_srli_epi32(kAll, a, static_cast<unsigned>(n));
  }
  QK_TARGET static V Shl32(V a, int n) {
    return _mm512_maskz_slli_epi32(kAll, a, static_cast<unsigned>(n));
  }
  // Comparisons give whole-pixel masks as vectors, as the narrower paths do.
  QK_TARGET static V Eq32(V a, V b) { return _mm512_movm_epi32(_mm512_cmpeq_epi32_mask(a, b)); }
  QK_TARGET static V SubSat8(V a, V b) { return _mm512_subs_epu8(a, b); }
  QK_TARGET static V Splat8(uint8_t v) { return _mm512_set1_epi8(static_cast<char>(v)); }
  QK_TARGET static bool AllOnes(V v) { return _mm512_movepi8_mask(v) == ~__mmask64{0}; }
  // mask ? a : b, bit by bit.
  QK_TARGET static V Select(V mask, V a, V b) {
    return _mm512_ternarylogic_epi32(mask, a, b, 0xCA);
  }
  // Each pixel's fourth byte in both of its 16-bit lanes.
  QK_TARGET static V FourthBytes16(V v) {
    const V t = Shr32(v, 24);
    return _mm512_or_si512(t, Shl32(t, 16));
  }
  // ScrollTrans's source weight of sixteen mask bytes, saturate(255 − m + up − down), each in
  // both 16-bit lanes of its pixel.
  QK_TARGET static V MaskSourceWeights(const uint8_t* m, uint8_t up, uint8_t down) {
    // 255 − m as a subtraction: GCC turns a complement into a ternary-logic instruction that
    // waits on the register it overwrites, which chains every step to the one before.
    __m128i w =
        _mm_subs_epu8(_mm_set1_epi8(-1), _mm_loadu_si128(reinterpret_cast<const __m128i*>(m)));
    w = _mm_subs_epu8(_mm_adds_epu8(w, _mm_set1_epi8(static_cast<char>(up))),
                      _mm_set1_epi8(static_cast<char>(down)));
    const V words = _mm512_maskz_cvtepu8_epi32(kAll, w);
    return _mm512_or_si512(words, Shl32(words, 16));
  }
};

} // namespace

#include "graphics/KernelsVector.h"

const TRowKernelTable* Avx512RowKernels() { return &VectorTable<Avx512>; }
TRunBlend Avx512RunBlend() { return {AlphaChStepsRow<Avx512>, Avx512::Pixels}; }

#else

const TRowKernelTable* Avx512RowKernels() { return nullptr; }
TRunBlend Avx512RunBlend() { return {}; }

#endif
