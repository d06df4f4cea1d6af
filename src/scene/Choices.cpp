#include "scene/Choices.h"

#include <algorithm>
#include <cstdint>

#include "base/WrapInt.h"
#include "scene/Scene.h"

namespace {
int32_t QueueLength(const TTextID& window) {
  return static_cast<int32_t>(std::min<size_t>(window.text_buffer.size(), INT32_MAX));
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
    window->text_out.clear();
    window->text_buffer = choice.text_buffer;
    window->chr_Size = 0;
    window->DirectOut = false;

    const TRect& rect = choice.SelectRect;
    const int32_t code = rect.Contains(mouseX, mouseY) ? kChoiceHoverColor : kChoicePlainColor;
    if (window->FontColor != code) {
      window->FontColor = code;
      changed = true;
    }
    window->RowPos = Wrap32(int64_t(rect.Top) - ToPixels(layer->top));
    window->LinePos = Wrap32(int64_t(rect.Left) - ToPixels(layer->left));

    TWImage* picture = nullptr;
    if (scene.GetWImage(layer->File_id, picture)) {
      const int64_t width = int64_t(rect.Right) - rect.Left,
                    height = int64_t(rect.Bottom) - rect.Top;
      picture->FillRect(window->LinePos, window->RowPos, Wrap32(window->LinePos + width),
                        Wrap32(window->RowPos + height), KeyColor);
      picture->TransparentFixed = true;
      picture->TransparentColor = KeyColor;
      picture->Transparent = true;
    }
    window->TextOut_Size(scene, QueueLength(*window), false);
  }
  return changed;
}

TSelectID* ChoiceAt(TScene& scene, int x, int y) {
  for (int64_t i = int64_t(scene.SelectIDList.size()) - 1; i >= 0; --i) {
    TSelectID* choice = nullptr;
    if (!scene.GetSelectID(static_cast<int32_t>(i), choice))
      continue;
    if (choice->SelectRect.Contains(x, y))
      return choice;
  }
  return nullptr;
}

void RemoveChoicesOf(TScene& scene, int32_t textId) {
  auto& list = scene.SelectIDList;
  for (size_t i = list.size(); i-- > 0;)
    if (list[i]->text_id == textId)
      list.erase(list.begin() + static_cast<ptrdiff_t>(i));
}
