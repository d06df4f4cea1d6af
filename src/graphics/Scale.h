#pragma once
// Scaling of 32-bit pixel pictures for the full-screen window: bilinear (smooth) or nearest
// neighbour, into a part of the output only, so a small change costs a small rescale.

#include "graphics/Pixels32.h"

/// The output rectangle that a change of input rectangle `inArea` touches when `in` is scaled to
/// `out` (with a margin for the smooth filter), clipped to the output.
TSpanRect ScaledArea(const TPixels32& in, const TPixels32& out, TSpanRect inArea);

/// Scales all of `in` onto all of `out`, writing only the pixels of `area`. Smooth: bilinear with
/// pixel centres matched and 8-bit weights; otherwise each output pixel takes the input pixel
/// under its centre.
void ScalePixels(const TPixels32& in, const TPixels32& out, TSpanRect area, bool smooth);
