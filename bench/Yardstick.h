#pragma once
// The memcpy yardstick, measured interleaved with the code it judges: every sample times a batch
// of the body and a batch of memcpy of a given size back to back (in alternating order), so a slow
// moment of the core lands on both and cannot shift every ratio. Reported as min and median.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace yardstick {

struct TStats {
  double min = 0, median = 0;
};

inline TStats Stats(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v.front(), v[v.size() / 2]};
}

template <class F> double TimeBatch(F&& f, int reps) {
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < reps; ++i) {
    f();
    benchmark::ClobberMemory();
  }
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() /
         reps;
}

/// Times `body` against `other` the same way; counter `name` is other / body (min, median of the
/// per-sample ratios): how many times faster body is.
template <class Body, class Other>
void Versus(benchmark::State& state, const char* name, Body&& body, Other&& other) {
  body();
  other();
  const double once = std::max(1.0, TimeBatch(body, 3));
  const int reps = std::max(1, static_cast<int>(2000.0 / once));
  std::vector<double> bodyUs, otherUs, ratio;
  bool otherFirst = false;
  for (auto _ : state) {
    double b, o;
    if (otherFirst) {
      o = TimeBatch(other, reps);
      b = TimeBatch(body, reps);
    } else {
      b = TimeBatch(body, reps);
      o = TimeBatch(other, reps);
    }
    otherFirst = !otherFirst;
    bodyUs.push_back(b);
    otherUs.push_back(o);
    ratio.push_back(o / b);
  }
  const TStats bs = Stats(bodyUs), os = Stats(otherUs), rs = Stats(ratio);
  state.counters["us_min"] = bs.min;
  state.counters["us_med"] = bs.median;
  state.counters[std::string(name) + "_us_min"] = os.min;
  state.counters[std::string(name) + "_us_med"] = os.median;
  state.counters[std::string("faster_than_") + name + "_min"] = rs.min;
  state.counters[std::string("faster_than_") + name + "_med"] = rs.median;
}

/// Runs `body` against a memcpy of `copyBytes` and writes the counters: body and memcpy in µs
/// (min, median) and the ratio body / memcpy (min and median of the per-sample ratios). Each
/// benchmark iteration is one paired sample; use ->Iterations(n) for a fixed count.
template <class Body> void Paired(benchmark::State& state, size_t copyBytes, Body&& body) {
  std::vector<unsigned char> from(copyBytes, 1), to(copyBytes);
  auto copy = [&] {
    std::memcpy(to.data(), from.data(), copyBytes);
    benchmark::DoNotOptimize(to.data());
  };
  // A batch long enough to time well (about 2 ms of the body), decided once from a warm run.
  body();
  copy();
  const double once = std::max(1.0, TimeBatch(body, 3));
  const int reps = std::max(1, static_cast<int>(2000.0 / once));
  std::vector<double> bodyUs, copyUs, ratio;
  bool copyFirst = false;
  for (auto _ : state) {
    double b, c;
    if (copyFirst) {
      c = TimeBatch(copy, reps);
      b = TimeBatch(body, reps);
    } else {
      b = TimeBatch(body, reps);
      c = TimeBatch(copy, reps);
    }
    copyFirst = !copyFirst;
    bodyUs.push_back(b);
    copyUs.push_back(c);
    ratio.push_back(b / c);
  }
  const TStats bs = Stats(bodyUs), cs = Stats(copyUs), rs = Stats(ratio);
  state.counters["us_min"] = bs.min;
  state.counters["us_med"] = bs.median;
  state.counters["copy_us_min"] = cs.min;
  state.counters["copy_us_med"] = cs.median;
  state.counters["x_copy_min"] = rs.min;
  state.counters["x_copy_med"] = rs.median;
}

} // namespace yardstick
