// The sequencer: starting and stopping runs, the main loop's pass, and the run-state resets.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "app/Host.h"
#include "app/MainForm.h"
#include "app/PanelInteger.h"
#include "base/Saying.h"
#include "database/DataModule.h"
#include "graphics/Bmp.h"
#include "scene/Choices.h"
#include "sound/SoundSystem.h"

namespace {
bool Due(uint32_t now, uint32_t past, int32_t d_time) {
  return d_time < 0 || now - past > static_cast<uint32_t>(d_time);
}

// The clock stops at the ends of 32 bits rather than wrapping to the other end, whatever tick
// length a writer types.
int32_t AdvanceClock(int32_t clock, int32_t d_time) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{clock} + d_time, INT32_MIN, INT32_MAX));
}
} // namespace

void TMainForm::SequenceStart(int32_t mode) {
  ++runStarts_;
  bRunEnded = false;
  runStopped_ = false;
  if (std::exchange(freshRun_, false) && Observer)
    Observer->RunStarted();
  Now_Tick = PastDraw_Tick = PastRead_Tick = Host.TickCount();
  move_ck = true;
  switch (mode) {
  case 0:
    SystemRun.bUseTimer = true;
    SystemRun.bSeq_NoWait = false;
    Host.SetTimer(false, 0);
    Host.SetTimer(true, d_time);
    break;
  case 1:
    SystemRun.bUseTimer = false;
    SystemRun.bSeq_NoWait = false;
    FormIdle_On();
    break;
  case 2:
    SystemRun.bUseTimer = true;
    SystemRun.bSeq_NoWait = true;
    if (loopDepth_ > 0)
      SystemRun.bRunning = true; // the loop on the stack goes on with the new run
    else
      Application_Loop();
    break;
  default:
    break;
  }
  SystemRun.iLoopMode = mode;
}

void TMainForm::SequenceStop() {
  runStopped_ = true;
  SystemRun.bRunning = false;
  move_ck = false;
  Host.SetTimer(false, 0);
  FormIdle_Off();
  Host.SetIdleHook(false);
  limit_Seq = -1;
  SequenceStop_Btn_Sound();
  if (Sound)
    Sound->StopCD();
  if (Sound)
    Sound->StopAllWaves();
  if (Observer)
    Observer->RunStopped();
}

void TMainForm::SwitchScript(const std::string& table, int32_t start) {
  SequenceStop();
  // A refused name throws here with the running table still open where it was.
  DataModule1->ScriptRead(table);
  table_name = table;
  TQuery& q = DataModule1->adoMAIN;
  if (start > 0)
    while (!q.Eof() && q.AsInteger("seq_no") < start)
      q.Next();
  btnExecClick(); // the switched table runs as if Exec were pressed
}

void TMainForm::SequenceStop_Btn_Sound() {
  RunPanel.btnSoundVisible = true;
  RunPanel.btnExecCaption = Say("Quillet", "実行");
  RunPanel.btnExecRed = false;
  if (Sound) {
    Sound->StopMpSound();
    Sound->StopAllWaves();
  }
}

void TMainForm::FormIdle_On() {
  if (!SystemRun.bUseTimer)
    Host.SetIdleHook(true);
}

void TMainForm::FormIdle_Off() {
  if (!SystemRun.bUseTimer)
    Host.SetIdleHook(false);
}

void TMainForm::Timer1Timer() {
  // While a click is awaited every tick enters here, and each must move the script clock on by
  // d_time. A timer firing at exact multiples of d_time meets the "more than d_time" rule only
  // every other tick, so a tick counts as due by itself.
  if (!SystemRun.bRunning)
    Application_Loop(true);
}

bool TMainForm::FormIdle() {
  if (!SystemRun.bRunning)
    Application_Loop();
  return false;
}

