#include "ui/MainWindow.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <exception>
#include <functional>
#include <thread>

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCursor>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QWheelEvent>

#include "app/GameState.h"
#include "app/MainForm.h"
#include "authoring/PanelRules.h"
#include "scene/Choices.h"
#include "shell/SaveLoad.h"
#include "sound/SoundSystem.h"
#include "ui/DialogPlace.h"
#include "ui/ErrorReport.h"
#include "ui/KeyMap.h"
#include "ui/QtSpeech.h"
#include "ui/Translation.h"
#include "ui/player/BacklogView.h"
#include "ui/player/ConfirmBox.h"
#include "ui/player/EndScreen.h"
#include "ui/player/GalleryDialog.h"
#include "ui/player/SaveLoadDialog.h"
#include "ui/player/ScreenNote.h"
#include "ui/workbench/LeftPanel.h"
#include "ui/workbench/Workbench.h"

namespace {

// The row holds the left panel, the game screen and what takes the spare width: a stretch that
// keeps the player's screen left, or the development window's right panel.
constexpr int kTrailingStretch = 2;
constexpr int kRightPanelWidth = 380; // the right page's four tabs side by side

bool AllOneColour(const TWImage& surface, TColor color) {
  if (surface.PixelFormat() != TPixelFormat::pf32bit)
    return false;
  const uint8_t b = static_cast<uint8_t>(color >> 16), g = static_cast<uint8_t>(color >> 8),
                r = static_cast<uint8_t>(color);
  for (int y = 0; y < surface.Height(); ++y) {
    const uint8_t* p = surface.ScanLine(y);
    for (int x = 0; x < surface.Width(); ++x, p += 4)
      if (p[0] != b || p[1] != g || p[2] != r)
        return false;
  }
  return true;
}

} // namespace

TMainWindow::TMainWindow(bool bCorvina) : bCorvina_(bCorvina) {
  setWindowTitle(QGuiApplication::applicationDisplayName());
  BuildLayout();
  mainMenu_ = BuildMainMenu1(*menuBar(), bCorvina_);
  if (workbench_) {
    workbench_->ConnectFileMenu(mainMenu_);
    // Sized once the menu bar has its entries: the client area below it is the panels' own.
    resize(kLeftPanelWidth + TGameScreen::kWidth + kRightPanelWidth,
           kAboveBottomPanel + kBottomPanelHeight + menuBar()->sizeHint().height() +
               workbench_->EditorStripHeight());
  }
  popup_ = BuildPopupMainMenu(*this);
  ConnectScreen();
  ConnectMenus();
  ConnectExitKeys();
  connect(qApp, &QGuiApplication::focusWindowChanged, this, &TMainWindow::FocusWindowChanged);

  timer1_.setTimerType(Qt::PreciseTimer);
  connect(&timer1_, &QTimer::timeout, this, [this] {
    Forward(&TMainForm::Timer1Timer);
    OpenPendingDialog();
  });
  idle_.setInterval(0);
  // FormIdle always asks for more idle time (Done = false), so the hook simply keeps firing.
  connect(&idle_, &QTimer::timeout, this, [this] {
    Forward(&TMainForm::FormIdle);
    OpenPendingDialog();
  });
}

TMainWindow::~TMainWindow() = default;

void TMainWindow::BuildLayout() {
  auto* central = new QWidget(this);
  auto* row = row_ = new QHBoxLayout(central);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  screen_ = new TGameScreen(central);
  note_ = new TScreenNote(screen_);
  // Play keys reach the window through the screen, which keeps the focus.
  screen_->setFocusPolicy(Qt::StrongFocus);
  setFocusProxy(screen_);
  if (bCorvina_) {
    // The workbench puts its panels around the screen; its right panel takes the spare width.
    workbench_ = new TWorkbench(*this, *central, *row, *screen_, kLeftPanelWidth);
    leftPanel_ = workbench_->LeftPanel();
    return;
  }
  leftPanel_ = new QWidget(central);
  leftPanel_->setFixedWidth(kLeftPanelWidth);
  leftPanel_->setVisible(false);
  row->addWidget(leftPanel_);
  row->addWidget(screen_, 0, Qt::AlignLeft | Qt::AlignTop);
  row->addStretch(1);
  setCentralWidget(central);
  layout()->setSizeConstraint(QLayout::SetFixedSize); // the player's window is the game screen
}

QWidget* TMainWindow::ScreenHolder() const {
  return workbench_ ? workbench_->ScreenColumn() : screen_;
}

int TMainWindow::LeftPanelWidth() const { return bCorvina_ ? kLeftPanelWidth : 0; }

template <class Handler> void TMainWindow::Forward(Handler&& handler) {
  if (!form_ || closed_)
    return;
  // As the old toolkit did, an error escaping a handler is reported and the program goes on.
  try {
    std::invoke(handler, *form_);
  } catch (const std::exception& e) {
    Message(e.what());
  }
  ScreenChanged();
}

void TMainWindow::Connect(QAction* action, void (TMainForm::*handler)()) {
  connect(action, &QAction::triggered, this, [this, handler] { Forward(handler); });
}

