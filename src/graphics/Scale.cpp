// The scaler: bilinear as a horizontal pass into two cached rows and a vertical blend of them.
#include "graphics/Scale.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "graphics/Cpu.h"

// The SSE2 paths wherever the target has SSE2 (x86-64, or WebAssembly built with -msse2), the
// AVX2 one only on x86-64, where it is chosen at run time; the scalar path everywhere else.
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

// Where output coordinate o falls in the input, in 1/256 input pixels, pixel centres matched,
// clamped to the first and last pixel.
struct TTap {
  int index;  // left (or top) input pixel
  int weight; // of the next pixel, 0..256
};

std::vector<TTap> Taps(int inSize, int outSize, int from, int to) {
  std::vector<TTap> taps(static_cast<size_t>(std::max(0, to - from)));
  const int64_t step = (int64_t{inSize} << 16) / outSize;
  for (int o = from; o < to; ++o) {
    int64_t pos = (int64_t{o} * step) + step / 2 - (1 << 15); // 16.16 of the sample point
    pos = std::clamp<int64_t>(pos, 0, (int64_t{inSize - 1}) << 16);
    int index = static_cast<int>(pos >> 16);
    int weight = static_cast<int>((pos & 0xFFFF) >> 8);
    if (index >= inSize - 1) {
      index = std::max(0, inSize - 2);
      weight = inSize > 1 ? 256 : 0;
    }
    taps[static_cast<size_t>(o - from)] = {index, weight};
  }
  return taps;
}

const uint32_t* Row(const TPixels32& p, int y) { return p.Row(y); }
uint32_t* MutableRow(const TPixels32& p, int y) { return p.Row(y); }

// a × (256 − w) + b × w, per byte, divided by 256.
uint32_t Lerp(uint32_t a, uint32_t b, int w) {
  const uint32_t rbA = a & 0x00FF00FF, gaA = (a >> 8) & 0x00FF00FF;
  const uint32_t rbB = b & 0x00FF00FF, gaB = (b >> 8) & 0x00FF00FF;
  const uint32_t rb = ((rbA * (256 - w) + rbB * w) >> 8) & 0x00FF00FF;
  const uint32_t ga = (gaA * (256 - w) + gaB * w) & 0xFF00FF00;
  return rb | ga;
}

#if defined(__SSE2__)
// a × (256 − w) + b × w divided by 256 per byte, with w a 16-bit weight per lane: formed as
// a × 256 + (b − a) × w in the even and the odd bytes' lanes (exact, as it lies in 0..65280).
inline __m128i LerpBytes(__m128i a, __m128i b, __m128i w) {
  const __m128i lowByte = _mm_set1_epi16(0x00FF);
  const __m128i ae = _mm_and_si128(a, lowByte), ao = _mm_srli_epi16(a, 8);
  const __m128i be = _mm_and_si128(b, lowByte), bo = _mm_srli_epi16(b, 8);
  const __m128i even =
      _mm_add_epi16(_mm_slli_epi16(ae, 8), _mm_mullo_epi16(_mm_sub_epi16(be, ae), w));
  const __m128i odd =
      _mm_add_epi16(_mm_slli_epi16(ao, 8), _mm_mullo_epi16(_mm_sub_epi16(bo, ao), w));
  return _mm_or_si128(_mm_srli_epi16(even, 8), _mm_andnot_si128(lowByte, odd));
}

__m128i LoadPair(const uint32_t* p) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)); }
#endif

// The weights of the taps, each in both 16-bit lanes of its pixel, for loads of four taps.
struct TTapWeights {
  std::vector<uint16_t> lanes;
  explicit TTapWeights(const std::vector<TTap>& taps) : lanes(2 * taps.size()) {
    for (size_t i = 0; i < taps.size(); ++i)
      lanes[2 * i] = lanes[2 * i + 1] = static_cast<uint16_t>(taps[i].weight);
  }
};

// One input row scaled horizontally. The taps never reach past the row's last pixel (an index at
// the end has its weight on the pixel before), so a pair load at index reads two pixels in it.
void HorizontalRow(const uint32_t* in, int inWidth, const std::vector<TTap>& taps,
                   const TTapWeights& weights, uint32_t* out) {
  const int n = static_cast<int>(taps.size());
  int i = 0;
#if defined(__SSE2__)
  if (inWidth >= 2)
    for (; i + 4 <= n; i += 4) {
      const TTap* t = &taps[static_cast<size_t>(i)];
      const __m128i q0 = LoadPair(in + t[0].index), q1 = LoadPair(in + t[1].index);
      const __m128i q2 = LoadPair(in + t[2].index), q3 = LoadPair(in + t[3].index);
      const __m128i t01 = _mm_unpacklo_epi32(q0, q1), t23 = _mm_unpacklo_epi32(q2, q3);
      const __m128i w = _mm_loadu_si128(
          reinterpret_cast<const __m128i*>(weights.lanes.data() + 2 * static_cast<size_t>(i)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                       LerpBytes(_mm_unpacklo_epi64(t01, t23), _mm_unpackhi_epi64(t01, t23), w));
    }
#else
  (void)weights;
#endif
  for (; i < n; ++i) {
    const TTap t = taps[static_cast<size_t>(i)];
    out[i] = Lerp(in[t.index], in[std::min(t.index + 1, inWidth - 1)], t.weight);
  }
}

#if defined(__x86_64__)
// The vertical blend eight pixels at a time where the processor has AVX2.
__attribute__((target("avx2"))) int VerticalAvx2(const uint32_t* top, const uint32_t* bottom, int w,
                                                 int n, uint32_t* out) {
  const __m256i wv = _mm256_set1_epi16(static_cast<short>(w)), lowByte = _mm256_set1_epi16(0x00FF);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(top + i));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bottom + i));
    const __m256i ae = _mm256_and_si256(a, lowByte), ao = _mm256_srli_epi16(a, 8);
    const __m256i be = _mm256_and_si256(b, lowByte), bo = _mm256_srli_epi16(b, 8);
    const __m256i even = _mm256_add_epi16(_mm256_slli_epi16(ae, 8),
                                          _mm256_mullo_epi16(_mm256_sub_epi16(be, ae), wv));
    const __m256i odd = _mm256_add_epi16(_mm256_slli_epi16(ao, 8),
                                         _mm256_mullo_epi16(_mm256_sub_epi16(bo, ao), wv));
    _mm256_storeu_si256(
        reinterpret_cast<__m256i*>(out + i),
        _mm256_or_si256(_mm256_srli_epi16(even, 8), _mm256_andnot_si256(lowByte, odd)));
  }
  return i;
}
#endif

