/*
 * Sets up and closes the game's main form and links it to its host, data module and observer.
 * FormCreate runs before SetDataModule, so nothing it calls may count on DataModule1; ScriptRead
 * dereferences it and must come after. Messages, drawing, waits and closing go through Host, which
 * is bound to the switch, so RouteHost redirects them all at once.
 */
#include "app/MainForm.h"

#include <cstdio>
#include <cstdlib>

#include "app/Host.h"
#include "base/Saying.h"
#include "database/DataModule.h"
#include "graphics/Cpu.h"
#include "sound/SoundSystem.h"

TMainForm::TMainForm(THost& host, TSoundSystem* sound, TGlyphRenderer* glyphs, Options options)
    : TRunContext(sound, std::move(options.strExecPath), options.bCorvina), hostSwitch_(host),
      Host(hostSwitch_), LeftPanelWidth(options.LeftPanelWidth) {
  Scene.Glyphs = glyphs;
  Scene.DirectOut = this;
}

TMainForm::~TMainForm() = default;

void TMainForm::FormCreate() {
  // Development mode is chosen by the program's option; the rest follows start-up's order.
  SystemRun.bSaveBitmap = false;
  Window_Top = 0;
  // In development mode the game screen starts right of the panel: a width of 200 puts it at x =
  // 200.
  Window_Left = bCorvina ? LeftPanelWidth : 0;
  Scene.WinRect_x1 = {0, 0, 640, 480};
  if (Sound)
    Sound->SetPrimaryBufferFotmat(44100, 16, true);
  bFullScreen = false;
  bSkip = false;
  SystemRun = TSystemRun{};
  table_name = "Script";
  Scene.WorkImage_ID = 0;
  Scene.PastImage_ID = 1;
  key_wait = true;
  Win_img_default();
  if (!bCorvina)
    SequenceStart(0);
}

std::string IdleExecCaption() { return Say("Quillet", "実 行"); }

bool TMainForm::FormShow() {
  if (MMXCheck())
    return true;
  ShowMessage(Say("Quillet", "このプログラムはMMX対応CPUでしか動きません"));
  Host.Close();
  return false;
}

void TMainForm::FormClose() {
  // A close during a run only stops the run and returns; the teardown below needs another call.
  if (SystemRun.bRunning) {
    SequenceStop();
    return;
  }
  try {
    CloseSubForm();
    if (bFullScreen)
      FullScreenMode();
    Scene.ResetObjects();
    if (Sound)
      Sound->StopAllWaves();
    SystemRun.bRunning = false;
  } catch (...) {
    std::_Exit(0); // a failure while freeing ends the program at once, without a message
  }
}

void TMainForm::SetDataModule(TDataModule1* dataModule) {
  DataModule1 = dataModule;
  // q is captured by value because the loop variable is gone when a post happens; this is captured
  // too, so posts need a living form.
  for (TQuery* q : {&dataModule->adoMAIN, &dataModule->adoSaveLoad})
    q->AfterPost = [this, q] { DataModule1->adoMAINAfterPost(*q, bCorvina); };
}

void TMainForm::ShowMessage(const std::string& text) { Host.Message(text); }

void TMainForm::ShowMessageWithCause(const std::string& text, const std::string& cause) {
  Host.MessageWithCause(text, cause);
}

void TMainForm::RowRunning(const TScriptRow& row) {
  if (Observer)
    Observer->RowRun(row);
}

void TMainForm::Tell(TRunInputKind kind, int32_t value) {
  // Stamped with the number of due passes so far, not a clock time.
  if (Observer)
    Observer->Input(kind, value, duePasses_);
}

void TMainForm::DirectGlyph(const TWImage& glyph, int x, int y) { Host.DrawDirect(glyph, x, y); }

void TMainForm::GlyphPause(uint32_t ms) { Host.Wait(ms); }

void TMainForm::ScriptRead() { DataModule1->ScriptRead(table_name); }

void TMainForm::MI_SysExitClick() { Host.Close(); }

void TMainForm::FormPaint() { Host.Present(*Scene.PastEfxID->SrcImage); }

std::string TMainForm::FrameFileName(const std::string& stem, int32_t number) {
  // Room for any int32_t: 123456 keeps all six digits, and the longest value takes 11 characters
  // plus the terminator.
  char digits[16];
  std::snprintf(digits, sizeof digits, "%05d", number);
  return "Movie/" + stem + "_" + digits + ".bmp";
}