// Mouse points reach the core in client coordinates of the main window; the screen has already
// mapped them back through its scale, and in full screen Window_Left is 0.
void TMainWindow::ConnectScreen() {
  connect(screen_, &TGameScreen::mousePressed, this, [this](QPoint p) {
    Forward([p](TMainForm& f) { f.FormMouseDown(p.x() + f.Window_Left, p.y() + f.Window_Top); });
  });
  connect(screen_, &TGameScreen::mouseMoved, this, [this](QPoint p) {
    Forward([p](TMainForm& f) { f.FormMouseMove(p.x() + f.Window_Left, p.y() + f.Window_Top); });
  });
  connect(screen_, &TGameScreen::clicked, this, &TMainWindow::ScreenClicked);
  connect(screen_, &TGameScreen::choiceActivated, this, &TMainWindow::ChoiceByReader);
  connect(screen_, &TGameScreen::pageActivated, this, &TMainWindow::AdvanceByKey);
}

void TMainWindow::ConnectMenus() {
  const TMainMenu1& m = mainMenu_;
  const TPopupMainMenu& p = popup_;
  connect(m.MI_Game, &QMenu::aboutToShow, this, &TMainWindow::MI_GameClick);
  connect(m.MI_Option, &QMenu::aboutToShow, this, &TMainWindow::MI_OptionClick);
  connect(m.MI_Screen, &QMenu::aboutToShow, this, &TMainWindow::MI_ScreenClick);
  connect(p.menu, &QMenu::aboutToShow, this, &TMainWindow::PopupMainMenuPopup);

  for (QAction* a : {m.MN_ReadSkip, p.pm_ReadFFW})
    connect(a, &QAction::triggered, this, &TMainWindow::ReadSkipClicked);
  // A restart or a return to the opening begins the story again: the backlog starts anew.
  for (QAction* a : {m.MN_SkipToStart, p.pm_SkipToStart})
    connect(a, &QAction::triggered, this, [this] { RestartAsked(false); });
  for (QAction* a : {m.MN_BeforeSkip, p.pm_BeforeSkip})
    Connect(a, &TMainForm::mn_BeforeSkipClick);
  for (QAction* a : {m.MN_NextSkip, p.pm_NextSkip})
    Connect(a, &TMainForm::mn_NextSkipClick);
  for (QAction* a : {m.MN_ReturnOpenning, p.pm_ReturnOpenin})
    connect(a, &QAction::triggered, this, [this] { RestartAsked(true); });
  for (QAction* a : {m.MN_FullWindow, p.pm_FullScreen})
    connect(a, &QAction::triggered, this, &TMainWindow::MN_FullScreenClick);
  connect(m.MN_Window, &QAction::triggered, this, &TMainWindow::MN_WindowClick);
  for (QAction* a : {m.MI_SysExit, p.pm_Exit})
    connect(a, &QAction::triggered, this, &TMainWindow::ExitAsked);
  for (QAction* a : {m.MI_GameSave, p.N8})
    connect(a, &QAction::triggered, this, &TMainWindow::MI_GameSaveClick);
  for (QAction* a : {m.MI_GameLoad, p.N9})
    connect(a, &QAction::triggered, this, &TMainWindow::MI_GameLoadClick);
  for (QAction* a : {m.MI_CFGEasy, p.pm_CFGEasy})
    connect(a, &QAction::triggered, this, &TMainWindow::MI_CFGEasyClick);
  addAction(m.MI_CFGEasy); // its shortcut works in full screen too, with the bar hidden
  connect(m.MN_Graphic, &QAction::triggered, this, &TMainWindow::MN_CGCollectClick);
  // The quick keys belong to the window too, so they work while the bar is hidden.
  for (QAction* a : {m.MN_QuickSave, m.MN_QuickLoad}) {
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
  }
  m.MI_History->setShortcutContext(Qt::WindowShortcut);
  addAction(m.MI_History);
  connect(m.MI_History, &QAction::triggered, this, &TMainWindow::MI_HistoryClick);
  connect(m.MN_QuickSave, &QAction::triggered, this, &TMainWindow::MN_QuickSaveClick);
  connect(m.MN_QuickLoad, &QAction::triggered, this, &TMainWindow::MN_QuickLoadClick);
}

// A dialog of ours that takes the keys hands them back to the game screen when it goes, if
// nothing else takes them (without a window manager nothing does).
void TMainWindow::FocusWindowChanged(QWindow* now) {
  bool ours = false;
  for (QWindow* w = now ? now->transientParent() : nullptr; w && !ours; w = w->transientParent())
    ours = w == windowHandle();
  if (!ours || now == keysLent_)
    return;
  keysLent_ = now;
  auto gone = [this] { QTimer::singleShot(0, this, &TMainWindow::TakeKeysBack); };
  connect(now, &QWindow::visibleChanged, this, [gone](bool shown) {
    if (!shown)
      gone();
  });
  connect(now, &QObject::destroyed, this, gone);
}

void TMainWindow::TakeKeysBack() {
  if (QGuiApplication::focusWindow() || QApplication::activeModalWidget() || !isVisible() ||
      closed_)
    return;
  activateWindow();
  screen_->setFocus();
}

void TMainWindow::MI_GameClick() {
  if (!form_)
    return;
  ShowGameMarks(mainMenu_);
  popup_.pm_ReadFFW->setChecked(form_->SystemRun.bKidokuFFW);
}

void TMainWindow::MI_ScreenClick() {
  if (!form_)
    return;
  ShowScreenMarks(mainMenu_);
  popup_.pm_FullScreen->setChecked(form_->bFullScreen);
}

