// Player input and skip navigation: clicks, choices taken, read-text fast-forward and the jumps
// between read labels.

#include "app/Host.h"
#include "app/MainForm.h"
#include "app/PanelInteger.h"
#include "base/Saying.h"
#include "database/DataModule.h"
#include "scene/Choices.h"
#include "shell/ScriptSteps.h"

// The hit test uses the point where the button went down, made window-relative. A click that
// misses the choices falls through and is handled like a click on plain text.
void TMainForm::FormClick() {
  Host.RemoveQueuedMouseMessages();
  if (!Scene.SelectIDList.empty()) {
    TSelectID* hit = ChoiceAt(Scene, MouseDownPoint.x - Window_Left, MouseDownPoint.y - Window_Top);
    if (hit) {
      SelectLabel(*hit);
      return;
    }
  }
  if (!FinishTyping())
    NextStep();
}

// Acts only while a click is awaited, so a repeated call neither advances nor records a second
// Release, which would end another page in the history.
void TMainForm::NextStep() {
  if (!key_wait)
    return;
  key_wait = false;
  Tell(TRunInputKind::Release);
}

// Returns true when some text was still being typed; callers then hold back NextStep, so one click
// completes the text and the next advances. One input is recorded however many texts were
// unfinished.
bool TMainForm::FinishTyping() {
  bool typing = false;
  for (const auto& t : Scene.TextList)
    if (t->OutText && !t->select && !t->text_buffer.empty()) {
      t->FinishNow = true;
      typing = true;
    }
  if (typing)
    Tell(TRunInputKind::FinishTyping);
  return typing;
}

// The choice is recorded by ID before anything changes, because a replay looks it up by that ID
// and calls this method again.
void TMainForm::SelectLabel(TSelectID& choice) {
  Tell(TRunInputKind::Choice, choice.ID);
  try {
    // A flagID outside the table sets nothing, and a go_Label of 0 or less leaves the data set on
    // its row.
    if (choice.flagID >= 0 && choice.flagID < static_cast<int32_t>(Flag.size()))
      Flag[choice.flagID] = choice.flag;
    if (choice.go_Label > 0)
      DataModule1->adoMAIN.Locate("seq_no", choice.go_Label);
    // Clearing the list may destroy `choice`, so it must not be read after this.
    Scene.SelectIDList.clear();
    key_wait = false;
  } catch (const std::exception&) {
    ShowMessage(Say("Quillet", "SelectLabel 実行部でえらーdeath"));
  }
}

void TMainForm::MN_ReadSkipClick() { SystemRun.bKidokuFFW = !SystemRun.bKidokuFFW; }

void TMainForm::StartRunFromCurrentRow() {
  Win_img_default();
  SequenceStart(SystemRun.iLoopMode);
}

void TMainForm::mn_NextSkipClick() {
  SequenceStop();
  TQuery& q = DataModule1->adoMAIN;
  const int64_t remembered = CurrentSeqNo(q);
  if (StepForwardToReadLabel(q)) {
    StartRunFromCurrentRow();
  } else {
    ReturnTo(q, remembered);
    Continue_Exec();
  }
}

// Steps back twice: with read labels at rows 10 and 20 and play at 25, the first step finds 20 and
// the second 10. Without an earlier label, play continues from 20.
void TMainForm::mn_BeforeSkipClick() {
  SequenceStop();
  TQuery& q = DataModule1->adoMAIN;
  const int64_t b = CurrentSeqNo(q);
  if (!StepBackToReadLabel(q))
    ReturnTo(q, b);
  const int64_t a = CurrentSeqNo(q);
  if (StepBackToReadLabel(q)) {
    StartRunFromCurrentRow();
  } else {
    ReturnTo(q, a);
    Continue_Exec();
  }
}

void TMainForm::mn_SkipToStartClick() {
  SequenceStop();
  DataModule1->adoMAIN.First();
  StartRunFromCurrentRow();
}

void TMainForm::mn_ReturnOpeningClick() {
  SequenceStop();
  table_name = "script";
  ScriptRead();
  DataModule1->adoMAIN.First();
  StartRunFromCurrentRow();
}

// Unlike btnExecClick, it leaves out Win_img_default and records the restart as an input for
// replay.
void TMainForm::Continue_Exec() {
  if (RunPanel.cmbExecMode < 0)
    return;
  Tell(TRunInputKind::Continue);
  RunPanel.btnExecCaption = Say("Quillet", "実行中!");
  RunPanel.btnExecRed = true;
  RunPanel.btnSoundVisible = false;
  Total_Time = 0;
  limit_Seq = PanelInteger(RunPanel.edtStopSeq);
  d_time = PanelInteger(RunPanel.edtDTime);
  CD_Index = 0;
  SystemRun.bRunning = false;
  SequenceStart(RunPanel.cmbExecMode);
}

void TMainForm::btnExecClick() {
  if (RunPanel.cmbExecMode < 0)
    return;
  RunPanel.btnExecCaption = Say("Quillet", "実行中");
  RunPanel.btnExecRed = true;
  RunPanel.btnSoundVisible = false;
  Win_img_default();
  SequenceStart(RunPanel.cmbExecMode);
}
