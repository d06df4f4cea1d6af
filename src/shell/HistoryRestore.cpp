// Restoring a position by replay: the run is reset at the position's start with the state kept
// there, and the loop runs again, pass for pass, on a host that shows and plays nothing, with the
// recorded inputs given after the passes they followed, up to the pass of the page. Replay rather
// than a snapshot of the scene: the engine is deterministic, so the rows rebuild every picture,
// layer, text window and choice exactly, and a position stays a few hundred bytes plus its
// inputs. Stretches where a click is awaited and nothing moves only move the script clock, so
// they are skipped in one step however long the player waited. Frames are only sketched (their
// layers advance, no pixels are drawn) until the last two pages before the one wanted; when
// those do not draw both frame surfaces afresh (a layer covering the screen each time), the
// replay is run again drawing every frame.

#include <exception>
#include <string>

#include "app/Host.h"
#include "app/MainForm.h"
#include "base/Saying.h"
#include "database/DataModule.h"
#include "shell/PlayHistory.h"
#include "sound/SoundSystem.h"

class TPlayHistory::TReplayHost : public THost {
public:
  TReplayHost(TPlayHistory& history, const TPosition& p, bool sketch)
      : history_(history), F_(history.F_), p_(p), origin_(history.F_.DuePasses()) {
    if (sketch)
      sketchUntil_ = SecondLastPageEnd(p);
  }
  /// Whether the pass after `pass` draws only a sketch.
  bool Sketches(uint64_t pass) const { return pass + 1 <= sketchUntil_; }

  bool Done() const { return done_; }
  bool Failed() const { return failed_; }
  bool Running() const { return timerOn_ && !failed_ && !done_; }

  void Present(const TWImage&) override {}
  void FillScreen(TColor) override {}
  void DrawDirect(const TWImage&, int, int) override {}
  void Message(std::string_view) override {} // shown when the rows first ran
  void RemoveQueuedMouseMessages() override {}
  void SetTimer(bool enabled, int) override { timerOn_ = enabled; }
  void SetIdleHook(bool) override {}
  uint32_t TickCount() override { return clock_; }
  void Wait(uint32_t ms) override { clock_ += ms; }
  void WaitForEvents(uint32_t ms) override { clock_ += ms; }
  void LoopPassBegins(int32_t d_time) override {
    clock_ += static_cast<uint32_t>(d_time < 0 ? 1 : d_time + 1); // every pass is due
  }
  void SetFullScreen(bool) override {}
  void ShowSubForm(bool) override {}
  void Close() override {}

  // The end of a pass: the inputs that followed it, and the end of the replay at the page.
  void PumpMessages() override {
    if (done_ || failed_) {
      F_.SystemRun.bRunning = false;
      return;
    }
    uint64_t pass = F_.DuePasses() - origin_;
    const uint64_t until = next_ < p_.Inputs.size() ? p_.Inputs[next_].pass : p_.Passes;
    if (Quiet() && until > pass) {
      F_.IdlePasses(until - pass);
      pass = until;
    }
    while (next_ < p_.Inputs.size() && p_.Inputs[next_].pass <= pass && !failed_) {
      if (p_.Inputs[next_].pass < pass)
        failed_ = true; // the run went past it: it cannot be what happened
      else
        Give(p_.Inputs[next_++]);
    }
    if (pass >= p_.Passes) {
      done_ = !failed_ && next_ == p_.Inputs.size() && pass == p_.Passes;
      failed_ = !done_;
    }
    if (done_ || failed_)
      F_.SystemRun.bRunning = false;
    F_.Scene.Sketching = Sketches(pass);
  }

private:
  static uint64_t SecondLastPageEnd(const TPosition& p) {
    int seen = 0;
    for (size_t i = p.Inputs.size(); i-- > 0;)
      if (p.Inputs[i].kind == TRunInputKind::Release || p.Inputs[i].kind == TRunInputKind::Choice)
        if (++seen == 2)
          return p.Inputs[i].pass;
    return 0;
  }

  // Awaiting a click with nothing moving: the next passes differ only in the script clock.
  bool Quiet() const {
    return F_.key_wait && F_.Scene.SelectIDList.empty() && !F_.move_ck && timerOn_ &&
           F_.SystemRun.bRunning;
  }

  void Give(const TRunInput& in) {
    switch (in.kind) {
    case TRunInputKind::Release:
      F_.NextStep();
      return;
    case TRunInputKind::FinishTyping:
      F_.FinishTyping();
      return;
    case TRunInputKind::Choice: {
      TSelectID* choice = nullptr;
      if (F_.Scene.GetSelectID(in.value, choice))
        F_.SelectLabel(*choice);
      else
        failed_ = true;
      return;
    }
    case TRunInputKind::Skipping:
      F_.SetForcedSkip(in.value != 0);
      return;
    case TRunInputKind::Pace:
      TPlayPace::Unpacked(in.value).ApplyTo(F_.Scene);
      history_.NotePace();
      return;
    case TRunInputKind::Continue:
      F_.SequenceStop();
      F_.Continue_Exec();
      return;
    }
  }

  TPlayHistory& history_;
  TMainForm& F_;
  const TPosition& p_;
  const uint64_t origin_;
  size_t next_ = 0;
  uint64_t sketchUntil_ = 0;
  uint32_t clock_ = 0;
  bool timerOn_ = false;
  bool done_ = false;
  bool failed_ = false;
};

