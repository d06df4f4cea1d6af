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

#include "app/MainForm.h"
#include "shell/SaveLoad.h"
#include "ui/DialogPlace.h"
#include "ui/ErrorReport.h"
#include "ui/GalleryDialog.h"
#include "ui/SaveLoadDialog.h"

TMainWindow::TMainWindow(bool bCorvina) : bCorvina_(bCorvina) {
  setWindowTitle(QGuiApplication::applicationDisplayName());
  BuildLayout();
  mainMenu_ = BuildMainMenu1(*menuBar(), bCorvina_);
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
  auto* row = new QHBoxLayout(central);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  leftPanel_ = new QWidget(central);
  leftPanel_->setFixedWidth(kLeftPanelWidth);
  leftPanel_->setVisible(bCorvina_);
  screen_ = new TGameScreen(central);
  row->addWidget(leftPanel_);
  row->addWidget(screen_, 0, Qt::AlignLeft | Qt::AlignTop);
  row->addStretch(1);
  setCentralWidget(central);
  if (bCorvina_)
    resize(kLeftPanelWidth + TGameScreen::kWidth,
           TGameScreen::kHeight + menuBar()->sizeHint().height());
  else
    layout()->setSizeConstraint(QLayout::SetFixedSize); // the player's window is the game screen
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

// Mouse points reach the core in client coordinates of the main window.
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

void TMainWindow::MN_FullScreenClick() { MI_ScreenClick(); }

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
  if (enabled && interval_ms > 0 && !closed_)
    timer1_.start(interval_ms);
  else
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
