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

/// Samples `body` and `other` back to back, in alternating order, once per benchmark iteration,
/// in batches of about 2 ms of the body decided once from a warm run: their µs per call.
struct TPairedSamples {
  std::vector<double> bodyUs, otherUs;
};
template <class Body, class Other>
TPairedSamples Interleave(benchmark::State& state, Body& body, Other& other) {
  body();
  other();
  const double once = std::max(1.0, TimeBatch(body, 3));
  const int reps = std::max(1, static_cast<int>(2000.0 / once));
  TPairedSamples s;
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
    s.bodyUs.push_back(b);
    s.otherUs.push_back(o);
  }
  return s;
}

/// The per-sample ratios numerator / denominator.
inline std::vector<double> Ratios(const std::vector<double>& num, const std::vector<double>& den) {
  std::vector<double> r;
  for (size_t i = 0; i < num.size() && i < den.size(); ++i)
    r.push_back(num[i] / den[i]);
  return r;
}

/// Times `body` against `other` the same way; counter `name` is other / body (min, median of the
/// per-sample ratios): how many times faster body is.
template <class Body, class Other>
void Versus(benchmark::State& state, const char* name, Body&& body, Other&& other) {
  const TPairedSamples s = Interleave(state, body, other);
  const TStats bs = Stats(s.bodyUs), os = Stats(s.otherUs), rs = Stats(Ratios(s.otherUs, s.bodyUs));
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
  const TPairedSamples s = Interleave(state, body, copy);
  const TStats bs = Stats(s.bodyUs), cs = Stats(s.otherUs), rs = Stats(Ratios(s.bodyUs, s.otherUs));
  state.counters["us_min"] = bs.min;
  state.counters["us_med"] = bs.median;
  state.counters["copy_us_min"] = cs.min;
  state.counters["copy_us_med"] = cs.median;
  state.counters["x_copy_min"] = rs.min;
  state.counters["x_copy_med"] = rs.median;
}

} // namespace yardstick
