/*
 * Searches the recordset in a circle from a starting row and returns the first row in that
 * direction whose text matches in one of three columns.
 */
#include "authoring/RowSearch.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "database/Query.h"

namespace {
std::string Folded(std::string s) {
  // ASCII letters only: Japanese text has no case, and UTF-8 bytes above 127 stay as they are.
  for (char& c : s)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The needle must already be folded; values that are not strings, NULL included, do not match.
bool Holds(const TFieldValue& v, const std::string& needle) {
  const auto* s = std::get_if<std::string>(&v);
  return s && Folded(*s).find(needle) != std::string::npos;
}
} // namespace

int FindRow(const TQuery& q, const std::string& text, int from, bool forward) {
  const int n = q.Active() ? q.RecordCount() : 0;
  if (n == 0 || text.empty())
    return -1;
  std::array<int, 3> fields = {q.FieldIndex("label"), q.FieldIndex("text_exec"),
                               q.FieldIndex("text_view")};
  const std::string needle = Folded(text);
  for (int step = 1; step <= n; ++step) {
    // Adding n keeps the remainder from going negative: with 5 rows, stepping back from row 0
    // gives (-1 + 5) % 5 = 4. Step n comes back to `from` itself, so a sole match is found again.
    const int row = ((forward ? from + step : from - step) % n + n) % n;
    for (int f : fields)
      if (f >= 0 && Holds(q.ValueAt(row, f), needle))
        return row;
  }
  return -1;
}