namespace {
bool RowExists(TDatabase& db, const std::string& table, int64_t seqNo) {
  sqlite3_stmt* s = db.Prepare("SELECT 1 FROM " + QuoteIdentifier(table) + " WHERE seq_no = ?");
  sqlite3_bind_int64(s, 1, seqNo);
  const bool found = sqlite3_step(s) == SQLITE_ROW;
  sqlite3_reset(s);
  return found;
}
} // namespace

bool TPlayHistory::CanRestore(const TPosition& p) {
  TDataModule1& data = *F_.DataModule1;
  try {
    data.CheckScriptTable(p.Start.Table);
    if (!RowExists(data.Database(), p.Start.Table, p.Start.SeqNo))
      throw EDatabaseError(Say("Quillet", "%1 に行 %2 がありません")
                               .arg(p.Start.Table)
                               .arg(std::to_string(p.Start.SeqNo)));
  } catch (const EDatabaseError& e) {
    F_.ShowMessage(Say("Quillet", "この場面には戻れません (%1)").arg(e.what()));
    return false;
  }
  return true;
}

TRestoreResult TPlayHistory::Restore(const TPosition& p, uint64_t firstPage, uint64_t firstRow) {
  // Everything is checked before the game is touched: a refused restore leaves it as it was.
  if (!CanRestore(p) || !F_.AtSafePoint())
    return TRestoreResult::Refused;
  restoring_ = true;
  const TPlayPace ownPace = TPlayPace::Of(F_.Scene);
  Forget(firstPage, firstRow);
  bool reached = Replay(p, true);
  if (!reached || !F_.Scene.FrameFresh(F_.Scene.PastEfxID->SrcImage) ||
      !F_.Scene.FrameFresh(F_.Scene.FinalEfxID->SrcImage)) {
    Forget(firstPage, firstRow);
    reached = Replay(p, false);
  }
  Finish(reached, p, ownPace);
  restoring_ = false;
  if (reached)
    return TRestoreResult::Restored;
  F_.ShowMessage(Say("Quillet", "この場面には正確に戻れなかったため、場面の始めから再開します"));
  return TRestoreResult::FellBack;
}

// Runs the replay on a host that shows nothing and without sound; true when it reached the page
// exactly: every input given where it came, the segment rebuilt the same.
bool TPlayHistory::Replay(const TPosition& p, bool sketch) {
  TSoundSystem* const sound = F_.Sound;
  TReplayHost host(*this, p, sketch);
  F_.RouteHost(&host);
  F_.Sound = nullptr;
  F_.SetReplaying(true);
  bool reached = false;
  try {
    F_.SequenceStop();
    F_.DataModule1->ScriptRead(p.Start.Table);
    F_.table_name = p.Start.Table;
    F_.DataModule1->adoMAIN.Locate("seq_no", p.Start.SeqNo);
    F_.Win_img_default2();
    F_.Flag = p.Start.Flags;
    F_.Total_Time = p.Start.TotalTime;
    p.Start.Pace.ApplyTo(F_.Scene);
    sound_ = p.Start.Sound;
    F_.SequenceStart(0);
    F_.Scene.Sketching = host.Sketches(0);
    // Each entry runs at least one pass, and the host ends the replay at the page's pass.
    for (uint64_t entries = 0; host.Running() && entries <= uint64_t{p.Passes} + 1; ++entries)
      F_.Application_Loop(true);
    reached = host.Done() && segment_ && segment_->Start == p.Start && segment_->Inputs == p.Inputs;
  } catch (const std::exception&) {
    reached = false;
  }
  F_.Scene.Sketching = false;
  F_.SetReplaying(false);
  F_.Sound = sound;
  F_.RouteHost(nullptr);
  return reached;
}

// Shows the page reached, with its sound and the player's own pace again; or, when the replay
// failed, starts the scene again from its start with the state kept there.
void TPlayHistory::Finish(bool reached, const TPosition& p, TPlayPace ownPace) {
  if (!reached) {
    future_.clear();
    Drop();
    F_.SequenceStop();
    try {
      F_.DataModule1->ScriptRead(p.Start.Table);
      F_.table_name = p.Start.Table;
      F_.DataModule1->adoMAIN.Locate("seq_no", p.Start.SeqNo);
    } catch (const std::exception& e) {
      F_.ShowMessage(e.what());
    }
    F_.Win_img_default2();
    F_.Flag = p.Start.Flags;
    F_.Total_Time = p.Start.TotalTime;
    sound_ = p.Start.Sound;
  }
  // The key is not held as far as the page knows; the player's own speeds apply from here on.
  F_.SetForcedSkip(false);
  ownPace.Typing.Skipping = false;
  ownPace.ApplyTo(F_.Scene);
  NotePace();
  if (F_.Sound)
    sound_.Apply(*F_.Sound, F_.CD_Index);
  else
    F_.CD_Index = sound_.Track;
  if (!reached) {
    F_.SequenceStart(0);
    return;
  }
  // The loop goes on where the replay left it: the frame on the screen is shown again, and the
  // next pass shows the one composed last only if the page was still moving.
  const bool moving = F_.move_ck;
  F_.SequenceStart(0);
  F_.move_ck = moving;
  F_.Host.Present(*F_.Scene.PastEfxID->SrcImage);
}
