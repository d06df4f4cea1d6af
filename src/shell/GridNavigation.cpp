#include "shell/GridNavigation.h"

#include "database/Query.h"
#include "interpreter/CommandCodes.h"

namespace {
bool IsLabel(const TQuery& q) { return !q.Eof() && q.AsInteger("command") == Code::cmdLabel; }
} // namespace

// The test follows each step, so the row the grid was on is never the result.
void actBeforeLabelExecute(TQuery& dataSet) {
  if (!dataSet.Active())
    return;
  while (dataSet.RecNo() > 0) {
    dataSet.Prior();
    if (IsLabel(dataSet))
      return;
  }
}

void actAfterLabelExecute(TQuery& dataSet) {
  if (!dataSet.Active())
    return;
  while (!dataSet.Eof()) {
    dataSet.Next();
    if (IsLabel(dataSet))
      return;
  }
}
