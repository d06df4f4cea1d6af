#pragma once
// The smoothing of typed glyphs: a glyph drawn at twice its size is reduced by counting, for each
// output pixel, how many of its four double-size pixels the glyph covers; the count picks a shade.

#include <array>
#include <cstdint>

#include "graphics/WImage.h"

/// The colour of a window colour code: 0–6 from the fixed table, any other value read as a
/// colour (lowest byte red, then green, then blue; the top byte is ignored).
TColor FontColorToColor(int32_t FontColor);

/// BMap: index 0 the key colour, 1–3 the colour × 5/8, 6/8, 7/8 per channel (truncated), 4 the
/// colour itself.
std::array<TColor, 5> ShadeTable(TColor color);

/// Writes into dest every output pixel whose 2 × 2 block of x2 holds a pixel other than the key
/// colour, in the shade of the count; a last odd row or column of x2 and pixels outside dest are
/// left out, and uncovered pixels are not touched.
void ReduceCoverage(const TWImage& x2, const std::array<TColor, 5>& BMap, TWImage& dest);