void TMainForm::Application_Loop(bool timerTick) {
  struct Depth {
    int& n;
    explicit Depth(int& depth) : n(++depth) {}
    ~Depth() { --n; }
  } depth(loopDepth_);
  // A loop entered from inside a pump is not at a pump itself until it reaches one.
  const bool outerPumping = std::exchange(pumping_, false);
  SystemRun.bRunning = true;
  bool bSelectColorChange = false;
  TDatabase& db = DataModule1->Database();
  for (;;) {
    try {
      Scene.bSeq_NoWait = SystemRun.bSeq_NoWait;
      Host.LoopPassBegins(d_time);
      Now_Tick = Host.TickCount();
      const bool due = SystemRun.bSeq_NoWait || timerTick || Due(Now_Tick, PastDraw_Tick, d_time);
      timerTick = false; // later passes of this entry pace themselves
      if (due) {
        ++duePasses_;
        if (bSelectColorChange || move_ck)
          ShowComposedFrame();
        else
          PastDraw_Tick = Now_Tick; // a quiet pass still takes one tick of real time
        db.BeginDeferred();
        RunDueRows();
        CancelClickWaits();
        DetectChange(bSelectColorChange);
        if (bSelectColorChange || move_ck) {
          Scene.ComposeLayers();
          if (Scene.FinalEfxID->wait())
            PlayTransition();
        }
        if (Total_Time < 2147483600)
          Total_Time = AdvanceClock(Total_Time, d_time);
        TQuery& q = DataModule1->adoMAIN;
        if ((q.Eof() || q.AsInteger("seq_no") > limit_Seq) && !move_ck) {
          bRunEnded = !runStopped_; // not when a row error already stopped the run
          SequenceStop();
          SystemRun.bRunning = false;
          std::swap(Scene.WorkImage_ID, Scene.PastImage_ID);
        }
      } else {
        // Not due: sleep until it is, or until an event arrives, instead of spinning.
        pumping_ = true;
        Host.WaitForEvents(static_cast<uint32_t>(d_time) + 1 - (Now_Tick - PastDraw_Tick));
        pumping_ = false;
      }
      if (Sound)
        Sound->Poll();
      if (SoundPlay.ModeChange && Sound)
        Sound->SoundModeChange(SoundPlay);
      db.CommitDeferred();
      DataModule1->adoMAIN.ReadAhead();
      pumping_ = true;
      Host.PumpMessages();
      pumping_ = false;
      if (key_wait || !SystemRun.bRunning)
        break;
    } catch (const std::exception& e) {
      pumping_ = false;
      try {
        db.CommitDeferred();
      } catch (const std::exception&) {
        // The read marks of this pass are lost; the run stops below anyway.
      }
      SequenceStop();
      SystemRun.bRunning = false;
      const auto* dbError = dynamic_cast<const EDatabaseError*>(&e);
      if (dbError && dbError->Locked()) {
        ShowMessage(dbError->what()); // names the file another program holds
        break;
      }
      // At the end of the table the last row run is the one before the failure.
      std::string seq = DataModule1->CurrentSeqNoText();
      if (seq.empty() && lastRowRun_)
        seq = std::to_string(*lastRowRun_);
      ShowMessage(Say("Quillet", "実行ループ  seq_no : %1の直前でErrorを生じています").arg(seq));
      break;
    }
  }
  SystemRun.bRunning = false;
  pumping_ = outerPumping;
}

void TMainForm::IdlePasses(uint64_t n) {
  duePasses_ += n;
  for (; n > 0 && Total_Time < 2147483600; --n)
    Total_Time = AdvanceClock(Total_Time, d_time);
}

void TMainForm::ShowComposedFrame() {
  TWImage& frame = *Scene.FinalEfxID->SrcImage;
  if (SystemRun.bSaveBitmap)
    WriteFrameFile(frame);
  else
    PresentFrame(frame);
  Scene.SwapSurfaces();
  Now_Tick = PastDraw_Tick = Host.TickCount();
}

void TMainForm::PresentFrame(const TWImage& surface) { Host.Present(surface); }

void TMainForm::WriteFrameFile(const TWImage& surface) {
  WriteBmpFile(surface, strExecPath + FrameFileName(RunPanel.edtSaveBMP, OutputFileNo));
  ++OutputFileNo;
}

void TMainForm::RunDueRows() {
  TQuery& q = DataModule1->adoMAIN;
  uint64_t generation = 0;
  int command = 0, execTime = 0, seqNo = 0, tickCount = 0;
  for (int rows = 0; rows < kMaxRowsPerPass; ++rows) {
    if (!q.Active() || q.Eof())
      return;
    if (q.Generation() != generation) {
      // A table switch reopened the query: the new table's columns may stand elsewhere.
      generation = q.Generation();
      command = q.RequireField("command");
      execTime = q.RequireField("ExecTime");
      seqNo = q.RequireField("seq_no");
      tickCount = q.RequireField("TickCount");
    }
    if (!ST.NextSeqAgree(*this, static_cast<int32_t>(q.AsInteger(command))))
      return;
    if (q.Eof() || key_wait)
      return;
    const int64_t seq = q.AsInteger(seqNo);
    if (q.AsInteger(execTime) > Total_Time || seq > limit_Seq)
      return;
    lastRowRun_ = seq; // formatted only when a loop error names it
    Now_Tick = Host.TickCount();
    if (!bReplaying) { // a replayed row was read when it first ran
      q.Edit();
      q.SetField(tickCount, static_cast<int64_t>(static_cast<uint32_t>(Now_Tick - PastRead_Tick)));
    }
    PastRead_Tick = Now_Tick;
    const uint64_t starts = runStarts_;
    ST.ReadScript(*this, bCorvina);
    if (!q.Active())
      return;
    q.Next();
    // A row that started the run anew (a table switch starts the new table as Exec does) ends
    // the pass: the new run's rows begin on its first tick, so a table that switches to itself
    // costs one reset per pass, not a pass of resets without end.
    if (runStarts_ != starts)
      return;
  }
  // A pass that hits the limit (a jump onto the label above it) ends here, so the clock and the
  // message pump move on; the next pass carries on from the current row.
}