void TMainWindow::ShowGameMarks(const TMainMenu1& m) {
  if (form_)
    m.MN_ReadSkip->setChecked(form_->SystemRun.bKidokuFFW);
}

void TMainWindow::ShowScreenMarks(const TMainMenu1& m) {
  if (!form_)
    return;
  m.MN_Window->setChecked(!form_->bFullScreen);
  m.MN_FullWindow->setChecked(form_->bFullScreen);
}

// The gallery entry shows how many of its pictures the player has unlocked.
void TMainWindow::ShowGraphicCaption(const TMainMenu1& m) {
  Forward([&m](TMainForm& f) {
    m.MN_Graphic->setText(GraphicCaption(TSaveLoad(f).UnlockedPictures(), TSaveLoad::kGalleryRows));
  });
}

// The exit stays in full screen too: there the popup is the one menu the mouse always reaches.
void TMainWindow::PopupMainMenuPopup() {
  if (!form_)
    return;
  popup_.pm_FullScreen->setChecked(form_->bFullScreen);
  popup_.pm_ReadFFW->setChecked(form_->SystemRun.bKidokuFFW);
}

// Qt flips a checkable entry by itself; the mark must show the core's flag instead.
void TMainWindow::ReadSkipClicked() {
  Forward(&TMainForm::MN_ReadSkipClick);
  MI_GameClick();
}

void TMainWindow::MN_FullScreenClick() {
  Forward(&TMainForm::MN_FullScreenClick);
  MI_ScreenClick();
}

// "ウィンドウモード" names the mode it leads to: in window mode there is nothing to do.
void TMainWindow::MN_WindowClick() {
  if (form_ && form_->bFullScreen)
    Forward(&TMainForm::MN_FullScreenClick);
  MI_ScreenClick();
}

// The menu bar's exit answers Alt+X through its mnemonic while the bar shows; a shortcut on the
// same keys beside it would make both ambiguous, so the window's own Alt+X lives only while the
// bar is hidden. Alt+F4 is the desktop's close, for the player whose window manager (or whose
// full screen) does not give it.
void TMainWindow::ConnectExitKeys() {
  exitKeys_ = new QAction(this);
  exitKeys_->setShortcutContext(Qt::WindowShortcut);
  exitKeys_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
  addAction(exitKeys_);
  connect(exitKeys_, &QAction::triggered, this, [this] {
    if (form_)
      ExitAsked();
    else
      close();
  });
}

void TMainWindow::SetFullScreen(bool on) {
  if (on == fullScreen_)
    return;
  fullScreen_ = on;
  if (on) {
    normalPos_ = pos();
    normalSize_ = size();
    menuBar()->hide();
    leftPanel_->hide();
    if (workbench_)
      workbench_->SetPanelsShown(false);
    // The player's fixed-size window would keep full screen from resizing it.
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    row_->setAlignment(ScreenHolder(), Qt::Alignment());
    row_->setStretchFactor(ScreenHolder(), 1);
    row_->setStretch(kTrailingStretch, 0);
    screen_->SetFit(true);
    exitKeys_->setShortcuts(
        {QKeySequence(Qt::ALT | Qt::Key_F4), QKeySequence(Qt::ALT | Qt::Key_X)});
    showFullScreen();
    // Without a window manager that honours the full-screen state the window must cover the
    // screen by itself.
    setGeometry(screen()->geometry());
  } else {
    exitKeys_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    showNormal();
    LeaveFullScreenLayout();
  }
}

void TMainWindow::LeaveFullScreenLayout() {
  screen_->SetFit(false);
  row_->setStretchFactor(ScreenHolder(), 0);
  row_->setStretch(kTrailingStretch, 1);
  row_->setAlignment(ScreenHolder(), Qt::AlignLeft | Qt::AlignTop);
  menuBar()->show();
  leftPanel_->setVisible(bCorvina_);
  if (workbench_)
    workbench_->SetPanelsShown(true);
  if (bCorvina_) {
    resize(normalSize_);
  } else {
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
  }
  move(normalPos_);
}

// The menu window lies along the top edge of the screen, as wide as the scaled game screen.
void TMainWindow::ShowSubForm(bool shown) {
  if (subForm_) {
    subForm_->hide();
    // Later, not now: the window's own entry may be what asked for the close.
    subForm_->deleteLater();
    subForm_ = nullptr;
  }
  if (!shown || closed_)
    return;
  const QRect frame = screen_->FrameRect();
  const QPoint corner(screen_->mapToGlobal(frame.topLeft()).x(), screen()->geometry().top());
  subForm_ = new TSubForm(this, QRect(corner, QSize(frame.width(), 0)));
  ConnectSubForm(*subForm_);
  subForm_->show();
  subForm_->raise();
  subForm_->repaint();
}

// Each entry of the strip does what the same entry of the main bar does. The core closes the
// menu window itself before it leaves full screen; until then its marks follow the core.
void TMainWindow::ConnectSubForm(TSubForm& sub) {
  const std::vector<QAction*> own = GameEntries(sub.Menu), main = GameEntries(mainMenu_);
  for (size_t i = 0; i < own.size(); ++i)
    if (!own[i]->menu())
      connect(own[i], &QAction::triggered, main[i], [this, target = main[i]] {
        target->trigger();
        if (subForm_) {
          ShowGameMarks(subForm_->Menu);
          ShowScreenMarks(subForm_->Menu);
        }
      });
  const TMainMenu1* m = &sub.Menu;
  connect(m->MI_Game, &QMenu::aboutToShow, this, [this, m] { ShowGameMarks(*m); });
  connect(m->MI_Screen, &QMenu::aboutToShow, this, [this, m] { ShowScreenMarks(*m); });
  connect(m->MI_Option, &QMenu::aboutToShow, this, [this, m] { ShowGraphicCaption(*m); });
}

