#include "text/TextID.h"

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

void TTextID::AbandonText() {
  text_buffer.clear();
  ScrollsSinceTyped = 0;
}

int CompareTextID(const TTextID& first, const TTextID& second) {
  return first.ID < second.ID ? -1 : (first.ID > second.ID ? 1 : 0);
}