void VerticalRow(const uint32_t* top, const uint32_t* bottom, int w, int n, uint32_t* out) {
  int i = 0;
#if defined(__x86_64__)
  static const bool avx2 = CpuHasAvx2();
  if (avx2)
    i = VerticalAvx2(top, bottom, w, n, out);
#endif
#if defined(__SSE2__)
  const __m128i wv = _mm_set1_epi16(static_cast<short>(w));
  for (; i + 4 <= n; i += 4)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                     LerpBytes(_mm_loadu_si128(reinterpret_cast<const __m128i*>(top + i)),
                               _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + i)), wv));
#endif
  for (; i < n; ++i)
    out[i] = Lerp(top[i], bottom[i], w);
}

void Smooth(const TPixels32& in, const TPixels32& out, TSpanRect area) {
  const std::vector<TTap> columns = Taps(in.width, out.width, area.left, area.right);
  const std::vector<TTap> rows = Taps(in.height, out.height, area.top, area.bottom);
  const TTapWeights weights(columns);
  const int n = area.right - area.left;
  // The two input rows in use, scaled horizontally; each is made once for all the output rows
  // that lie between them.
  std::vector<uint32_t> cache[2] = {std::vector<uint32_t>(n), std::vector<uint32_t>(n)};
  int cached[2] = {-1, -1};
  auto scaled = [&](int y) -> const uint32_t* {
    for (int k = 0; k < 2; ++k)
      if (cached[k] == y)
        return cache[k].data();
    const int k = cached[0] == y - 1 ? 1 : 0; // keep the row just above
    HorizontalRow(Row(in, y), in.width, columns, weights, cache[k].data());
    cached[k] = y;
    return cache[k].data();
  };
  for (int oy = area.top; oy < area.bottom; ++oy) {
    const TTap t = rows[static_cast<size_t>(oy - area.top)];
    const uint32_t* top = scaled(t.index);
    const uint32_t* bottom = scaled(std::min(t.index + 1, in.height - 1));
    VerticalRow(top, bottom, t.weight, n, MutableRow(out, oy) + area.left);
  }
}

void Nearest(const TPixels32& in, const TPixels32& out, TSpanRect area) {
  std::vector<int> columns(static_cast<size_t>(area.right - area.left));
  for (int x = area.left; x < area.right; ++x)
    columns[static_cast<size_t>(x - area.left)] =
        static_cast<int>((int64_t{2 * x + 1} * in.width) / (2 * int64_t{out.width}));
  int lastRow = -1;
  const uint32_t* lastOut = nullptr;
  for (int oy = area.top; oy < area.bottom; ++oy) {
    const int y = static_cast<int>((int64_t{2 * oy + 1} * in.height) / (2 * int64_t{out.height}));
    uint32_t* o = MutableRow(out, oy) + area.left;
    if (y == lastRow) { // the row above took the same input row
      std::memcpy(o, lastOut, columns.size() * 4);
      continue;
    }
    const uint32_t* r = Row(in, y);
    for (size_t i = 0; i < columns.size(); ++i)
      o[i] = r[columns[i]];
    lastRow = y;
    lastOut = o;
  }
}

} // namespace

TSpanRect ScaledArea(const TPixels32& in, const TPixels32& out, TSpanRect a) {
  if (a.Empty() || in.width <= 0 || in.height <= 0)
    return {};
  // Output pixel o samples input (o + ½) × in / out − ½ and its right neighbour: it depends on
  // input pixels [a, b) when its sample lies in [a − 1, b).
  auto lo = [](int i, int inSize, int outSize) {
    return static_cast<int>(std::max<int64_t>(0, (int64_t{i - 1} * outSize) / inSize - 1));
  };
  auto hi = [](int i, int inSize, int outSize) {
    return static_cast<int>(
        std::min<int64_t>(outSize, (int64_t{i + 1} * outSize + inSize - 1) / inSize + 1));
  };
  return {lo(a.left, in.width, out.width), lo(a.top, in.height, out.height),
          hi(a.right, in.width, out.width), hi(a.bottom, in.height, out.height)};
}

void ScalePixels(const TPixels32& in, const TPixels32& out, TSpanRect area, bool smooth) {
  area.left = std::max(area.left, 0);
  area.top = std::max(area.top, 0);
  area.right = std::min(area.right, out.width);
  area.bottom = std::min(area.bottom, out.height);
  if (area.Empty() || in.width <= 0 || in.height <= 0)
    return;
  if (smooth)
    Smooth(in, out, area);
  else
    Nearest(in, out, area);
}
