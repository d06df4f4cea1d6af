#pragma once
// The vector form of every kernel's row, written once over an instruction-set trait I and
// compiled by KernelsSse2.cpp and KernelsAvx2.cpp. Include only from those two files, after
// defining QK_TARGET (the target attribute of the including file) and the trait.
//
// Bytes are worked in 16-bit lanes without unpacking: the even bytes of a lane sit in its low
// half (s & 0x00FF), the odd bytes in its high half (s >> 8); a formula's 16-bit result divided
// by 256 lands in the low byte for the even half and is masked to the high byte for the odd half.
// Products and sums wrap modulo 65536 exactly as the 16-bit rules say. The last Width % lanes
// pixels of a row go to the scalar reference.

#include <cstring>

#include "graphics/Kernels.h"

namespace {

template <class I> QK_TARGET inline typename I::V Even(typename I::V v) {
  return I::And(v, I::Splat16(0x00FF));
}
template <class I> QK_TARGET inline typename I::V Odd(typename I::V v) { return I::Shr16(v, 8); }
// Joins a formula's results for the even bytes (value in 16 bits) and the odd bytes.
template <class I> QK_TARGET inline typename I::V Join(typename I::V even, typename I::V odd) {
  return I::Or(I::Shr16(even, 8), I::And(odd, I::Splat16(0xFF00)));
}

// (s × ws + d × (W − ws)) div 256 per byte, for a weight total W of 256 or 255, with ws a 16-bit
// weight per lane. It is formed as d × W + (s − d) × ws, which is the same value modulo 65536
// and costs one product per lane instead of two.
template <class I, int Total>
QK_TARGET inline typename I::V Blend(typename I::V s, typename I::V d, typename I::V ws) {
  static_assert(Total == 256 || Total == 255);
  const auto se = Even<I>(s), de = Even<I>(d), so = Odd<I>(s), dO = Odd<I>(d);
  auto baseEven = I::Shl16(d, 8), baseOdd = I::And(d, I::Splat16(0xFF00));
  if constexpr (Total == 255) {
    baseEven = I::Sub16(baseEven, de);
    baseOdd = I::Sub16(baseOdd, dO);
  }
  const auto even = I::Add16(I::Mul16(I::Sub16(se, de), ws), baseEven);
  const auto odd = I::Add16(I::Mul16(I::Sub16(so, dO), ws), baseOdd);
  return Join<I>(even, odd);
}

// All ones in the pixels whose blue, green and red equal the key.
template <class I> QK_TARGET inline typename I::V KeyMask(typename I::V s, typename I::V key) {
  return I::Eq32(I::And(s, I::Splat32(0x00FFFFFF)), key);
}

// mask ? a : b, for masks of whole pixels.
template <class I>
QK_TARGET inline typename I::V Select(typename I::V mask, typename I::V a, typename I::V b) {
  return I::Select(mask, a, b);
}

// A per-pixel value held in the low 16 bits of each 32-bit pixel, copied to both of its lanes.
template <class I> QK_TARGET inline typename I::V PixelWeight(typename I::V low) {
  return I::Or(low, I::Shl32(low, 16));
}

template <class I>
QK_TARGET inline void Tail(KernelId id, const uint8_t* s, uint8_t* d, const uint8_t* m, int x,
                           int n, uint32_t a, uint32_t key) {
  if (x < n)
    ScalarRowKernels()[static_cast<int>(id)](s + 4 * x, d + 4 * x, m ? m + x : nullptr, n - x, a,
                                             key);
}

template <class I>
QK_TARGET void ScrollAlphaRow(const uint8_t* s, uint8_t* d, const uint8_t* m, int n, uint32_t a,
                              uint32_t key) {
  constexpr int P = I::Pixels;
  int x = 0;
  if (a == 256) { // memmove: the destination may lie just before the source in the same row
    std::memmove(d, s, 4 * static_cast<size_t>(n));
    return;
  }
  if (a == 128) {
    // Floor of the mean: (s & d) + ((s ^ d) >> 1) per byte.
    const auto low7 = I::Splat16(0xFEFE);
    for (; x + P <= n; x += P) {
      const auto sv = I::Load(s + 4 * x), dv = I::Load(d + 4 * x);
      I::Store(d + 4 * x, I::Add8(I::And(sv, dv), I::Shr16(I::And(I::Xor(sv, dv), low7), 1)));
    }
  } else {
    const auto wa = I::Splat16(a);
    for (; x + P <= n; x += P)
      I::Store(d + 4 * x, Blend<I, 256>(I::Load(s + 4 * x), I::Load(d + 4 * x), wa));
  }
  Tail<I>(KernelId::ScrollAlpha, s, d, m, x, n, a, key);
}

template <class I>
QK_TARGET inline typename I::V AddPixels(typename I::V sv, typename I::V dv, typename I::V wa) {
  // d × 256 is the even byte shifted up, or the odd byte masked in place.
  const auto even = I::AddSat16(I::Mul16(Even<I>(sv), wa), I::Shl16(dv, 8));
  const auto odd = I::AddSat16(I::Mul16(Odd<I>(sv), wa), I::And(dv, I::Splat16(0xFF00)));
  return Join<I>(even, odd);
}

template <class I>
QK_TARGET inline typename I::V SubPixels(typename I::V sv, typename I::V dv, typename I::V wa) {
  const auto even = I::SubSat16(I::Mul16(Even<I>(sv), wa), I::Shl16(dv, 8));
  const auto odd = I::SubSat16(I::Mul16(Odd<I>(sv), wa), I::And(dv, I::Splat16(0xFF00)));
  return Join<I>(even, odd);
}

template <class I> QK_TARGET inline typename I::V DarkPixels(typename I::V sv, typename I::V wb) {
  return Join<I>(I::Mul16(Even<I>(sv), wb), I::Mul16(Odd<I>(sv), wb));
}

template <class I>
QK_TARGET void ScrollAddRow(const uint8_t* s, uint8_t* d, const uint8_t* m, int n, uint32_t a,
                            uint32_t key) {
  const auto wa = I::Splat16(a);
  int x = 0;
  for (; x + I::Pixels <= n; x += I::Pixels)
    I::Store(d + 4 * x, AddPixels<I>(I::Load(s + 4 * x), I::Load(d + 4 * x), wa));
  Tail<I>(KernelId::ScrollAdd, s, d, m, x, n, a, key);
}

template <class I>
QK_TARGET void ScrollSubRow(const uint8_t* s, uint8_t* d, const uint8_t* m, int n, uint32_t a,
                            uint32_t key) {
  const auto wa = I::Splat16(a);
  int x = 0;
  for (; x + I::Pixels <= n; x += I::Pixels)
    I::Store(d + 4 * x, SubPixels<I>(I::Load(s + 4 * x), I::Load(d + 4 * x), wa));
  Tail<I>(KernelId::ScrollSub, s, d, m, x, n, a, key);
}

template <class I>
QK_TARGET void ScrollDarkRow(const uint8_t* s, uint8_t* d, const uint8_t* m, int n, uint32_t a,
                             uint32_t key) {
  const auto wb = I::Splat16(256 - a);
  int x = 0;
  for (; x + I::Pixels <= n; x += I::Pixels)
    I::Store(d + 4 * x, DarkPixels<I>(I::Load(s + 4 * x), wb));
  Tail<I>(KernelId::ScrollDark, s, d, m, x, n, a, key);
}

template <class I>
QK_TARGET void ScrollTransRow(const uint8_t* s, uint8_t* d, const uint8_t* m, int n, uint32_t a,
                              uint32_t key) {
  // With k = 2 × (128 − a) as a signed 16-bit value the source's weight is
  // 255 − min(255, m + k) for k ≥ 0 and min(255, (255 − m) − k) otherwise, that is
  // (255 − m) plus up, minus down, saturated to a byte, with down = min(k, 255) when k ≥ 0 and
  // up = min(−k, 255) when k < 0.
  const int32_t k = static_cast<int16_t>(static_cast<uint16_t>((128 - a) * 2));
  const uint8_t down = k >= 0 ? (k > 255 ? 255 : k) : 0;
  const uint8_t up = k >= 0 ? 0 : (-k > 255 ? 255 : -k);
  int x = 0;
  for (; x + I::Pixels <= n; x += I::Pixels) {
    const auto ws = I::MaskSourceWeights(m + x, up, down);
    I::Store(d + 4 * x, Blend<I, 255>(I::Load(s + 4 * x), I::Load(d + 4 * x), ws));
  }
  Tail<I>(KernelId::ScrollTrans, s, d, m, x, n, a, key);
}

template <class I>
QK_TARGET void ColorKeyDrawRow(const uint8_t* s, uint8_t* d, const uint8_t* m, int n, uint32_t a,
                               uint32_t key) {
  const auto kv = I::Splat32(key), rgb = I::Splat32(0x00FFFFFF);
  int x = 0;
  for (; x + I::Pixels <= n; x += I::Pixels) {
    const auto sv = I::Load(s + 4 * x), dv = I::Load(d + 4 * x);
    I::Store(d + 4 * x, Select<I>(KeyMask<I>(sv, kv), dv, I::And(sv, rgb)));
  }
  Tail<I>(KernelId::ColorKeyDraw, s, d, m, x, n, a, key);
}

template <class I>
QK_TARGET void ColorKeyAlphaRow(const uint8_t* s, uint8_t* d, const uint8_t* m, int n, uint32_t a,
                                uint32_t key) {
  const auto kv = I::Splat32(key), wa = I::Splat16(a);
  int x = 0;
  for (; x + I::Pixels <= n; x += I::Pixels) {
    const auto sv = I::Load(s + 4 * x), dv = I::Load(d + 4 * x);
    I::Store(d + 4 * x, Select<I>(KeyMask<I>(sv, kv), dv, Blend<I, 256>(sv, dv, wa)));
  }
  Tail<I>(KernelId::ColorKeyAlpha, s, d, m, x, n, a, key);
}

template <class I>
QK_TARGET void ColorKeyAddRow(const uint8_t* s, uint8_t* d, const uint8_t* m, int n, uint32_t a,
                              uint32_t key) {
  const auto kv = I::Splat32(key), wa = I::Splat16(a);
  int x = 0;
  for (; x + I::Pixels <= n; x += I::Pixels) {
    const auto sv = I::Load(s + 4 * x), dv = I::Load(d + 4 * x);
    I::Store(d + 4 * x, Select<I>(KeyMask<I>(sv, kv), dv, AddPixels<I>(sv, dv, wa)));
  }
  Tail<I>(KernelId::ColorKeyAdd, s, d, m, x, n, a, key);
}

template <class I>
QK_TARGET void ColorKeySubRow(const uint8_t* s, uint8_t* d, const uint8_t* m, int n, uint32_t a,
                              uint32_t key) {
  const auto kv = I::Splat32(key), wa = I::Splat16(a);
  int x = 0;
  for (; x + I::Pixels <= n; x += I::Pixels) {
    const auto sv = I::Load(s + 4 * x), dv = I::Load(d + 4 * x);
    I::Store(d + 4 * x, Select<I>(KeyMask<I>(sv, kv), dv, SubPixels<I>(sv, dv, wa)));
  }
  Tail<I>(KernelId::ColorKeySub, s, d, m, x, n, a, key);
}

template <class I>
QK_TARGET void ColorKeyDarkRow(const uint8_t* s, uint8_t* d, const uint8_t* m, int n, uint32_t a,
                               uint32_t key) {
  const auto kv = I::Splat32(key), wb = I::Splat16(256 - a), rgb = I::Splat32(0x00FFFFFF);
  int x = 0;
  for (; x + I::Pixels <= n; x += I::Pixels) {
    const auto sv = I::Load(s + 4 * x), dv = I::Load(d + 4 * x);
    const auto dark = Select<I>(rgb, DarkPixels<I>(sv, wb), dv); // fourth byte stays
    I::Store(d + 4 * x, Select<I>(KeyMask<I>(sv, kv), dv, dark));
  }
  Tail<I>(KernelId::ColorKeyDark, s, d, m, x, n, a, key);
}

// Pixels before the first destination address aligned to a whole vector (at most n), drawn by
// the scalar reference so the vector steps store without crossing cache lines.
template <class I> inline int AlignHead(const uint8_t* d, int n) {
  const auto misalign = reinterpret_cast<uintptr_t>(d) & (4 * I::Pixels - 1);
  const int head = misalign == 0 ? 0 : static_cast<int>((4 * I::Pixels - misalign) / 4);
  return head < n ? head : n;
}

// One step of AlphaCh over I::Pixels pixels of any kinds, blending every one.
template <class I> QK_TARGET inline void AlphaChBlendStep(const uint8_t* s, uint8_t* d) {
  const auto clear = I::Splat32(0xFF000000);
  const auto sv = I::Load(s), dv = I::Load(d);
  const auto tBits = I::And(sv, clear);
  const auto isClear = I::Eq32(tBits, clear), isOpaque = I::Eq32(tBits, I::Zero());
  // s × (255 − t) + d × t: the destination weighted by the transparency t.
  const auto mixed = Blend<I, 255>(dv, sv, I::FourthBytes16(sv));
  const auto out = Select<I>(isOpaque, sv, mixed);
  I::Store(d, Select<I>(isClear, dv, out));
}

// One step of AlphaCh over I::Pixels pixels. One test tells a step with any partly transparent
// pixel, which blends at once, from one of only clear and opaque pixels.
template <class I> QK_TARGET inline void AlphaChStep(const uint8_t* s, uint8_t* d) {
  const auto clear = I::Splat32(0xFF000000);
  const auto sv = I::Load(s);
  const auto tBits = I::And(sv, clear);
  const auto isClear = I::Eq32(tBits, clear), isOpaque = I::Eq32(tBits, I::Zero());
  if (I::AllOnes(I::Or(isClear, isOpaque))) {
    if (!I::AllOnes(isClear))
      I::Store(d, Select<I>(isOpaque, sv, I::Load(d)));
    return;
  }
  const auto dv = I::Load(d);
  // s × (255 − t) + d × t: the destination weighted by the transparency t.
  const auto mixed = Blend<I, 255>(dv, sv, I::FourthBytes16(sv));
  const auto out = Select<I>(isOpaque, sv, mixed);
  I::Store(d, Select<I>(isClear, dv, out));
}

// Sprites are mostly runs of fully clear pixels (the destination stays) and fully opaque ones (the
// source is copied): those skip the blend, and a clear one does not even write. Two vectors are
// tested at once, so a long run costs one branch per pair.
template <class I>
QK_TARGET void AlphaChRow(const uint8_t* s, uint8_t* d, const uint8_t* m, int n, uint32_t a,
                          uint32_t key) {
  constexpr int P = I::Pixels;
  const auto clear = I::Splat32(0xFF000000), zero = I::Zero();
  const int head = (reinterpret_cast<uintptr_t>(d) & 3) == 0 ? AlignHead<I>(d, n) : 0;
  ScalarRowKernels()[static_cast<int>(KernelId::AlphaCh)](s, d, m, head, a, key);
  int x = head;
  for (; x + 2 * P <= n; x += 2 * P) {
    const auto s0 = I::Load(s + 4 * x), s1 = I::Load(s + 4 * x + 4 * P);
    const auto t0 = I::And(s0, clear), t1 = I::And(s1, clear);
    if (I::AllOnes(I::And(I::Eq32(t0, clear), I::Eq32(t1, clear))))
      continue;
    if (I::AllOnes(I::Eq32(I::Or(t0, t1), zero))) {
      I::Store(d + 4 * x, s0);
      I::Store(d + 4 * x + 4 * P, s1);
      continue;
    }
    AlphaChStep<I>(s + 4 * x, d + 4 * x);
    AlphaChStep<I>(s + 4 * x + 4 * P, d + 4 * x + 4 * P);
  }
  for (; x + P <= n; x += P)
    AlphaChStep<I>(s + 4 * x, d + 4 * x);
  Tail<I>(KernelId::AlphaCh, s, d, m, x, n, a, key);
}

// AlphaCh over a whole number of vector steps, with no scalar head or tail: for the partly
// transparent runs of a picture, widened over the clear or opaque pixels around them (which a
// step draws as their own runs would).
template <class I>
QK_TARGET void AlphaChStepsRow(const uint8_t* s, uint8_t* d, const uint8_t*, int n, uint32_t,
                               uint32_t) {
  for (int x = 0; x < n; x += I::Pixels)
    AlphaChBlendStep<I>(s + 4 * x, d + 4 * x);
}

// Here a clear pixel gets weight 0, that is d × 255 div 256 = d − 1 (0 stays 0), and an opaque
// one the same weight wOpaque for the whole call; both runs skip the per-pixel weights.
template <class I>
QK_TARGET void AlphaChAlphaRow(const uint8_t* s, uint8_t* d, const uint8_t* m, int n, uint32_t a,
                               uint32_t key) {
  const auto a1 = I::Splat32(static_cast<uint16_t>(a + 1));
  const auto full32 = I::Splat32(255);
  const auto clear = I::Splat32(0xFF000000), zero = I::Zero(), one = I::Splat8(1);
  const uint32_t wOpaque = ((255 * (a + 1)) & 0xFFFF) >> 8;
  const auto wo = I::Splat16(wOpaque);
  int x = 0;
  for (; x + I::Pixels <= n; x += I::Pixels) {
    const auto sv = I::Load(s + 4 * x), dv = I::Load(d + 4 * x);
    const auto tBits = I::And(sv, clear);
    const auto isClear = I::Eq32(tBits, clear), isOpaque = I::Eq32(tBits, zero);
    if (I::AllOnes(I::Or(isClear, isOpaque))) {
      if (I::AllOnes(isClear)) {
        I::Store(d + 4 * x, I::SubSat8(dv, one));
        continue;
      }
      if (I::AllOnes(isOpaque)) {
        I::Store(d + 4 * x, wOpaque == 255 ? I::SubSat8(sv, one)
                            : wOpaque == 0 ? I::SubSat8(dv, one)
                                           : Blend<I, 255>(sv, dv, wo));
        continue;
      }
    }
    // w = ((255 − t) × (a + 1)) div 256 in the low lane of each pixel (the high lane stays 0).
    const auto opaque = I::Sub32(full32, I::Shr32(sv, 24));
    const auto w = PixelWeight<I>(I::Shr16(I::Mul16(opaque, a1), 8));
    I::Store(d + 4 * x, Blend<I, 255>(sv, dv, w));
  }
  Tail<I>(KernelId::AlphaChAlpha, s, d, m, x, n, a, key);
}

template <class I>
const TRowKernelTable VectorTable = {
    ScrollAlphaRow<I>, ScrollAddRow<I>,    ScrollSubRow<I>,     ScrollDarkRow<I>,
    ScrollTransRow<I>, ColorKeyDrawRow<I>, ColorKeyAlphaRow<I>, ColorKeyAddRow<I>,
    ColorKeySubRow<I>, ColorKeyDarkRow<I>, AlphaChRow<I>,       AlphaChAlphaRow<I>,
};

} // namespace
