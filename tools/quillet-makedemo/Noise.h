#pragma once
// Smooth seeded noise for textures (clouds, ridges, foliage, wood grain, the wipe masks).

#include <cstdint>

/// Value noise on the integer lattice, smoothly interpolated; about 0..1.
float ValueNoise(float x, float y, uint32_t seed);
/// Fractal sum of octaves of value noise, normalised to about 0..1.
float Fbm(float x, float y, uint32_t seed, int octaves = 5, float gain = 0.5f);
/// One-dimensional fractal noise, about 0..1 (ridge lines).
float Fbm1(float x, uint32_t seed, int octaves = 5);
