// TScript: readiness of a row, the common part of running it, and the dispatch over the codes.

#include "interpreter/Script.h"

#include "base/Excerpt.h"
#include "base/Saying.h"
#include "database/DataModule.h"
#include "interpreter/CommandCodes.h"
#include "interpreter/RunContext.h"
#include "interpreter/SoundCommands.h"
#include "interpreter/TextCommands.h"
#include "sound/SoundSystem.h"

namespace {
// Reads a field straight from the current row of the query: NextSeqAgree is handed the command
// number alone, not the row.
int32_t Current(const TRunContext& F, const char* field) {
  return static_cast<int32_t>(F.DataModule1->adoMAIN.AsInteger(field));
}

// Stops the run and reports; the row stays current, so continuing tries it again.
bool StopNotReady(TRunContext& F, const std::string& reason) {
  F.SequenceStop();
  TScript::Report(F, Current(F, "seq_no"), reason);
  return false;
}

bool TextReady(TRunContext& F, TTextReadiness readiness, const std::string& windowMissing) {
  switch (readiness) {
  case TTextReadiness::Ready:
    return true;
  // Not a fault: the row is held back with neither a stop nor a message.
  case TTextReadiness::NotReady:
    return false;
  case TTextReadiness::WindowMissing:
    return StopNotReady(F, windowMissing);
  case TTextReadiness::LayerMissing:
    return StopNotReady(F, Say("Quillet", "表示すべきImageIDが存在しません"));
  }
  return false;
}
} // namespace

// Shows the message and nothing more; a caller that must halt calls SequenceStop itself, as
// StopNotReady does. The reason follows the number with no separator: seq_no 12 and reason "[3]"
// give "Script Error: seq12[3]".
void TScript::Report(TRunContext& F, int32_t seq_no, const std::string& reason) {
  F.ShowMessage(Say("Quillet", "Script Error: seq%1%2").arg(seq_no).arg(reason));
}

// Answers whether the current row may run now. False has two meanings: a layer or text window is
// not ready yet, which leaves the run going so that the row can be asked about again, or something
// the row needs is missing, which stops the run through StopNotReady. Commands without a rule here
// are ready at once.
bool TScript::NextSeqAgree(TRunContext& F, int32_t CommandNo) {
  TScene& scene = F.Scene;
  TImageID* layer = nullptr;
  switch (CommandNo) {
  case Code::cmdPlaceLayer:
    // A missing layer counts as ready, since BindLayer creates it; an existing one must have its
    // wait flag off.
    return !scene.GetImageID(Current(F, "Image_ID"), layer) || !layer->wait();
  case Code::cmdMoveLayer:
    // A move does not create its layer, so a missing one stops the run instead of passing as
    // ready.
    if (!scene.GetImageID(Current(F, "Image_ID"), layer))
      return StopNotReady(F, Say("Quillet", "描画すべきImageIDが存在しません"));
    return !layer->wait();
  case Code::cmdShowLayer:
    // Mode 0 acts on all the layers and other modes do nothing, so mode 1 alone has a particular
    // layer to wait for.
    if (Current(F, "command_mode") != 1)
      return true;
    return !scene.GetImageID(Current(F, "Image_ID"), layer) || !layer->wait();
  case Code::cmdCreateTextWindow:
    return TextWindowOpenReady(scene, Current(F, "ID1"));
  case Code::cmdShowText:
  case Code::cmdAddChoice:
    // A hidden window is shown first and the text row runs one pass later.
    return TextReady(F, TextShowReady(scene, Current(F, "ID1")),
                     Say("Quillet", "表示すべきTextIDが存在しません"));
  case Code::cmdSetTextPos:
    return TextReady(F, TextPosReady(scene, Current(F, "ID1")),
                     Say("Quillet", "変更すべきTextIDが存在しません"));
  default:
    return true;
  }
}

