#pragma once
// Walking the running script row by row to the nearest read label, as skipping and saving do.

#include <cstdint>

class TQuery;

/// A label row (command 83) whose TickCount shows it has run.
bool IsReadLabel(const TQuery& q);
/// Steps forward one row at a time; true when a read label was reached before the end.
bool StepForwardToReadLabel(TQuery& q);
/// Steps backward one row at a time; true when a read label was reached before the first row.
bool StepBackToReadLabel(TQuery& q);
/// The current row's seq_no, or −1 at the end of the table.
int64_t CurrentSeqNo(const TQuery& q);
/// Goes back to a remembered row; a row past the end stays at the end.
void ReturnTo(TQuery& q, int64_t seq_no);
