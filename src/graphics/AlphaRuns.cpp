/*
 * Splits each picture row into runs of equal transparency kind, giving up with an empty result
 * when the runs are too many.
 */
#include "graphics/AlphaRuns.h"

#include "graphics/WImage.h"

namespace {
// The fourth byte measures transparency, not opacity: 255 is clear and 0 is opaque.
TAlphaRuns::TKind KindOf(uint8_t t) {
  return t == 255 ? TAlphaRuns::TKind::Clear
         : t == 0 ? TAlphaRuns::TKind::Opaque
                  : TAlphaRuns::TKind::Partial;
}
} // namespace

std::vector<TAlphaRuns::TRun> TAlphaRuns::Find(const TWImage& picture,
                                               std::vector<int32_t>& rowStarts) {
  std::vector<TRun> runs;
  rowStarts.clear();
  if (picture.PixelFormat() != TPixelFormat::pf32bit || picture.Empty())
    return runs;
  const int64_t pixels = int64_t{picture.Width()} * picture.Height();
  // A 100 x 16 picture may have at most 100 runs; one under 16 pixels gets none.
  const auto most = static_cast<size_t>(pixels / kMinAverageRun);
  for (int y = 0; y < picture.Height(); ++y) {
    rowStarts.push_back(static_cast<int32_t>(runs.size()));
    const uint8_t* p = picture.ScanLine(y);
    for (int x = 0; x < picture.Width(); ++x) {
      const TKind kind = KindOf(p[4 * x + 3]);
      // The size test stops a row's first pixel from extending the previous row's last run.
      if (runs.size() > static_cast<size_t>(rowStarts.back()) && runs.back().kind == kind) {
        ++runs.back().length;
        continue;
      }
      if (runs.size() >= most) { // too broken up to be worth it
        rowStarts.clear();
        return {};
      }
      runs.push_back({x, 1, kind});
    }
  }
  // This closing entry lets RowEnd work for the last row.
  rowStarts.push_back(static_cast<int32_t>(runs.size()));
  runs.shrink_to_fit();
  return runs;
}

TAlphaRuns::TAlphaRuns(const TWImage& picture) { runs_ = Find(picture, rowStarts_); }
