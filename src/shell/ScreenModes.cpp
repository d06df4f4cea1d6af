// Window and full-screen modes, and the menu window that stands in for the menu bar in full
// screen. The host does the windowing; the core keeps the state and the game's pauses.

#include "app/Host.h"
#include "app/MainForm.h"

void TMainForm::FullScreenMode() {
  if (bFullScreen) {
    CloseSubForm();
    Host.SetFullScreen(false);
    bFullScreen = false;
    if (bCorvina)
      Window_Left = LeftPanelWidth;
  } else {
    Host.SetFullScreen(true);
    bFullScreen = true;
    Window_Left = 0;
  }
}

void TMainForm::MN_FullScreenClick() {
  Host.SetTimer(false, d_time);
  FormIdle_Off();
  FullScreenMode();
  Host.Present(*Scene.PastEfxID->SrcImage);
  if (bFullScreen) {
    // The game stays paused until the mouse moves below the top strip.
    CloseSubForm();
  } else if (!runStopped_) {
    // Only a run in progress resumes: enabling the timer of a stopped or never started run
    // would start the script by itself.
    Host.SetTimer(true, d_time);
    FormIdle_On();
  }
}

void TMainForm::FormMouseMove(int x, int y) {
  MouseNowPoint = {x, y};
  if (!bFullScreen)
    return;
  if (y >= kMenuStrip) {
    CloseSubForm();
    ResumeFrameDrivers();
  } else {
    PauseFrameDrivers();
    OpenSubForm();
  }
}

void TMainForm::PauseFrameDrivers() {
  if (SystemRun.bUseTimer)
    Host.SetTimer(false, d_time);
  else
    FormIdle_Off();
}

void TMainForm::ResumeFrameDrivers() {
  if (runStopped_)
    return;
  if (SystemRun.bUseTimer)
    Host.SetTimer(true, d_time);
  else
    FormIdle_On();
}

void TMainForm::OpenSubForm() {
  subFormShown_ = true;
  Host.ShowSubForm(true);
}

void TMainForm::CloseSubForm() {
  if (!subFormShown_)
    return;
  subFormShown_ = false;
  Host.ShowSubForm(false);
}
