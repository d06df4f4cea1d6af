#include "ui/MainWindow.h"

#include <chrono>
#include <climits>
#include <exception>
#include <functional>
#include <thread>

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QScreen>

#include "app/MainForm.h"
#include "authoring/PanelRules.h"
#include "shell/SaveLoad.h"
#include "ui/DialogPlace.h"
#include "ui/ErrorReport.h"
#include "ui/player/GalleryDialog.h"
#include "ui/player/SaveLoadDialog.h"
#include "ui/workbench/LeftPanel.h"
#include "ui/workbench/Workbench.h"

namespace {

// The row holds the left panel, the game screen and what takes the spare width: a stretch that
// keeps the player's screen left, or the development window's right panel.
constexpr int kTrailingStretch = 2;
constexpr int kRightPanelWidth = 380; // the right page's four tabs side by side

} // namespace

TMainWindow::TMainWindow(bool bCorvina) : bCorvina_(bCorvina) {
  setWindowTitle(QGuiApplication::applicationDisplayName());
  BuildLayout();
  mainMenu_ = BuildMainMenu1(*menuBar(), bCorvina_);
  if (workbench_) {
    workbench_->ConnectFileMenu(mainMenu_);
    // Sized once the menu bar has its entries: the client area below it is the panels' own.
    resize(kLeftPanelWidth + TGameScreen::kWidth + kRightPanelWidth,
           kAboveBottomPanel + kBottomPanelHeight + menuBar()->sizeHint().height());
  }
  popup_ = BuildPopupMainMenu(*this);
  ConnectScreen();
  ConnectMenus();

  timer1_.setTimerType(Qt::PreciseTimer);
  connect(&timer1_, &QTimer::timeout, this, [this] { Forward(&TMainForm::Timer1Timer); });
  idle_.setInterval(0);
  // FormIdle always asks for more idle time (Done = false), so the hook simply keeps firing.
  connect(&idle_, &QTimer::timeout, this, [this] { Forward(&TMainForm::FormIdle); });
}

TMainWindow::~TMainWindow() = default;

void TMainWindow::BuildLayout() {
  auto* central = new QWidget(this);
  auto* row = row_ = new QHBoxLayout(central);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  screen_ = new TGameScreen(central);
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

void TMainWindow::Attach(TMainForm* form) {
  form_ = form;
  if (workbench_)
    workbench_->Attach(form);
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
  connect(screen_, &TGameScreen::clicked, this, [this] { Forward(&TMainForm::FormClick); });
}

void TMainWindow::ConnectMenus() {
  const TMainMenu1& m = mainMenu_;
  const TPopupMainMenu& p = popup_;
  connect(m.MI_Game, &QMenu::aboutToShow, this, &TMainWindow::MI_GameClick);
  connect(m.MI_Screen, &QMenu::aboutToShow, this, &TMainWindow::MI_ScreenClick);
  connect(p.menu, &QMenu::aboutToShow, this, &TMainWindow::PopupMainMenuPopup);

  for (QAction* a : {m.MN_ReadSkip, p.pm_ReadFFW})
    connect(a, &QAction::triggered, this, &TMainWindow::ReadSkipClicked);
  for (QAction* a : {m.MN_SkipToStart, p.pm_SkipToStart})
    Connect(a, &TMainForm::mn_SkipToStartClick);
  for (QAction* a : {m.MN_BeforeSkip, p.pm_BeforeSkip})
    Connect(a, &TMainForm::mn_BeforeSkipClick);
  for (QAction* a : {m.MN_NextSkip, p.pm_NextSkip})
    Connect(a, &TMainForm::mn_NextSkipClick);
  for (QAction* a : {m.MN_ReturnOpenning, p.pm_ReturnOpenin})
    Connect(a, &TMainForm::mn_ReturnOpeningClick);
  for (QAction* a : {m.MN_Window, m.MN_FullWindow, p.pm_FullScreen})
    connect(a, &QAction::triggered, this, &TMainWindow::MN_FullScreenClick);
  for (QAction* a : {m.MI_SysExit, p.pm_Exit})
    Connect(a, &TMainForm::MI_SysExitClick);
  for (QAction* a : {m.MI_GameSave, p.N8})
    connect(a, &QAction::triggered, this, &TMainWindow::MI_GameSaveClick);
  for (QAction* a : {m.MI_GameLoad, p.N9})
    connect(a, &QAction::triggered, this, &TMainWindow::MI_GameLoadClick);
  // The entry stays hidden; the full-screen menu window will offer the gallery too.
  connect(m.MN_Graphic, &QAction::triggered, this, &TMainWindow::MN_CGCollectClick);
}

void TMainWindow::MI_GameClick() {
  if (!form_)
    return;
  const bool on = form_->SystemRun.bKidokuFFW;
  mainMenu_.MN_ReadSkip->setChecked(on);
  popup_.pm_ReadFFW->setChecked(on);
}

void TMainWindow::MI_ScreenClick() {
  if (!form_)
    return;
  mainMenu_.MN_FullWindow->setChecked(form_->bFullScreen);
  popup_.pm_FullScreen->setChecked(form_->bFullScreen);
}

void TMainWindow::PopupMainMenuPopup() {
  if (!form_)
    return;
  popup_.pm_FullScreen->setChecked(form_->bFullScreen);
  popup_.pm_Exit->setVisible(!form_->bFullScreen);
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
    row_->setAlignment(screen_, Qt::Alignment());
    row_->setStretchFactor(screen_, 1);
    row_->setStretch(kTrailingStretch, 0);
    screen_->SetFit(true);
    showFullScreen();
    // Without a window manager that honours the full-screen state the window must cover the
    // screen by itself.
    setGeometry(screen()->geometry());
  } else {
    showNormal();
    LeaveFullScreenLayout();
  }
}