void TMainWindow::MI_OptionClick() { ShowGraphicCaption(mainMenu_); }

// Like the dialog, the quick slot is not touched in the middle of a loop pass: the request is
// kept and carried out when the loop leaves.
void TMainWindow::MN_QuickSaveClick() {
  Forward([this](TMainForm& f) {
    if (!TSaveLoad::CanOpenSaveLoad(f)) {
      pending_ = TPendingDialog::QuickSave;
      return;
    }
    pending_ = TPendingDialog::None;
    if (SaveLoadOf(f).QuickSave())
      note_->Show(tr("クイックセーブしました"));
  });
}

void TMainWindow::MN_QuickLoadClick() {
  Forward([this](TMainForm& f) {
    if (!TSaveLoad::CanOpenSaveLoad(f)) {
      pending_ = TPendingDialog::QuickLoad;
      return;
    }
    pending_ = TPendingDialog::None;
    TSaveLoad saveLoad = SaveLoadOf(f);
    if (!saveLoad.SlotUsed(TSaveLoad::kQuickTag)) {
      note_->Show(tr("クイックセーブがありません"));
      return;
    }
    if (!Ask(TConfirm::LoadOverGame))
      return;
    if (saveLoad.QuickLoad()) {
      BacklogAfterLoad();
      note_->Show(tr("クイックロードしました"));
    }
  });
}

TSaveLoad TMainWindow::SaveLoadOf(TMainForm& form) const {
  return TSaveLoad(form, history_.get(), settings_.CBox_SaveResume != 0);
}

void TMainWindow::ClearBacklog() {
  if (history_)
    history_->Reset(); // which forgets the backlog's lines too
  else
    backlog_.Clear();
}

void TMainWindow::BacklogAfterLoad() {
  if (!history_)
    backlog_.Clear();
}

void TMainWindow::RequestStep(TPendingDialog step, uint64_t page) {
  if (!form_ || closed_ || !history_)
    return;
  pending_ = step;
  pendingPage_ = page;
  OpenPendingDialog();
}

// A page stepped back to is read again, not skipped past: read-text fast-forward stops.
void TMainWindow::RunStep() {
  const TPendingDialog step = std::exchange(pending_, TPendingDialog::None);
  Forward([this, step](TMainForm& f) {
    f.CloseSubForm();
    if (backlogView_ && backlogView_->isVisible())
      backlogView_->Dismiss();
    TRestoreResult result = TRestoreResult::Refused;
    if (step == TPendingDialog::StepBack)
      result = history_->StepBack();
    else if (step == TPendingDialog::StepForward)
      result = history_->StepForward();
    else
      result = history_->GoTo(pendingPage_);
    if (result == TRestoreResult::Restored && history_->SteppedBack())
      f.SystemRun.bKidokuFFW = false;
    screen_->setFocus();
  });
}

// While the player has stepped back, a click or a key that goes on steps forward through the
// pages kept; a click on a choice takes it, and the pages ahead are gone.
bool TMainWindow::Forwards() const {
  return form_ && history_ && history_->SteppedBack() &&
         !ChoiceAt(form_->Scene, form_->MouseDownPoint.x - form_->Window_Left,
                   form_->MouseDownPoint.y - form_->Window_Top);
}

void TMainWindow::ScreenClicked() {
  if (Forwards())
    return RequestStep(TPendingDialog::StepForward);
  Forward(&TMainForm::FormClick);
}

void TMainWindow::AdvanceByKey() {
  if (form_ && form_->Scene.SelectIDList.empty() && history_ && history_->SteppedBack())
    return RequestStep(TPendingDialog::StepForward);
  Forward(&TMainForm::KeyAdvance);
}

// The player's settings decide which questions are asked; "いいえ" leaves everything as it was.
bool TMainWindow::Ask(TConfirm what) {
  if (!form_ || closed_)
    return false;
  form_->CloseSubForm(); // in full screen the strip would stay over the question
  return Confirm(this, what, settings_);
}

void TMainWindow::ExitAsked() {
  if (!form_ || Ask(TConfirm::Exit))
    Forward(&TMainForm::MI_SysExitClick);
}

// A restart or a return to the opening begins the story again: the backlog starts anew.
void TMainWindow::RestartAsked(bool opening) {
  if (!Ask(opening ? TConfirm::ReturnOpening : TConfirm::Restart))
    return;
  ClearBacklog();
  Forward(opening ? &TMainForm::mn_ReturnOpeningClick : &TMainForm::mn_SkipToStartClick);
}

