// The scalar reference of every kernel: the formulas byte by byte, products and sums in 16 bits.
#include <cstring>

#include "graphics/Kernels.h"

namespace {

// Cuts a value to what a 16-bit lane would hold, so these rows wrap where the vector rows'
// products wrap.
uint32_t Low16(uint32_t v) { return v & 0xFFFF; }

uint32_t Load32(const uint8_t* p) {
  uint32_t v;
  // The copy allows a pixel at any address, with no alignment needed.
  std::memcpy(&v, p, 4);
  return v;
}

// The source's fourth byte is ignored but the key is not masked, so a key with a nonzero top byte
// matches no pixel.
bool IsKey(const uint8_t* s, uint32_t key) { return (Load32(s) & 0xFFFFFF) == key; }

// (s × a + d × (256 − a)) div 256 with every weight, product and the sum modulo 65536.
uint8_t AlphaByte(uint32_t s, uint32_t d, uint32_t a) {
  // For a in 0..256 nothing wraps: s = 200, d = 100, a = 64 gives 12800 + 19200 = 32000, so 125.
  const uint32_t wa = Low16(a), wb = Low16(256 - a);
  return static_cast<uint8_t>(Low16(Low16(s * wa) + Low16(d * wb)) >> 8);
}

uint8_t AddByte(uint32_t s, uint32_t d, uint32_t a) {
  // The product wraps but the sum saturates: s = 200, d = 100, a = 256 gives 51200 + 25600, held
  // at 65535, so 255.
  const uint32_t sum = Low16(s * Low16(a)) + d * 256;
  return static_cast<uint8_t>((sum > 65535 ? 65535 : sum) >> 8);
}

uint8_t SubByte(uint32_t s, uint32_t d, uint32_t a) {
  // The destination is taken from the weighted source, not the reverse, and the result stops at 0.
  // With s = 200, a = 128, d = 60 it is 25600 − 15360 = 10240, so 40.
  const int32_t diff = static_cast<int32_t>(Low16(s * Low16(a))) - static_cast<int32_t>(d * 256);
  return static_cast<uint8_t>((diff < 0 ? 0 : diff) >> 8);
}

uint8_t DarkByte(uint32_t s, uint32_t a) {
  return static_cast<uint8_t>(Low16(s * Low16(256 - a)) >> 8);
}

using TByteOp = uint8_t (*)(uint32_t s, uint32_t d, uint32_t a);

template <TByteOp Op>
void ScrollRow(const uint8_t* s, uint8_t* d, const uint8_t*, int n, uint32_t a, uint32_t) {
  for (int i = 0; i < 4 * n; ++i)
    d[i] = Op(s[i], d[i], a);
}

template <TByteOp Op>
void KeyRow(const uint8_t* s, uint8_t* d, const uint8_t*, int n, uint32_t a, uint32_t key) {
  for (int x = 0; x < n; ++x, s += 4, d += 4) {
    if (IsKey(s, key))
      continue;
    for (int c = 0; c < 4; ++c)
      d[c] = Op(s[c], d[c], a);
  }
}

void ScrollDarkRow(const uint8_t* s, uint8_t* d, const uint8_t*, int n, uint32_t a, uint32_t) {
  for (int i = 0; i < 4 * n; ++i)
    d[i] = DarkByte(s[i], a);
}

// The mask's weight of the source: k = 2 × (128 − a) as a signed 16-bit value; for k ≥ 0 the
// source gets 255 − min(255, m + k), else min(255, (255 − m) − k).
uint32_t TransSourceWeight(uint32_t m, uint32_t a) {
  // a = 100 gives k = 56, and a mask byte of 50 then gives 149; a = 200 gives k = −144, and a mask
  // byte of 200 gives 199.
  const int32_t k = static_cast<int16_t>(static_cast<uint16_t>((128 - a) * 2));
  if (k >= 0) {
    const int32_t t = m + k > 255 ? 255 : m + k;
    return 255 - t;
  }
  const int32_t u = (255 - static_cast<int32_t>(m)) - k;
  return u > 255 ? 255 : u;
}

void ScrollTransRow(const uint8_t* s, uint8_t* d, const uint8_t* m, int n, uint32_t a, uint32_t) {
  for (int x = 0; x < n; ++x, s += 4, d += 4) {
    const uint32_t ws = TransSourceWeight(m[x], a);
    // The weights total 255 but the divisor is 256, so even at full weight a source byte of 200
    // comes out as 199.
    for (int c = 0; c < 4; ++c)
      d[c] = static_cast<uint8_t>((s[c] * ws + d[c] * (255 - ws)) >> 8);
  }
}

void ColorKeyDrawRow(const uint8_t* s, uint8_t* d, const uint8_t*, int n, uint32_t, uint32_t key) {
  for (int x = 0; x < n; ++x, s += 4, d += 4) {
    if (IsKey(s, key))
      continue;
    d[0] = s[0];
    d[1] = s[1];
    d[2] = s[2];
    // A fourth byte of 0 counts as opaque in the AlphaCh rows.
    d[3] = 0;
  }
}

void ColorKeyDarkRow(const uint8_t* s, uint8_t* d, const uint8_t*, int n, uint32_t a,
                     uint32_t key) {
  for (int x = 0; x < n; ++x, s += 4, d += 4) {
    if (IsKey(s, key))
      continue;
    // Only three bytes are darkened; the destination keeps its fourth, unlike in ScrollDarkRow.
    for (int c = 0; c < 3; ++c)
      d[c] = DarkByte(s[c], a);
  }
}

void AlphaChRow(const uint8_t* s, uint8_t* d, const uint8_t*, int n, uint32_t, uint32_t) {
  for (int x = 0; x < n; ++x, s += 4, d += 4) {
    const uint32_t t = s[3];
    // The fourth byte is transparency. Both shortcuts change the result: the blend below would
    // lower each nonzero byte by one.
    if (t == 255)
      continue;
    if (t == 0) {
      std::memcpy(d, s, 4);
      continue;
    }
    for (int c = 0; c < 4; ++c)
      d[c] = static_cast<uint8_t>((s[c] * (255 - t) + d[c] * t) >> 8);
  }
}

void AlphaChAlphaRow(const uint8_t* s, uint8_t* d, const uint8_t*, int n, uint32_t a, uint32_t) {
  for (int x = 0; x < n; ++x, s += 4, d += 4) {
    // No shortcuts here: a fully clear pixel has w = 0 and still lowers nonzero destination bytes
    // by one. An opaque pixel with a = 127 gets 255 × 128 div 256 = 127.
    const uint32_t w = Low16((255 - s[3]) * Low16(a + 1)) >> 8;
    for (int c = 0; c < 4; ++c)
      d[c] = static_cast<uint8_t>((s[c] * w + d[c] * (255 - w)) >> 8);
  }
}

// The order is a contract: the vector rows pick their scalar fallback here by the number of a
// KernelId.
constexpr TRowKernelTable ScalarTable = {
    ScrollRow<AlphaByte>, ScrollRow<AddByte>, ScrollRow<SubByte>, ScrollDarkRow,
    ScrollTransRow,       ColorKeyDrawRow,    KeyRow<AlphaByte>,  KeyRow<AddByte>,
    KeyRow<SubByte>,      ColorKeyDarkRow,    AlphaChRow,         AlphaChAlphaRow,
};

} // namespace

const TRowKernelTable& ScalarRowKernels() { return ScalarTable; }
