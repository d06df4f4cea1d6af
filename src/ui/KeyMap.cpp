#include "ui/KeyMap.h"

namespace {
TButtonAction ActionOf(int32_t item) {
  if (item < 0 || item > static_cast<int32_t>(TButtonAction::Rollback))
    return TButtonAction::None;
  return static_cast<TButtonAction>(item);
}
} // namespace

bool IsForcedSkipKey(int key, const TPlayerSettings& s) {
  switch (static_cast<TSkipKey>(s.ComBox_FSkipBtn)) {
  case TSkipKey::Shift:
    return key == Qt::Key_Shift;
  case TSkipKey::Ctrl:
    return key == Qt::Key_Control;
  case TSkipKey::Space:
    return key == Qt::Key_Space;
  }
  return false;
}

TKeyCommand KeyCommandFor(int key, Qt::KeyboardModifiers modifiers, const TPlayerSettings& s) {
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (key == Qt::Key_F11 || (enter && (modifiers & Qt::AltModifier)))
    return TKeyCommand::FullScreen;
  if (key == Qt::Key_Escape)
    return TKeyCommand::Popup;
  if (s.CBox_KyeBd != 0 || IsForcedSkipKey(key, s))
    return TKeyCommand::None;
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
    return TKeyCommand::None; // shortcuts such as Ctrl+, are not play keys
  // The keypad's up steps back through the pages (with Num Lock off it is the arrow, with it on
  // the 8), like Page Up; Page Down steps forward again.
  if (key == Qt::Key_PageUp ||
      ((key == Qt::Key_Up || key == Qt::Key_8) && (modifiers & Qt::KeypadModifier)))
    return TKeyCommand::Rollback;
  if (key == Qt::Key_PageDown)
    return TKeyCommand::Forward;
  switch (key) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
  case Qt::Key_Space:
    return TKeyCommand::Advance;
  case Qt::Key_Down:
  case Qt::Key_Right:
    return TKeyCommand::ChoiceNext;
  case Qt::Key_Up:
  case Qt::Key_Left:
    return TKeyCommand::ChoicePrev;
  default:
    return TKeyCommand::None;
  }
}

TButtonAction WheelAction(int delta, const TPlayerSettings& s) {
  if (delta == 0)
    return TButtonAction::None;
  // Just the sign counts: -120 and -240 both give one ComBox_BtnD action.
  return ActionOf(delta < 0 ? s.ComBox_BtnD : s.ComBox_BtnU);
}
