#pragma once
// Bringing a shown picture up to date with a new frame: our BGRX words with the fourth byte set
// to 0xFF (what a window's RGB32 picture wants), written only where the frame changed.

#include "graphics/Kernels.h"
#include "graphics/Pixels32.h"

/// out[i] = in[i] with the fourth byte 0xFF, for n words.
void CopyOpaqueRow(const uint32_t* in, uint32_t* out, int n);

/// Makes `out` equal `in` made opaque (both of one size), writing only the words that differ, and
/// returns the bounding rectangle of those (empty when nothing changed). The path is the kernels'
/// (AVX-512 has code of its own here, the others share the SSE2 rows).
TSpanRect CopyChangedOpaque(const TPixels32& in, const TPixels32& out,
                            KernelPath path = BestKernelPath());
