#pragma once
// A small seeded random source for the demo's assets: the same seed gives the same pictures and
// sounds on every machine (the standard distributions are not fixed across libraries).

#include <cstdint>

class TRandom {
public:
  explicit TRandom(uint64_t seed) : state_(seed) {}

  uint64_t Next() {
    // splitmix64
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  /// Uniform in [0, 1).
  double Unit() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }
  /// Uniform in [lo, hi).
  double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
  /// Uniform in [-1, 1).
  double Signed() { return Range(-1.0, 1.0); }
  /// Integer in [0, n).
  int Below(int n) { return int(Unit() * n); }

private:
  uint64_t state_;
};
