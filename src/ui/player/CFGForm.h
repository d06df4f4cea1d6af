#pragma once
// TCFGForm: the settings dialog, eleven pages of the player's settings. It is shown without
// being modal; OK and 適用 hand the values shown to `applied`, キャンセル closes without them,
// デフォルトに戻す restores the defaults of the page shown and each group's "Default" its group's.
// The interface language shown on the system page is the program's own, not the game's.

#include <functional>
#include <map>
#include <vector>

#include <QDialog>

#include "shell/PlayerSettings.h"
#include "ui/player/MachineInfo.h"

class QComboBox;
class QTabWidget;
class QPushButton;

class TCFGForm : public QDialog {
  Q_OBJECT
public:
  TCFGForm(QWidget* owner, const TPlayerSettings& settings, const TMachineInfo& machine);

  static constexpr int kClientWidth = 617, kClientHeight = 402;

  /// Shows these values in the controls.
  void SetSettings(const TPlayerSettings& settings);
  /// The values the controls show.
  TPlayerSettings Settings() const;
  /// What the desktop's speech service offers: nothing (the self-voicing controls are disabled
  /// and say so), or its voices; `asking` while it has not answered yet.
  void SetSpeech(bool present, const QStringList& voices, bool asking = false);

  QTabWidget* CFGPageControl = nullptr;
  QPushButton* Button_First = nullptr;
  QPushButton* Button_OK = nullptr;
  QPushButton* Button_Cancl = nullptr;
  QPushButton* Button_Apply = nullptr;
  /// The interface language (TLanguage's order), kept for the program, not for the game.
  QComboBox* ComBox_Language = nullptr;

signals:
  void applied(const TPlayerSettings& settings);

private:
  struct TBound {
    std::function<int32_t()> Get;
    std::function<void(int32_t)> Set;
  };
  friend class TCFGBuilder;

  /// A control showing setting `name`; a setting may have two (the easy page's and its own).
  void Bind(const char* name, TBound bound);
  /// Every control of setting `name` shows `value`.
  void Show(const std::string& name, int32_t value);
  void RestoreDefaults(const std::vector<const char*>& names);
  void Button_FirstClick();
  void Apply();

  std::map<std::string, std::vector<TBound>> bound_;
  struct TSpeechControls {
    std::vector<QWidget*> controls;
    QComboBox* voice = nullptr;
    class QLabel* note = nullptr;
  } speech_;
  std::map<QWidget*, std::vector<const char*>> pageNames_;
};