void TMainWindow::MI_HistoryClick() {
  if (!form_ || closed_ || (backlogView_ && backlogView_->isVisible()))
    return;
  form_->CloseSubForm();
  const bool voices = form_->Sound && BacklogReplaysVoices(settings_);
  TBacklogView::TReturnable returnable;
  if (history_)
    returnable = [this](uint64_t page) { return history_ && history_->CanGoTo(page); };
  backlogView_ = new TBacklogView(screen_, screen_->FrameRect(), backlog_, voices, returnable,
                                  form_->Scene.LineBreak);
  // Going back to a page asks as a load does; the backlog closes and the page shows.
  connect(backlogView_, &TBacklogView::returnRequested, this, [this](uint64_t page) {
    if (Ask(TConfirm::ReturnHere))
      RequestStep(TPendingDialog::GoToPage, page);
  });
  connect(backlogView_, &TBacklogView::closed, this, [this] {
    if (form_ && form_->Sound)
      form_->Sound->StopReplayVoice();
    screen_->setFocus();
  });
  if (voices)
    connect(backlogView_, &TBacklogView::voiceRequested, this, [this](const TWaveSource& voice) {
      if (form_ && form_->Sound)
        form_->Sound->ReplayVoice(voice);
    });
}

void TMainWindow::MI_GameSaveClick() { OpenSaveLoad(true); }

void TMainWindow::MI_GameLoadClick() { OpenSaveLoad(false); }

// The dialogs do not open in the middle of a loop pass; a request made then is kept and the
// dialog opens when the loop leaves (or shows choices), so no menu click is lost.
// Errors while the first page is read escape to Forward; later ones are shown by the dialog.
void TMainWindow::OpenSaveLoad(bool save) {
  Forward([this, save](TMainForm& f) {
    if (!TSaveLoad::CanOpenSaveLoad(f)) {
      pending_ = save ? TPendingDialog::Save : TPendingDialog::Load;
      return;
    }
    pending_ = TPendingDialog::None;
    TSaveLoad saveLoad = SaveLoadOf(f);
    TSaveLoadForm dialog(this, saveLoad,
                         save ? TSaveLoadForm::TMode::Save : TSaveLoadForm::TMode::Load,
                         DialogPlace(f));
    connect(&dialog, &TSaveLoadForm::slotLoaded, this, [this](const QImage& picture) {
      BacklogAfterLoad();
      if (!picture.isNull() && holdFrame_)
        screen_->ShowPicture(picture);
    });
    dialog.SetConfirm([this, &dialog](TConfirm what) { return Confirm(&dialog, what, settings_); });
    dialog.FormShow();
    dialog.exec();
    RepaintScreen(f);
  });
}

void TMainWindow::MN_CGCollectClick() {
  Forward([this](TMainForm& f) {
    if (!TSaveLoad::CanOpenGallery(f)) {
      pending_ = TPendingDialog::Gallery;
      return;
    }
    pending_ = TPendingDialog::None;
    TSaveLoad saveLoad(f);
    TCGCollectForm dialog(this, saveLoad, DialogPlace(f));
    dialog.FormShow();
    dialog.exec();
    RepaintScreen(f);
  });
}

void TMainWindow::OpenPendingDialog() {
  if (!form_ || closed_)
    return;
  switch (pending_) {
  case TPendingDialog::Save:
  case TPendingDialog::Load:
    if (TSaveLoad::CanOpenSaveLoad(*form_))
      OpenSaveLoad(pending_ == TPendingDialog::Save);
    break;
  case TPendingDialog::Gallery:
    if (TSaveLoad::CanOpenGallery(*form_))
      MN_CGCollectClick();
    break;
  case TPendingDialog::QuickSave:
    if (TSaveLoad::CanOpenSaveLoad(*form_))
      MN_QuickSaveClick();
    break;
  case TPendingDialog::QuickLoad:
    if (TSaveLoad::CanOpenSaveLoad(*form_))
      MN_QuickLoadClick();
    break;
  // A restore replaces the run: at the end of a pass, or while no loop runs.
  case TPendingDialog::StepBack:
  case TPendingDialog::StepForward:
  case TPendingDialog::GoToPage:
    if (form_->AtSafePoint())
      RunStep();
    break;
  case TPendingDialog::None:
    break;
  }
}

// Dialogs sit over the game screen; in full screen the menu strip goes first, as it would
// otherwise stay over the dialog.
TDialogPlace TMainWindow::DialogPlace(TMainForm& form) {
  form.CloseSubForm();
  const QRect frame = screen_->FrameRect();
  return {QRect(screen_->mapToGlobal(frame.topLeft()), frame.size())};
}

// The screen shows the last presented frame again. Not while a reset's hold is on: the screen
// then keeps the frame (or the loaded slot's picture) until the restarted scene draws.
void TMainWindow::RepaintScreen(const TMainForm& form) {
  if (!closed_ && !holdFrame_ && form.Scene.PastEfxID && form.Scene.PastEfxID->SrcImage)
    screen_->Present(*form.Scene.PastEfxID->SrcImage);
}

void TMainWindow::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
  if (settings_.ComBox_Right == 0) {
    MN_CGCollectClick();
    return;
  }
  popup_.menu->popup(event->globalPos());
}

