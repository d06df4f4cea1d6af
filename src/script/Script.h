#pragma once
// TScript: the command interpreter. It has no state of its own: it reads the current row of the
// running query and acts on the main form's state, its registries and the database.

#include <cstdint>
#include <string>

#include "script/ScriptRow.h"

class TMainForm;

class TScript {
public:
  /// The readiness rule for the current row; may stop the run and report.
  bool NextSeqAgree(TMainForm& F, int32_t CommandNo);
  /// Executes the current row; only jumps and the script switch move the current row.
  void ReadScript(TMainForm& F, bool bCorvina);

  /// "Script Error: seq" + row + reason.
  static void Report(TMainForm& F, int32_t seq_no, const std::string& reason);
  /// The report of a missing object: prefix + number + "]が存在しません".
  static void ReportMissing(TMainForm& F, int32_t seq_no, const std::string& prefix,
                            int32_t number);

private:
  void RunCommand(TMainForm& F, const TScriptRow& r, bool bCorvina);

  // Flow commands.
  void cmdJump(TMainForm& F, int32_t target);
  void cmdJumpIfFlags(TMainForm& F, const TScriptRow& r);
  void cmdSetFlag(TMainForm& F, const TScriptRow& r);
  void cmdWriteSaveSlot(TMainForm& F, const TScriptRow& r, bool bCorvina);
  void cmdSwitchScript(TMainForm& F, const TScriptRow& r);

  // Picture and layer commands.
  void cmdFreeImage(TMainForm& F, const TScriptRow& r);
  void cmdLoadImage(TMainForm& F, const TScriptRow& r, bool bCorvina);
  void cmdAssignImage(TMainForm& F, const TScriptRow& r);
  void cmdPlaceLayer(TMainForm& F, const TScriptRow& r);
  void cmdMoveLayer(TMainForm& F, const TScriptRow& r);
  void cmdFitLayer(TMainForm& F, const TScriptRow& r);
  void cmdShowLayer(TMainForm& F, const TScriptRow& r);
};