void TMainWindow::LeaveFullScreenLayout() {
  screen_->SetFit(false);
  row_->setStretchFactor(screen_, 0);
  row_->setStretch(kTrailingStretch, 1);
  row_->setAlignment(screen_, Qt::AlignLeft | Qt::AlignTop);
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

void TMainWindow::ConnectSubForm(TSubForm& sub) {
  connect(sub.MI_Game, &QMenu::aboutToShow, this, &TMainWindow::SubFormGameClick);
  connect(sub.MI_Screen, &QMenu::aboutToShow, this, &TMainWindow::SubFormScreenClick);
  connect(sub.MN_ReadSkip, &QAction::triggered, this, [this] {
    ReadSkipClicked();
    SubFormGameClick();
  });
  Connect(sub.mn_SkipToStart, &TMainForm::mn_SkipToStartClick);
  Connect(sub.mn_NextSkip, &TMainForm::mn_NextSkipClick);
  Connect(sub.mn_BeforeSkip, &TMainForm::mn_BeforeSkipClick);
  Connect(sub.mn_ReturnOpening, &TMainForm::mn_ReturnOpeningClick);
  // The core closes the menu window itself before it leaves full screen.
  connect(sub.MN_FullWindow, &QAction::triggered, this, &TMainWindow::MN_FullScreenClick);
  connect(sub.MI_GameSave, &QAction::triggered, this, &TMainWindow::MI_GameSaveClick);
  connect(sub.MI_GameLoad, &QAction::triggered, this, &TMainWindow::MI_GameLoadClick);
  connect(sub.MN_Graphic, &QAction::triggered, this, &TMainWindow::MN_CGCollectClick);
}

void TMainWindow::SubFormGameClick() {
  if (form_ && subForm_)
    subForm_->MN_ReadSkip->setChecked(form_->SystemRun.bKidokuFFW);
}

void TMainWindow::SubFormScreenClick() {
  if (form_ && subForm_)
    subForm_->MN_FullWindow->setChecked(form_->bFullScreen);
}

void TMainWindow::MI_GameSaveClick() { OpenSaveLoad(true); }

void TMainWindow::MI_GameLoadClick() { OpenSaveLoad(false); }

// Errors while the first page is read escape to Forward; later ones are shown by the dialog.
void TMainWindow::OpenSaveLoad(bool save) {
  Forward([this, save](TMainForm& f) {
    if (!TSaveLoad::CanOpenSaveLoad(f))
      return;
    TSaveLoad saveLoad(f);
    TSaveLoadForm dialog(this, saveLoad,
                         save ? TSaveLoadForm::TMode::Save : TSaveLoadForm::TMode::Load,
                         TDialogPlace::Of(*this, f.bFullScreen));
    dialog.FormShow();
    dialog.exec();
    RepaintScreen(f);
  });
}

void TMainWindow::MN_CGCollectClick() {
  Forward([this](TMainForm& f) {
    if (!TSaveLoad::CanOpenGallery(f))
      return;
    TSaveLoad saveLoad(f);
    TCGCollectForm dialog(this, saveLoad, TDialogPlace::Of(*this, f.bFullScreen));
    dialog.FormShow();
    dialog.exec();
    RepaintScreen(f);
  });
}

// The screen shows the last presented frame again: a load has just put the saved picture there.
void TMainWindow::RepaintScreen(const TMainForm& form) {
  if (!closed_ && form.Scene.PastEfxID && form.Scene.PastEfxID->SrcImage)
    screen_->Present(*form.Scene.PastEfxID->SrcImage);
}

void TMainWindow::contextMenuEvent(QContextMenuEvent* event) {
  popup_.menu->popup(event->globalPos());
  event->accept();
}

void TMainWindow::closeEvent(QCloseEvent* event) {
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

void TMainWindow::Present(const TWImage& surface) { screen_->Present(surface); }

void TMainWindow::FillScreen(TColor color) { screen_->Fill(color); }

void TMainWindow::DrawDirect(const TWImage& glyph, int x, int y) {
  screen_->DrawDirect(glyph, x, y);
}

void TMainWindow::Message(std::string_view text) {
  ShowMessageBox(isVisible() ? this : nullptr, text);
}

void TMainWindow::PumpMessages() { QCoreApplication::processEvents(); }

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