void TMainWindow::Attach(TMainForm* form) {
  history_.reset(); // it follows the form attached before
  form_ = form;
  watch_.Forget();
  if (workbench_)
    workbench_->Attach(form);
  if (!form)
    return;
  // The player's pages are kept in player mode; the backlog follows the rows run, beside
  // whoever else traces them, each line marked with its row and page.
  if (!bCorvina_) {
    history_ = std::make_unique<TPlayHistory>(*form);
    history_->OnForget = [this](uint64_t row) {
      if (row == 0)
        backlog_.Clear();
      else
        backlog_.TruncateFrom(row);
    };
  }
  form->TraceRow = [this, earlier = form->TraceRow](const TScriptRow& r) {
    if (earlier)
      earlier(r);
    backlog_.Row(r,
                 history_ ? TBacklogMark{history_->RowNow(), history_->PageNow()} : TBacklogMark{});
  };
  // The game's name titles the window and every box the program shows.
  const QString name = QString::fromStdString(GameName(form->strExecPath));
  QGuiApplication::setApplicationDisplayName(name);
  setWindowTitle(name);
  store_ = std::make_unique<TPlayerSettingsStore>(QString::fromStdString(form->strExecPath));
  backlog_.SetVoiceChannels(store_->VoiceChannels(), form->bCorvina);
  ApplySettings(store_->Load());
  if (settings_.CBox_SaveWinPos)
    if (const auto pos = store_->WindowPos())
      move(*pos);
  if (settings_.CBox_FullScreen)
    QTimer::singleShot(0, this, [this] {
      if (form_ && !form_->bFullScreen)
        FullScreenByKey();
    });
}

void TMainWindow::ApplySettings(const TPlayerSettings& settings) {
  settings_ = settings;
  ApplySpeech();
  backlog_.SetMaxLines(static_cast<size_t>(std::max(settings_.SEdit_HisBuf, 1)));
  if (history_)
    history_->SetMaxPages(static_cast<size_t>(std::max(settings_.SEdit_HisBuf, 1)));
  screen_->SetSmoothOff(settings_.CBox_GSYS_Strecth != 0);
  if (form_ && store_)
    Forward([this](TMainForm& f) {
      ApplyPlayerSettings(f, settings_, store_->VoiceChannels());
      if (history_)
        history_->NotePace();
    });
}

void TMainWindow::MI_CFGEasyClick() {
  if (!form_ || closed_)
    return;
  if (!cfgForm_) {
    const QString sound =
        form_->Sound ? TrCore(form_->Sound->DDSD1.DeviceDescription()) : tr("none");
    EnsureSpeech(); // the settings say whether the desktop can speak
    TMachineInfo machine = ThisMachine(sound);
    machine.SpeechPresent = desktopSpeech_ ? desktopSpeech_->Present() : speech_ != nullptr;
    machine.SpeechAsked = desktopSpeech_ && !desktopSpeech_->Answered();
    if (desktopSpeech_)
      machine.Voices = desktopSpeech_->VoiceNames();
    cfgForm_ = new TCFGForm(this, settings_, machine);
    cfgForm_->setAttribute(Qt::WA_DeleteOnClose);
    connect(cfgForm_, &TCFGForm::applied, this, [this](const TPlayerSettings& s) {
      if (store_)
        store_->Save(s);
      ApplySettings(s);
    });
  } else if (!cfgForm_->isVisible())
    cfgForm_->SetSettings(settings_); // not what a cancelled visit left in the controls
  cfgForm_->show();
  cfgForm_->raise();
  cfgForm_->activateWindow();
}

void TMainWindow::keyPressEvent(QKeyEvent* event) {
  if (!form_ || closed_)
    return QMainWindow::keyPressEvent(event);
  const int key = event->key();
  if (key == Qt::Key_V && !(event->modifiers() & ~Qt::KeypadModifier) && !event->isAutoRepeat())
    return ToggleSelfVoicing();
  if (settings_.CBox_KyeBd == 0 && IsForcedSkipKey(key, settings_)) {
    if (!event->isAutoRepeat())
      Forward([](TMainForm& f) { f.SetForcedSkip(true); });
    return;
  }
  switch (KeyCommandFor(key, event->modifiers(), settings_)) {
  case TKeyCommand::Advance:
    if (!event->isAutoRepeat())
      AdvanceByKey();
    return;
  case TKeyCommand::Rollback:
    return RequestStep(TPendingDialog::StepBack);
  case TKeyCommand::Forward:
    if (history_ && history_->SteppedBack())
      RequestStep(TPendingDialog::StepForward);
    return;
  case TKeyCommand::ChoiceNext:
    return Forward([](TMainForm& f) { f.KeyChoiceStep(1); });
  case TKeyCommand::ChoicePrev:
    return Forward([](TMainForm& f) { f.KeyChoiceStep(-1); });
  case TKeyCommand::Popup:
    popup_.menu->popup(screen_->mapToGlobal(screen_->FrameRect().center()));
    return;
  case TKeyCommand::FullScreen:
    if (!event->isAutoRepeat())
      FullScreenByKey();
    return;
  case TKeyCommand::None:
    break;
  }
  QMainWindow::keyPressEvent(event);
}

void TMainWindow::keyReleaseEvent(QKeyEvent* event) {
  if (!event->isAutoRepeat() && IsForcedSkipKey(event->key(), settings_))
    ReleaseForcedSkip();
  QMainWindow::keyReleaseEvent(event);
}

// A window that loses the focus never sees the key's release.
void TMainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && !isActiveWindow())
    ReleaseForcedSkip();
  QMainWindow::changeEvent(event);
}

void TMainWindow::ReleaseForcedSkip() {
  if (form_ && form_->ForcedSkip())
    Forward([](TMainForm& f) { f.SetForcedSkip(false); });
}

