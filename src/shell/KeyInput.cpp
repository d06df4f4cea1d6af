// Keyboard play: advancing, picking a choice with the arrow keys, and the forced-skip key. The
// keys move the point the choices highlight under, so a key and the mouse share one highlight.

#include "app/MainForm.h"
#include "scene/Choices.h"

namespace {
TPoint Centre(const TRect& r) {
  return {r.Left + (r.Right - r.Left) / 2, r.Top + (r.Bottom - r.Top) / 2};
}
} // namespace

void TMainForm::KeyAdvance() {
  if (Scene.SelectIDList.empty()) {
    if (!FinishTyping())
      NextStep();
    return;
  }
  const int x = MouseNowPoint.x - Window_Left, y = MouseNowPoint.y - Window_Top;
  if (TSelectID* hit = ChoiceAt(Scene, x, y))
    SelectLabel(*hit);
  else
    KeyChoiceStep(1); // nothing highlighted yet: the first key press only highlights
}

void TMainForm::KeyChoiceStep(int delta) {
  const auto& list = Scene.SelectIDList;
  if (list.empty())
    return;
  const int n = static_cast<int>(list.size());
  const TSelectID* current =
      ChoiceAt(Scene, MouseNowPoint.x - Window_Left, MouseNowPoint.y - Window_Top);
  int next = delta >= 0 ? 0 : n - 1;
  for (int i = 0; i < n; ++i)
    if (list[size_t(i)].get() == current)
      next = ((i + delta) % n + n) % n;
  const TPoint c = Centre(list[size_t(next)]->SelectRect);
  MouseNowPoint = {c.x + Window_Left, c.y + Window_Top};
}

void TMainForm::SetForcedSkip(bool held) {
  if (held != Scene.Pace.Skipping)
    Tell(TRunInputKind::Skipping, held ? 1 : 0);
  forcedSkip_ = held;
  Scene.Pace.Skipping = held;
}
