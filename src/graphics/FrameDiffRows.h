#pragma once
// The row functions of the frame compare and convert, one set per instruction set; FrameDiff.cpp
// picks one.

#include <cstdint>

struct TDiffRows {
  /// The first index in [from, n) where in, made opaque, differs from out, or n.
  int (*first)(const uint32_t* in, const uint32_t* out, int from, int n);
  /// One past the last index in [from, n) that differs (from when none does).
  int (*last)(const uint32_t* in, const uint32_t* out, int from, int n);
  /// out[i] = in[i] with the fourth byte 0xFF, for n words.
  void (*copy)(const uint32_t* in, uint32_t* out, int n);
};

/// Null where the build has no such code; the caller checks the processor.
const TDiffRows* Avx512DiffRows();