// The full-screen toggle leaves the game paused until the pointer says where it is (below the
// top strip it runs, in the strip the menu window opens); a key tells it at once.
void TMainWindow::FullScreenByKey() {
  MN_FullScreenClick();
  if (!form_ || !form_->bFullScreen)
    return;
  const QPoint p = screen_->ToGame(screen_->mapFromGlobal(QCursor::pos()));
  const QPoint inside(std::clamp(p.x(), 0, TGameScreen::kWidth - 1),
                      std::clamp(p.y(), TMainForm::kMenuStrip, TGameScreen::kHeight - 1));
  Forward([inside](TMainForm& f) { f.FormMouseMove(inside.x(), inside.y()); });
}

void TMainWindow::wheelEvent(QWheelEvent* event) {
  event->accept();
  if (!form_ || closed_)
    return;
  // One step a notch; a touchpad's small turns add up to notches.
  constexpr int kNotch = 120;
  wheelRest_ += event->angleDelta().y();
  while (std::abs(wheelRest_) >= kNotch) {
    const int step = wheelRest_ > 0 ? kNotch : -kNotch;
    wheelRest_ -= step;
    RunButtonAction(WheelAction(step, settings_));
  }
}

void TMainWindow::RunButtonAction(TButtonAction action) {
  switch (action) {
  case TButtonAction::Advance:
    return AdvanceByKey();
  case TButtonAction::Rollback:
    return RequestStep(TPendingDialog::StepBack);
  case TButtonAction::MessageSkip:
    return ReadSkipClicked();
  case TButtonAction::Load:
    return MI_GameLoadClick();
  case TButtonAction::Save:
    return MI_GameSaveClick();
  case TButtonAction::Gallery:
    return MN_CGCollectClick();
  case TButtonAction::History:
    return MI_HistoryClick();
  case TButtonAction::None:
    return;
  }
}

void TMainWindow::closeEvent(QCloseEvent* event) {
  // The desktop's close box asks as the exit entry does; a close by the program or by a signal
  // does not.
  if (event->spontaneous() && form_ && !closed_ && !Ask(TConfirm::Exit)) {
    event->ignore();
    return;
  }
  if (store_ && settings_.CBox_SaveWinPos && !closed_)
    store_->SaveWindowPos(fullScreen_ ? normalPos_ : pos());
  if (cfgForm_)
    cfgForm_->close();
  if (form_ && !closed_) {
    closed_ = true;
    try {
      form_->FormClose();
    } catch (...) {
      std::_Exit(0); // a failure while freeing ends the program at once, without a message
    }
  }
  closed_ = true;
  timer1_.stop();
  idle_.stop();
  event->accept();
}

void TMainWindow::Present(const TWImage& surface) {
  if (holdFrame_) {
    if (AllOneColour(surface, holdColor_))
      return;
    holdFrame_ = false;
  }
  screen_->Present(surface);
}

void TMainWindow::FillScreen(TColor color) {
  holdFrame_ = true;
  holdColor_ = color;
}

void TMainWindow::DrawDirect(const TWImage& glyph, int x, int y) {
  if (holdFrame_) {
    holdFrame_ = false; // text typed straight onto the screen goes onto the filled screen
    screen_->Fill(holdColor_);
  }
  screen_->DrawDirect(glyph, x, y);
}

void TMainWindow::Message(std::string_view text) {
  ShowMessageBox(isVisible() ? this : nullptr, text);
}

void TMainWindow::MessageWithCause(std::string_view text, std::string_view cause) {
  ShowMessageBox(isVisible() ? this : nullptr, text, cause);
}

void TMainWindow::PumpMessages() {
  QCoreApplication::processEvents();
  OpenPendingDialog(); // a pass that shows choices lets the save/load dialog open
  ScreenChanged();
}

void TMainWindow::RemoveQueuedMouseMessages() { mouseDrain_.Drain(windowHandle()); }

void TMainWindow::SetTimer(bool enabled, int interval_ms) {
  // Like the old timer, an interval of 0 never fires; a closed window starts nothing again.
  // Enabling a running timer of the same interval keeps its countdown: the full-screen mouse
  // move enables it on every move, and restarting each time would starve it.
  if (enabled && interval_ms > 0 && !closed_) {
    if (!timer1_.isActive() || timer1_.interval() != interval_ms)
      timer1_.start(interval_ms);
  } else
    timer1_.stop();
}

void TMainWindow::SetIdleHook(bool installed) {
  if (installed && !closed_)
    idle_.start();
  else
    idle_.stop();
}

