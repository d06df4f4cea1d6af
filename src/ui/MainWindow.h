#pragma once
// TMainWindow: the Qt view of TMainForm. It shows the game screen and the menus, forwards window
// events to the core's handlers and is the core's THost: presenting frames, message boxes, the
// message pump, Timer1 and the idle hook. The core pumps events from inside its own handlers, so
// every entry here may be reached again while an earlier one is still on the stack.

#include <memory>

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "app/Host.h"
#include "shell/Backlog.h"
#include "shell/Confirmations.h"
#include "shell/PlayHistory.h"
#include "shell/SaveLoad.h"
#include "shell/ScreenReading.h"
#include "shell/SelfVoicing.h"
#include "ui/DialogPlace.h"
#include "ui/GameScreen.h"
#include "ui/Menus.h"
#include "ui/MouseDrain.h"
#include "ui/PlayerSettingsStore.h"
#include "ui/player/CFGForm.h"
#include "ui/player/EndScreen.h"
#include "ui/player/SubForm.h"

class QHBoxLayout;

class TMainForm;
class TWorkbench;

class TMainWindow : public QMainWindow, public THost {
  Q_OBJECT
public:
  /// Width of the left authoring panel in development mode.
  static constexpr int kLeftPanelWidth = 240;

  explicit TMainWindow(bool bCorvina);
  ~TMainWindow() override;

  /// Connects the window to the game core once the program has made it; nullptr disconnects.
  /// Until then (and after the window closed) events reach no handler.
  /// Attaching also reads the player's settings of the form's game folder and applies them.
  void Attach(TMainForm* form);
  /// The player's settings in effect.
  const TPlayerSettings& Settings() const { return settings_; }
  /// The development window's panels; nullptr in player mode.
  TWorkbench* Workbench() const { return workbench_; }
  /// The pages the player can go back to; nullptr in development mode, where the writer runs
  /// tables from chosen rows.
  TPlayHistory* History() const { return history_.get(); }
  /// Where the game screen starts in the client area: the left panel's width, or 0.
  int LeftPanelWidth() const;
  /// Self-voicing speaks through `engine` from now on (a test's recorder) instead of the
  /// desktop's speech service.
  void SetSpeechEngine(std::unique_ptr<TSpeechEngine> engine);
  /// The screen shown when the story is over; nullptr while it runs.
  TEndScreen* EndScreen() const { return endScreen_; }

  void Present(const TWImage& surface) override;
  void FillScreen(TColor color) override;
  void DrawDirect(const TWImage& glyph, int x, int y) override;
  void Message(std::string_view text) override;
  void MessageWithCause(std::string_view text, std::string_view cause) override;
  void PumpMessages() override;
  void RemoveQueuedMouseMessages() override;
  void SetTimer(bool enabled, int interval_ms) override;
  void SetIdleHook(bool installed) override;
  uint32_t TickCount() override;
  void Wait(uint32_t ms) override;
  void WaitForEvents(uint32_t max_ms) override;
  void SetFullScreen(bool on) override;
  void ShowSubForm(bool shown) override;
  void Close() override;

protected:
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  /// The widget of the row that holds the game screen: the screen, or the workbench's column.
  QWidget* ScreenHolder() const;
  /// A dialog asked for while the game loop ran; it opens as soon as the loop allows.
  /// Steps through the pages wait for the end of a loop pass the same way.
  enum class TPendingDialog {
    None,
    Save,
    Load,
    Gallery,
    QuickSave,
    QuickLoad,
    StepBack,
    StepForward,
    GoToPage
  };

  void BuildLayout();
  void ConnectScreen();
  void ConnectMenus();
  template <class Handler> void Forward(Handler&& handler);
  void Connect(QAction* action, void (TMainForm::*handler)());

