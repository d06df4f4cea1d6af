// Restoring a compressed 4 MiB picture from a QDA archive, against memcpy of the same size.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "archive/QDAPack.h"
#include "archive/QDArc.h"

namespace {

constexpr int kWidth = 1024, kHeight = 1024; // BGRX: 4 MiB

// A gradient with a little noise and some flat areas: the bytes of a typical CG bitmap.
const std::vector<uint8_t>& Picture() {
  // Built on the first call and shared afterwards; the fixed seed gives the same pixels in each
  // run.
  static const std::vector<uint8_t> pixels = [] {
    std::mt19937 rng(1);
    std::vector<uint8_t> p;
    p.reserve(size_t(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        // Tiles of 128 × 128 pixels are free of noise where column plus row index divides by 3:
        // tile (1, 2) is, tile (0, 1) is not.
        const bool flat = (x / 128 + y / 128) % 3 == 0;
        // From -2 to 2, drawn once per pixel and shared by its colour bytes.
        const int noise = flat ? 0 : static_cast<int>(rng() % 5) - 2;
        // At x = 1023 the gradient is 255, so noise of 2 gives 257, which would wrap to 1 without
        // the clamp.
        p.push_back(static_cast<uint8_t>(std::clamp(x / 4 + noise, 0, 255)));
        p.push_back(static_cast<uint8_t>(std::clamp(y / 4 + noise, 0, 255)));
        p.push_back(static_cast<uint8_t>(flat ? 200 : std::clamp((x + y) / 8 + noise, 0, 255)));
        p.push_back(0);
      }
    return p;
  }();
  return pixels;
}

const std::vector<uint8_t>& Packed() {
  static const std::vector<uint8_t> packed = CompressQDAData(Picture());
  return packed;
}

void BM_QDAExpand(benchmark::State& state) {
  // Fetched before the loop, so that building and compressing the picture stay out of the timing.
  const std::vector<uint8_t>& packed = Packed();
  const auto size = static_cast<uint32_t>(Picture().size());
  for (auto _ : state) {
    std::vector<uint8_t> restored = Expand(packed, size);
    benchmark::DoNotOptimize(restored.data());
  }
  // Counts restored bytes, not packed ones, so the rate compares directly with that of BM_Memcpy.
  state.SetBytesProcessed(int64_t(state.iterations()) * size);
  state.counters["packed_ratio"] = double(packed.size()) / size;
}
BENCHMARK(BM_QDAExpand)->Unit(benchmark::kMillisecond);

void BM_Memcpy(benchmark::State& state) {
  const std::vector<uint8_t>& source = Picture();
  std::vector<uint8_t> copy(source.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), source.data(), source.size());
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(source.size()));
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
