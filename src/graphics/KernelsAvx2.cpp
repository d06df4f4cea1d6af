// The kernels' AVX2 rows: eight pixels per step, chosen at run time where the processor has AVX2.
#include "graphics/Kernels.h"

#if defined(__x86_64__)
#include <immintrin.h>

// Lets the marked functions use AVX2 while the rest of the build targets a plainer processor.
// Calling one on a processor without AVX2 would hit an illegal instruction.
#define QK_TARGET __attribute__((target("avx2")))

namespace {

// The AVX2 vocabulary handed as a template argument to the shared row code, which is included
// after this type. Avx512 offers the same operations under the same names, so one set of rows
// serves both widths.
struct Avx2 {
  using V = __m256i;
  static constexpr int Pixels = 8;
  QK_TARGET static V Load(const uint8_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const V*>(p));
  }
  QK_TARGET static void Store(uint8_t* p, V v) { _mm256_storeu_si256(reinterpret_cast<V*>(p), v); }
  QK_TARGET static V Zero() { return _mm256_setzero_si256(); }
  QK_TARGET static V Splat16(uint32_t v) { return _mm256_set1_epi16(static_cast<short>(v)); }
  QK_TARGET static V Splat32(uint32_t v) { return _mm256_set1_epi32(static_cast<int>(v)); }
  QK_TARGET static V And(V a, V b) { return _mm256_and_si256(a, b); }
  // The complement applies to the first operand: ~a & b.
  QK_TARGET static V AndNot(V a, V b) { return _mm256_andnot_si256(a, b); }
  QK_TARGET static V Or(V a, V b) { return _mm256_or_si256(a, b); }
  QK_TARGET static V Xor(V a, V b) { return _mm256_xor_si256(a, b); }
  QK_TARGET static V Add8(V a, V b) { return _mm256_add_epi8(a, b); }
  QK_TARGET static V Add16(V a, V b) { return _mm256_add_epi16(a, b); }
  QK_TARGET static V Sub16(V a, V b) { return _mm256_sub_epi16(a, b); }
  QK_TARGET static V Sub32(V a, V b) { return _mm256_sub_epi32(a, b); }
  QK_TARGET static V AddSat16(V a, V b) { return _mm256_adds_epu16(a, b); }
  QK_TARGET static V SubSat16(V a, V b) { return _mm256_subs_epu16(a, b); }
  // Compares as signed, unlike the unsigned saturating pair above: a lane over 32767 counts as
  // negative and wins the minimum.
  QK_TARGET static V Min16(V a, V b) { return _mm256_min_epi16(a, b); }
  // Keeps the low 16 bits of each product, so a product over 65535 wraps.
  QK_TARGET static V Mul16(V a, V b) { return _mm256_mullo_epi16(a, b); }
  QK_TARGET static V Shr16(V a, int n) { return _mm256_srli_epi16(a, n); }
  QK_TARGET static V Shl16(V a, int n) { return _mm256_slli_epi16(a, n); }
  QK_TARGET static V Shr32(V a, int n) { return _mm256_srli_epi32(a, n); }
  QK_TARGET static V Shl32(V a, int n) { return _mm256_slli_epi32(a, n); }
  QK_TARGET static V Eq32(V a, V b) { return _mm256_cmpeq_epi32(a, b); }
  QK_TARGET static V SubSat8(V a, V b) { return _mm256_subs_epu8(a, b); }
  QK_TARGET static V Splat8(uint8_t v) { return _mm256_set1_epi8(static_cast<char>(v)); }
  QK_TARGET static bool AllOnes(V v) { return _mm256_movemask_epi8(v) == -1; }
  // blendv takes its second operand where a mask byte's top bit is set, hence b before a. Masks
  // should be whole bytes of 0x00 or 0xFF, as Eq32 yields.
  QK_TARGET static V Select(V mask, V a, V b) { return _mm256_blendv_epi8(b, a, mask); }
  // Each pixel's fourth byte in both of its 16-bit lanes.
  QK_TARGET static V FourthBytes16(V v) {
    // An index of -1 writes zero, and the shuffle works within each 128-bit half, so both halves
    // use the same indexes. A pixel 0xAABBCCDD becomes 0x00AA00AA.
    const V spread = _mm256_setr_epi8(3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1, 3,
                                      -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1);
    return _mm256_shuffle_epi8(v, spread);
  }
  // ScrollTrans's source weight of eight mask bytes, saturate(255 − m + up − down), each in both
  // 16-bit lanes of its pixel.
  QK_TARGET static V MaskSourceWeights(const uint8_t* m, uint8_t up, uint8_t down) {
    __m128i w =
        _mm_xor_si128(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(m)), _mm_set1_epi8(-1));
    // The sum is capped at 255 before down is taken off, so the order matters: m = 55, up = 100,
    // down = 20 gives 200, then 255, then 235.
    w = _mm_subs_epu8(_mm_adds_epu8(w, _mm_set1_epi8(static_cast<char>(up))),
                      _mm_set1_epi8(static_cast<char>(down)));
    const V spread = _mm256_setr_epi8(0, -1, 0, -1, 1, -1, 1, -1, 2, -1, 2, -1, 3, -1, 3, -1, 4, -1,
                                      4, -1, 5, -1, 5, -1, 6, -1, 6, -1, 7, -1, 7, -1);
    // The eight weights are copied into both halves first, because the shuffle can't cross halves
    // and the upper one needs weights 4 to 7.
    return _mm256_shuffle_epi8(_mm256_broadcastsi128_si256(w), spread);
  }
};

} // namespace

#include "graphics/KernelsVector.h"

const TRowKernelTable* Avx2RowKernels() { return &VectorTable<Avx2>; }
// Only steps and pixels are filled in; row keeps its null default.
TRunBlend Avx2RunBlend() { return {AlphaChStepsRow<Avx2>, Avx2::Pixels}; }

#else

const TRowKernelTable* Avx2RowKernels() { return nullptr; }
TRunBlend Avx2RunBlend() { return {}; }

#endif