void TMainForm::CancelClickWaits() {
  if (SystemRun.bSeq_NoWait)
    key_wait = false;
  if (!Scene.SelectIDList.empty())
    key_wait = false;
  // The rules below follow the player's settings and keys, not the rows: a replay gets their
  // releases as inputs instead.
  if (bReplaying)
    return;
  const bool waited = key_wait;
  const TQuery& q = DataModule1->adoMAIN;
  if (SystemRun.bKidokuFFW && !q.Eof() && q.AsInteger("TickCount") >= 0)
    key_wait = false;
  if (forcedSkip_)
    key_wait = false;
  AutoAdvance();
  if (waited && !key_wait)
    Tell(TRunInputKind::Release);
}

bool TMainForm::Typing() const {
  for (const auto& t : Scene.TextList)
    if (t->OutText)
      return true;
  return false;
}

// The countdown starts once the awaited page is typed (and its voice has ended, when asked) and
// starts again whenever that stops being so.
void TMainForm::AutoAdvance() {
  if (!key_wait || !Pace.AutoAdvance || Typing() ||
      (Pace.WaitForVoice && Sound && Sound->VoicePlaying())) {
    pageDone_ = false;
    return;
  }
  if (!pageDone_) {
    pageDone_ = true;
    pageDoneAt_ = Now_Tick;
    return;
  }
  if (Now_Tick - pageDoneAt_ >= Pace.AutoAdvanceMs) {
    key_wait = false;
    pageDone_ = false;
  }
}

void TMainForm::DetectChange(bool& bSelectColorChange) {
  move_ck = false;
  for (const auto& t : Scene.TextList)
    if (t->OutText)
      move_ck = true;
  if (!move_ck)
    for (const auto& l : Scene.ImageIDList)
      if (l->wait())
        move_ck = true;
  bSelectColorChange = !Scene.SelectIDList.empty() && SelectLabel_Color_ck();
}

bool TMainForm::SelectLabel_Color_ck() {
  return ::SelectLabel_Color_ck(Scene, MouseNowPoint.x - Window_Left, MouseNowPoint.y - Window_Top);
}

void TMainForm::PlayTransition() {
  TImageID& screen = *Scene.FinalEfxID;
  while (!screen.EfxList.empty()) {
    Now_Tick = Host.TickCount();
    if (!SystemRun.bSeq_NoWait)
      for (uint32_t now = Now_Tick; !Due(now, PastDraw_Tick, d_time); now = Host.TickCount())
        Host.Wait(static_cast<uint32_t>(d_time) + 1 - (now - PastDraw_Tick));
    if (Scene.Sketching) {
      screen.Advance();
    } else {
      if (screen.EFX == 10 && screen.SrcImage) {
        const std::unique_ptr<TWImage> whirled = Whirl.WhirlBitmap(*screen.SrcImage);
        whirled->BlockCopy(0, 0, whirled->Width(), whirled->Height(), 0, 0, *screen.SrcImage);
      }
      screen.Draw();
    }
    PresentFrame(*Scene.PastEfxID->SrcImage);
    PastDraw_Tick = Now_Tick;
  }
  Scene.NoteTransition();
  screen.EFX = 0;
  screen.E_Now = 0;
  screen.E_FileId = 0;
  screen.Setwait(false);
  move_ck = true;
}

void TMainForm::Win_img_default() { ResetRunState(true); }

void TMainForm::Win_img_default2() { ResetRunState(false); }

void TMainForm::ResetRunState(bool clearFlags) {
  key_wait = false;
  Total_Time = 0;
  limit_Seq = PanelInteger(RunPanel.edtStopSeq);
  d_time = PanelInteger(RunPanel.edtDTime);
  CD_Index = 0;
  OutputFileNo = 0;
  SystemRun.bRunning = false;
  SystemRun.bKidokuFFW = Pace.ReadSkip;
  pageDone_ = false;
  Scene.ResetObjects();
  freshRun_ = true;
  if (Observer)
    Observer->RunReset();
  MouseDownPoint = MouseNowPoint = {0, 0};
  SoundPlay.ModeChange = false;
  Host.FillScreen(KeyColor);
  for (auto& w : Scene.WorkImage)
    w->Fill(KeyColor);
  Scene.Fresh = {true, true};
  if (clearFlags)
    Flag.fill(0);
  if (Sound)
    Sound->StopAllWaves();
}
