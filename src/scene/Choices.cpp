#include "scene/Choices.h"

#include <algorithm>
#include <cstdint>

#include "base/WrapInt.h"
#include "scene/Scene.h"

namespace {
int32_t QueueLength(const TTextID& window) {
  return static_cast<int32_t>(std::min<size_t>(window.text_buffer.size(), INT32_MAX));
}

// Fills the choice's line with the key colour and types it again in colour `code`.
void Retype(TScene& scene, TSelectID& choice, TTextID* window, TImageID* layer, int32_t code) {
  window->text_out.clear();
  window->text_buffer = choice.text_buffer;
  window->chr_Size = 0;
  window->DirectOut = false;
  window->FontColor = code;
  const TRect& rect = choice.SelectRect;
  window->RowPos = Wrap32(int64_t(rect.Top) - ToPixels(layer->top));
  window->LinePos = Wrap32(int64_t(rect.Left) - ToPixels(layer->left));

  TWImage* picture = nullptr;
  if (scene.GetWImage(layer->File_id, picture)) {
    const int64_t width = int64_t(rect.Right) - rect.Left, height = int64_t(rect.Bottom) - rect.Top;
    picture->FillRect(window->LinePos, window->RowPos, Wrap32(window->LinePos + width),
                      Wrap32(window->RowPos + height), KeyColor);
    picture->TransparentFixed = true;
    picture->TransparentColor = KeyColor;
    picture->Transparent = true;
  }
  window->TextOut_Size(scene, QueueLength(*window), false);
  choice.drawnColor = code;
  choice.drawnRect = rect;
  choice.drawnLength = choice.text_buffer.size();
}
} // namespace

bool SelectLabel_Color_ck(TScene& scene, int mouseX, int mouseY) {
  bool changed = false;
  // By index: typing never adds or removes choices.
  for (size_t i = 0; i < scene.SelectIDList.size(); ++i) {
    TSelectID& choice = *scene.SelectIDList[i];
    TTextID* window = nullptr;
    TImageID* layer = nullptr;
    if (!scene.GetTextID(choice.text_id, window) || !scene.GetImageID(window->win_id, layer))
      continue;
    const TRect& rect = choice.SelectRect;
    const int32_t code = rect.Contains(mouseX, mouseY) ? kChoiceHoverColor : kChoicePlainColor;
    // The highlight belongs to the choice, not to the window it shares with others: a line is
    // typed again only when its own colour, place or text changed, so a resting mouse settles.
    if (choice.drawnColor == code && choice.drawnRect == rect &&
        choice.drawnLength == choice.text_buffer.size())
      continue;
    // The window is left as if every line were typed again in list order: its writing position
    // and colour are those of its last choice, so a choice added later starts below them all.
    const bool last = std::none_of(scene.SelectIDList.begin() + static_cast<ptrdiff_t>(i) + 1,
                                   scene.SelectIDList.end(),
                                   [&](const auto& c) { return c->text_id == choice.text_id; });
    const int32_t row = window->RowPos, line = window->LinePos, color = window->FontColor;
    Retype(scene, choice, window, layer, code);
    if (!last) {
      window->RowPos = row;
      window->LinePos = line;
      window->FontColor = color;
    }
    changed = true;
  }
  return changed;
}

// Every choice shown is tested, whatever its number: after a window's clear the remaining ones
// keep numbers at or above the count.
TSelectID* ChoiceAt(TScene& scene, int x, int y) {
  TSelectID* hit = nullptr;
  for (const auto& choice : scene.SelectIDList)
    if (choice->SelectRect.Contains(x, y) && (!hit || choice->ID > hit->ID))
      hit = choice.get();
  return hit;
}

void RemoveChoicesOf(TScene& scene, int32_t textId) {
  auto& list = scene.SelectIDList;
  for (size_t i = list.size(); i-- > 0;)
    if (list[i]->text_id == textId)
      list.erase(list.begin() + static_cast<ptrdiff_t>(i));
}
