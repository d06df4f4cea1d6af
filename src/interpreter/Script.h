#pragma once
// TScript: the command interpreter. It has no state of its own: it reads the current row of the
// running query and acts on the main form's state, its registries and the database.

#include <cstdint>
#include <string>

#include "database/ScriptRow.h"

class TRunContext;

class TScript {
public:
  /// The readiness rule for the current row; may stop the run and report.
  bool NextSeqAgree(TRunContext& F, int32_t CommandNo);
  /// Executes the current row; only jumps and the script switch move the current row.
  void ReadScript(TRunContext& F, bool bCorvina);

  /// "Script Error: seq" + row + reason.
  static void Report(TRunContext& F, int32_t seq_no, const std::string& reason);

private:
  void RunCommand(TRunContext& F, const TScriptRow& r, bool bCorvina);

  // Flow commands.
  void cmdJump(TRunContext& F, int32_t target);
  void cmdJumpIfFlags(TRunContext& F, const TScriptRow& r);
  void cmdSetFlag(TRunContext& F, const TScriptRow& r);
  void cmdWriteSaveSlot(TRunContext& F, const TScriptRow& r, bool bCorvina);
  void cmdSwitchScript(TRunContext& F, const TScriptRow& r);

  // Picture and layer commands.
  void cmdFreeImage(TRunContext& F, const TScriptRow& r);
  void cmdLoadImage(TRunContext& F, const TScriptRow& r, bool bCorvina);
  void cmdAssignImage(TRunContext& F, const TScriptRow& r);
  void cmdPlaceLayer(TRunContext& F, const TScriptRow& r);
  void cmdMoveLayer(TRunContext& F, const TScriptRow& r);
  void cmdFitLayer(TRunContext& F, const TScriptRow& r);
  void cmdShowLayer(TRunContext& F, const TScriptRow& r);
};
