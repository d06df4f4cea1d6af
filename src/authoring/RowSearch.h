#pragma once
// Find in rows: the next or previous row whose label, text_exec or text_view holds a text,
// without regard to case, going round the end of the table.

#include <string>

class TQuery;

/// The position of the matching row searched from the row after (or before) `from`, or -1.
int FindRow(const TQuery& q, const std::string& text, int from, bool forward);