  // Check marks, refreshed as the menus open.
  void MI_GameClick();
  void MI_ScreenClick();
  void PopupMainMenuPopup();
  void ReadSkipClicked();
  void MN_FullScreenClick();
  void MN_WindowClick();
  void ConnectExitKeys();
  void ConnectSubForm(TSubForm& sub);
  /// The check marks and the gallery count of a bar, the main one or the menu window's.
  /// A dialog of this window that took the keys is watched, so that they come back to the game
  /// screen when it closes and nothing else takes them (no window manager gives them back).
  void FocusWindowChanged(QWindow* now);
  void TakeKeysBack();
  void ShowGameMarks(const TMainMenu1& m);
  void ShowScreenMarks(const TMainMenu1& m);
  void ShowGraphicCaption(const TMainMenu1& m);
  void LeaveFullScreenLayout();
  // The modal dialogs; each repaints the game screen when it closes.
  void MI_GameSaveClick();
  void MI_GameLoadClick();
  void MN_CGCollectClick();
  void MI_OptionClick();
  // F6 / F7: the quick slot, without the dialog, with a note on the screen.
  void MN_QuickSaveClick();
  void MN_QuickLoadClick();
  // The backlog (F5, the wheel, the entry "履歴(F5)"), over the game screen.
  void MI_HistoryClick();
  // The questions before progress is lost (each may be turned off in the settings).
  bool Ask(TConfirm what);
  void ExitAsked();
  void RestartAsked(bool opening);
  /// The save slots as the settings have them: with the player's pages, resuming where saved.
  TSaveLoad SaveLoadOf(TMainForm& form) const;
  void ClearBacklog();
  /// After a load: the history has begun anew (or was rebuilt up to the page loaded).
  void BacklogAfterLoad();
  // Rollback: Page Up and its like step back, Page Down or a click forward again, the backlog
  // returns to one of its pages.
  void RequestStep(TPendingDialog step, uint64_t page = 0);
  void RunStep();
  void ScreenClicked();
  void AdvanceByKey();
  bool Forwards() const;
  void OpenSaveLoad(bool save);
  void OpenPendingDialog();
  TDialogPlace DialogPlace(TMainForm& form);
  void RepaintScreen(const TMainForm& form);
  // The player's settings: the dialog, applying them, and what keys and the wheel do.
  void MI_CFGEasyClick();
  void ApplySettings(const TPlayerSettings& settings);
  void RunButtonAction(TButtonAction action);
  void FullScreenByKey();
  void ReleaseForcedSkip();
  // What the screen shows, told to the accessibility bus, to self-voicing and the click mark.
  void ScreenChanged();
  void ShowClickMark(const TScreenText& now);
  void ToggleSelfVoicing();
  void ApplySpeech();
  void EnsureSpeech();
  void SpeechAnswered();
  void ShowEndScreen();
  void TitleFromEnd();
  void ChoiceByReader(int index);

  const bool bCorvina_;
  TMainForm* form_ = nullptr;
  bool closed_ = false;
  QWidget* leftPanel_ = nullptr;
  TWorkbench* workbench_ = nullptr; // development mode only
  QHBoxLayout* row_ = nullptr;
  bool fullScreen_ = false;
  QPoint normalPos_; // the window's frame corner and client size before full screen
  QSize normalSize_;
  QPointer<TSubForm> subForm_;
  QPointer<QWindow> keysLent_; // the dialog watched for handing the keys back
  TPendingDialog pending_ = TPendingDialog::None;
  // After a reset filled the screen, the last frame stays until the game presents one that is
  // not all the fill colour, so a restart or load never flashes the empty screen.
  bool holdFrame_ = false;
  TColor holdColor_ = 0;
  QAction* exitKeys_ = nullptr; // Alt+F4 always, Alt+X while the menu bar is hidden
  TGameScreen* screen_ = nullptr;
  class TScreenNote* note_ = nullptr;
  TBacklog backlog_;
  std::unique_ptr<TPlayHistory> history_;
  uint64_t pendingPage_ = 0;
  QPointer<class TBacklogView> backlogView_;
  TMainMenu1 mainMenu_;
  TPopupMainMenu popup_;
  QTimer timer1_;
  QTimer idle_;
  TMouseDrain mouseDrain_;
  std::unique_ptr<TPlayerSettingsStore> store_;
  TPlayerSettings settings_;
  QPointer<TCFGForm> cfgForm_;
  int wheelRest_ = 0; // wheel turn not yet acted on, in eighths of a degree
  TScreenWatch watch_;
  std::unique_ptr<TSpeechEngine> speech_;
  class TQtSpeech* desktopSpeech_ = nullptr; // speech_ when it is the desktop's service
  std::unique_ptr<TSelfVoicing> voicing_;
  QPointer<TEndScreen> endScreen_;
};