uint32_t TMainWindow::TickCount() {
  using namespace std::chrono;
  return static_cast<uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void TMainWindow::Wait(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void TMainWindow::WaitForEvents(uint32_t max_ms) {
  if (max_ms == 0) {
    QCoreApplication::processEvents();
    return;
  }
  // The single-shot timer is itself an event, so the wait ends after max_ms at the latest.
  QTimer wake;
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
  wake.start(static_cast<int>(std::min<uint32_t>(max_ms, INT_MAX)));
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void TMainWindow::Close() { close(); }

void TMainWindow::SetSpeechEngine(std::unique_ptr<TSpeechEngine> engine) {
  if (voicing_)
    voicing_->SetOn(false);
  desktopSpeech_ = nullptr;
  speech_ = std::move(engine);
  voicing_ = speech_ ? std::make_unique<TSelfVoicing>(*speech_) : nullptr;
  ApplySpeech();
}

// The desktop's speech service is asked for only once the player wants it: starting it costs
// time, and a player who never turns the voice on never needs it.
void TMainWindow::ApplySpeech() {
  if (settings_.CBox_SelfVoicing != 0)
    EnsureSpeech();
  if (desktopSpeech_) // the games speak Japanese; a voice of that language where there is one
    desktopSpeech_->Choose(settings_.ComBox_SpeechVoice, QLocale(QLocale::Japanese));
  if (voicing_) {
    voicing_->SetReadVoicedPages(settings_.CBox_SpeakVoiced != 0);
    voicing_->SetOn(settings_.CBox_SelfVoicing != 0 &&
                    (!desktopSpeech_ || desktopSpeech_->Present()));
  }
  ShowClickMark(watch_.Now());
}

void TMainWindow::EnsureSpeech() {
  if (speech_)
    return;
  auto desktop = std::make_unique<TQtSpeech>([this] { SpeechAnswered(); });
  desktopSpeech_ = desktop.get();
  speech_ = std::move(desktop);
  voicing_ = std::make_unique<TSelfVoicing>(*speech_);
}

// The service may answer long after it was asked: the voice starts then, and the settings, if
// open, say what it offers.
void TMainWindow::SpeechAnswered() {
  ApplySpeech();
  if (settings_.CBox_SelfVoicing && !desktopSpeech_->Present())
    note_->Show(tr("読み上げに使える音声サービスがありません"));
  if (cfgForm_)
    cfgForm_->SetSpeech(desktopSpeech_->Present(), desktopSpeech_->VoiceNames());
}

// V turns the voice on or off and keeps the choice, as the settings' check box does.
void TMainWindow::ToggleSelfVoicing() {
  TPlayerSettings s = settings_;
  s.CBox_SelfVoicing = s.CBox_SelfVoicing ? 0 : 1;
  if (store_)
    store_->Save(s);
  ApplySettings(s);
  if (s.CBox_SelfVoicing && desktopSpeech_ && !desktopSpeech_->Answered()) {
    note_->Show(tr("読み上げ：オン"));
    return; // it speaks once the service has answered
  }
  if (s.CBox_SelfVoicing && (!voicing_ || !voicing_->On())) {
    note_->Show(tr("読み上げに使える音声サービスがありません"));
    return;
  }
  note_->Show(s.CBox_SelfVoicing ? tr("読み上げ：オン") : tr("読み上げ：オフ"));
  if (voicing_ && voicing_->On()) {
    const TScreenText& now = watch_.Now();
    voicing_->Tell({now.choices.empty() ? TScreenEvent::PageShown : TScreenEvent::ChoicesShown},
                   now);
  }
}

void TMainWindow::ScreenChanged() {
  if (!form_ || closed_)
    return;
  // A last page that waits for a click stays until the player has read it.
  const bool ended = !bCorvina_ && form_->bRunEnded && !form_->key_wait;
  TScreenText now = ReadScreen(*form_, backlog_, ended);
  if (now == watch_.Now())
    return;
  if (!ended && endScreen_) { // a load or a restart left the end behind
    endScreen_->hide();
    endScreen_->deleteLater();
    screen_->setFocus();
  }
  const std::vector<TScreenEvent> events = watch_.Update(now);
  std::vector<QRect> rects;
  for (const auto& c : form_->Scene.SelectIDList)
    rects.emplace_back(c->SelectRect.Left, c->SelectRect.Top,
                       c->SelectRect.Right - c->SelectRect.Left,
                       c->SelectRect.Bottom - c->SelectRect.Top);
  screen_->SetReading(now, rects, events);
  if (voicing_)
    voicing_->Tell(events, now);
  ShowClickMark(now);
  if (std::find(events.begin(), events.end(), TScreenEvent::Ended) != events.end())
    ShowEndScreen();
}

void TMainWindow::ShowClickMark(const TScreenText& now) {
  std::optional<QRect> place;
  if (form_ && now.waiting && settings_.CBox_NoClickMark == 0)
    if (const auto p = ClickMarkPlace(*form_, backlog_))
      place = QRect(p->x, p->y, p->size, p->size);
  screen_->SetClickMark(place);
}

// A black screen where clicks do nothing would leave the player wondering: the story says it
// is over and offers the title or the way out.
void TMainWindow::ShowEndScreen() {
  if (endScreen_ || closed_)
    return;
  form_->CloseSubForm();
  endScreen_ = new TEndScreen(screen_, screen_->FrameRect());
  connect(endScreen_, &TEndScreen::titleRequested, this, &TMainWindow::TitleFromEnd);
  connect(endScreen_, &TEndScreen::exitRequested, this,
          [this] { Forward(&TMainForm::MI_SysExitClick); });
  if (voicing_)
    voicing_->SayNow(
        (TEndScreen::Words() + '\n' + endScreen_->TitleButton()->text()).toStdString());
}

// Nothing is lost at the end, so the title comes without the restart's question.
void TMainWindow::TitleFromEnd() {
  if (endScreen_) {
    endScreen_->hide();
    endScreen_->deleteLater();
  }
  screen_->setFocus();
  ClearBacklog();
  Forward(&TMainForm::mn_ReturnOpeningClick);
}

// A screen reader's press takes a choice as a click on it would.
void TMainWindow::ChoiceByReader(int index) {
  Forward([index](TMainForm& f) {
    if (index >= 0 && size_t(index) < f.Scene.SelectIDList.size())
      f.SelectLabel(*f.Scene.SelectIDList[size_t(index)]);
  });
}
