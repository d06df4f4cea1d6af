/*
 * Walks the caller's own query and leaves it where the walk stops: on the label found, else at the
 * end or on row 0.
 */
#include "shell/ScriptSteps.h"

#include "database/Query.h"
#include "interpreter/CommandCodes.h"

bool IsReadLabel(const TQuery& q) {
  return q.AsInteger("command") == Code::cmdLabel && q.AsInteger("TickCount") >= 0;
}

bool StepForwardToReadLabel(TQuery& q) {
  while (!q.Eof()) {
    q.Next();
    if (!q.Eof() && IsReadLabel(q))
      return true;
  }
  return false;
}

bool StepBackToReadLabel(TQuery& q) {
  while (q.RecNo() > 0) {
    // The step comes before the test, so the starting row is not itself considered.
    q.Prior();
    if (IsReadLabel(q))
      return true;
  }
  return false;
}

int64_t CurrentSeqNo(const TQuery& q) { return q.Eof() ? -1 : q.AsInteger("seq_no"); }

void ReturnTo(TQuery& q, int64_t seq_no) {
  if (seq_no < 0 || !q.Locate("seq_no", seq_no))
    q.MoveTo(q.RecordCount());
}
