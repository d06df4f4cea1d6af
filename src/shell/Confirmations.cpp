/*
 * Picks the confirmation question for an action that would lose progress, or returns nothing when
 * the matching player setting turns it off.
 */
#include "shell/Confirmations.h"

#include "base/Saying.h"
#include "shell/PlayerSettings.h"

std::optional<std::string> ConfirmQuestion(TConfirm what, const TPlayerSettings& s) {
  // Any non-zero setting suppresses the question; the text is built by Say before this test, even
  // when it is then dropped.
  auto unless = [](int32_t off, const std::string& text) {
    return off != 0 ? std::nullopt : std::optional<std::string>(text);
  };
  switch (what) {
  case TConfirm::Exit:
    return unless(s.CBox_NoExitConfirm, Say("Quillet", "ゲームを終了しますか？"));
  case TConfirm::Restart:
    return unless(s.CBox_NoRestartConfirm,
                  Say("Quillet", "お話の最初に戻りますか？\nここまでの進み具合は失われます。"));
  // Shares the restart setting, so turning that off silences both questions.
  case TConfirm::ReturnOpening:
    return unless(s.CBox_NoRestartConfirm,
                  Say("Quillet", "メインメニューへ戻りますか？\nここまでの進み具合は失われます。"));
  case TConfirm::LoadOverGame:
    return unless(s.CBox_NoLoadConfirm,
                  Say("Quillet", "ロードしますか？\n今のゲームの進み具合は失われます。"));
  case TConfirm::LoadEmpty:
    return unless(
        s.CBox_NoLoadConfirm,
        Say("Quillet", "このスロットにはセーブがありません。\n新しくゲームを始めますか？"));
  case TConfirm::Overwrite:
    return unless(s.CBox_Write, Say("Quillet", "このスロットに上書きしますか？"));
  case TConfirm::ReturnHere:
    return unless(s.CBox_NoLoadConfirm, Say("Quillet", "この場面に戻りますか？"));
  case TConfirm::Erase:
    return unless(s.CBox_NoEraseConfirm, Say("Quillet", "このスロットのセーブを消去しますか？"));
  }
  // Reached only by a value outside the enumerators, which asks nothing.
  return std::nullopt;
}
