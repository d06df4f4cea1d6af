#include "text/TextID.h"

#include <algorithm>

#include "graphics/WImage.h"
#include "text/GlyphRenderer.h"
#include "text/TextCanvas.h"

TSize TTextID::CH_Size(TTextCanvas& scene, int32_t FileID, int32_t FontSize,
                       const std::u16string& chr1) {
  TWImage* picture = nullptr;
  if (!scene.GetWImage(FileID, picture) || scene.Glyphs == nullptr)
    return {};
  return scene.Glyphs->TextExtent(chr1, FontSize);
}

int32_t TTextID::FrameBudget(const TTypingPace& pace) {
  const auto queued = static_cast<int32_t>(std::min<size_t>(text_buffer.size(), INT32_MAX));
  if (FinishNow || pace.TypesAtOnce())
    return queued;
  // DirectOut text is paced by its pauses, which scale instead.
  if (pace.AsScripted() || DirectOut || pace.Times <= 0 || pace.Per <= 0)
    return chr_Size;
  // A slow pace types a glyph every few frames; the remainder carries over rather than rounding
  // the rate away.
  const int64_t total = int64_t(chr_Size) * pace.Times + PaceCarry;
  PaceCarry = static_cast<int32_t>(total % pace.Per);
  return static_cast<int32_t>(std::min<int64_t>(total / pace.Per, INT32_MAX));
}

void TTextID::AbandonText() {
  text_buffer.clear();
  ScrollsSinceTyped = 0;
}

int CompareTextID(const TTextID& first, const TTextID& second) {
  return first.ID < second.ID ? -1 : (first.ID > second.ID ? 1 : 0);
}