// Standard exceptions thrown while the row is read or run end here: the run stops and the message
// carries the cause. Faults that a command hands to Report do not come this way, and the run is
// not stopped for them here.
void TScript::ReadScript(TRunContext& F, bool bCorvina) {
  TScriptRow r;
  bool read = false;
  try {
    r = F.DataModule1->ReadCurrentRow();
    // From here on the handler may take the number from r; before this, r does not yet hold the
    // row.
    read = true;
    F.RowRunning(r);
    if (F.TraceRow)
      F.TraceRow(r);
    // A row timed 0 restarts the run's clock before its command is carried out.
    if (r.ExecTime == 0)
      F.Total_Time = 0;
    RunCommand(F, r, bCorvina);
  } catch (const std::exception& e) {
    // A row that cannot be read is named by its seq_no as the file holds it. The cause goes
    // beneath, in the words the game check uses for the row.
    const std::string seq = read ? std::to_string(r.seq_no) : F.DataModule1->CurrentSeqNoText();
    F.SequenceStop();
    F.ShowMessageWithCause(Say("Quillet", "seq_no :%1 実行中にError!").arg(seq),
                           Excerpt(e.what(), 400));
  }
}

// Sends the row to its command. Text commands get the scene and sound commands the sound system,
// not the whole run context, so what they mean for the context comes back as a return value or
// through CD_Index.
void TScript::RunCommand(TRunContext& F, const TScriptRow& r, bool bCorvina) {
  TScene& scene = F.Scene;
  // Binds the row's number so that text commands can report without the context. It holds r by
  // reference, so it must not outlive this call.
  const TReport report = [&F, &r](const std::string& reason) { Report(F, r.seq_no, reason); };
  TSoundSystem* sound = F.Sound;
  switch (r.command) {
  case Code::cmdFreeImage:
    cmdFreeImage(F, r);
    break;
  case Code::cmdLoadImage:
    cmdLoadImage(F, r, bCorvina);
    break;
  case Code::cmdAssignImage:
    cmdAssignImage(F, r);
    break;
  case Code::cmdPlaceLayer:
    cmdPlaceLayer(F, r);
    break;
  case Code::cmdMoveLayer:
    cmdMoveLayer(F, r);
    break;
  case Code::cmdFitLayer:
    cmdFitLayer(F, r);
    break;
  case Code::cmdShowLayer:
    cmdShowLayer(F, r);
    break;
  case Code::cmdCreateTextWindow:
    if (!::cmdCreateTextWindow(scene, r, report))
      F.ShowMessage(
          Say("Quillet", "TextFormatがみつかりません")); // the window's picture, refused for memory
    break;
  case Code::cmdShowText:
    // Only true changes key_wait; on false an earlier wait stays in force.
    if (::cmdShowText(scene, r, report))
      F.key_wait = true;
    break;
  case Code::cmdAddChoice:
    ::cmdAddChoice(scene, r, report);
    break;
  case Code::cmdSetTextPos:
    ::cmdSetTextPos(scene, r, report);
    break;
  case Code::cmdClearTextWindow:
    ::cmdClearTextWindow(scene, r);
    break;
  case Code::cmdPlayCD:
    // Without a sound system the CD and wave commands are skipped without an error, so a script
    // still runs.
    if (sound)
      cmdPlayCD(*sound, r, F.CD_Index);
    break;
  case Code::cmdStopCD:
    if (sound)
      cmdStopCD(*sound, F.CD_Index);
    break;
  case Code::cmdPlayWave:
    if (sound)
      cmdPlayWave(*sound, r, bCorvina);
    break;
  case Code::cmdStopFreeWave:
    if (sound)
      cmdStopFreeWave(*sound, r);
    break;
  case Code::cmdLoadWave:
    if (sound)
      cmdLoadWave(*sound, r, bCorvina);
    break;
  case Code::cmdFreeIdleWave:
    if (sound)
      cmdFreeIdleWave(*sound, r);
    break;
  case Code::cmdReplayWave:
    if (sound)
      cmdReplayWave(*sound, r);
    break;
  case Code::cmdStopWave:
    if (sound)
      cmdStopWave(*sound, r);
    break;
  case Code::cmdWaitClick:
    F.key_wait = true;
    break;
  case Code::cmdNoWait:
    F.key_wait = false;
    break;
  case Code::cmdJump:
    cmdJump(F, r.c3);
    break;
  case Code::cmdLabel:
  case Code::cmdNoOp:
    break;
  case Code::cmdJumpIfFlags:
    cmdJumpIfFlags(F, r);
    break;
  case Code::cmdSetFlag:
    cmdSetFlag(F, r);
    break;
  case Code::cmdWriteSaveSlot:
    cmdWriteSaveSlot(F, r, bCorvina);
    break;
  case Code::cmdSwitchScript:
    cmdSwitchScript(F, r);
    break;
  default:
    break; // codes outside the table do nothing
  }
}
