/*
 * Makes repeatable noise without stored state: grid points are hashed to values from 0 to 1,
 * ValueNoise blends the four around a position, and Fbm sums finer and finer layers of it.
 */
#include "Noise.h"

#include <cmath>

namespace {
float Lattice(int32_t x, int32_t y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 0x8DA6B343u ^ uint32_t(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  return float(h & 0xFFFFFF) / float(0xFFFFFF);
}
// The slope is 0 at both ends, so neighbouring cells join without a crease.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
} // namespace

float ValueNoise(float x, float y, uint32_t seed) {
  // Unlike a plain cast, floor keeps negative positions in the right cell: -0.3 gives cell -1 and
  // fraction 0.7.
  const float fx = std::floor(x), fy = std::floor(y);
  const int32_t ix = int32_t(fx), iy = int32_t(fy);
  const float u = Fade(x - fx), v = Fade(y - fy);
  const float a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
  const float c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
  return (a + (b - a) * u) * (1 - v) + (c + (d - c) * u) * v;
}

float Fbm(float x, float y, uint32_t seed, int octaves, float gain) {
  float sum = 0, amplitude = 1, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amplitude * ValueNoise(x, y, seed + uint32_t(i) * 101u);
    norm += amplitude;
    amplitude *= gain;
    // Each octave is also turned a little, so the lattice does not show.
    const float nx = x * 1.6f + y * 1.2f, ny = -x * 1.2f + y * 1.6f;
    // The turn above also doubles the scale, as 1.6² + 1.2² = 4.
    x = nx + 3.1f;
    y = ny + 7.7f;
  }
  // Dividing by the summed weights keeps the result within 0 to 1; octaves must be at least 1, or
  // this is 0 / 0.
  return sum / norm;
}

float Fbm1(float x, uint32_t seed, int octaves) { return Fbm(x, 0.37f, seed, octaves); }
