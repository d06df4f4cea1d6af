#include "shell/Confirmations.h"

#include "shell/PlayerSettings.h"

std::optional<std::string> ConfirmQuestion(TConfirm what, const TPlayerSettings& s) {
  auto unless = [](int32_t off, const char* text) {
    return off != 0 ? std::nullopt : std::optional<std::string>(text);
  };
  switch (what) {
  case TConfirm::Exit:
    return unless(s.CBox_NoExitConfirm, "ゲームを終了しますか？");
  case TConfirm::Restart:
    return unless(s.CBox_NoRestartConfirm,
                  "お話の最初に戻りますか？\nここまでの進み具合は失われます。");
  case TConfirm::ReturnOpening:
    return unless(s.CBox_NoRestartConfirm,
                  "メインメニューに戻りますか？\nここまでの進み具合は失われます。");
  case TConfirm::LoadOverGame:
    return unless(s.CBox_NoLoadConfirm, "ロードしますか？\n今のゲームの進み具合は失われます。");
  case TConfirm::LoadEmpty:
    return unless(s.CBox_NoLoadConfirm,
                  "このスロットにはセーブがありません。\n新しくゲームを始めますか？");
  case TConfirm::Overwrite:
    return unless(s.CBox_Write, "このスロットに上書きしますか？");
  case TConfirm::Erase:
    return unless(s.CBox_NoEraseConfirm, "このスロットのセーブを消去しますか？");
  }
  return std::nullopt;
}
