#include "RunTable.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "authoring/ScriptColumns.h"
#include "base/Saying.h"
#include "database/Database.h"

namespace {
// Column names compare as SQLite compares them: without regard to ASCII letter case.
bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}
} // namespace

std::string RunTableFault(TDatabase& db, const std::string& table) {
  const std::vector<std::string> have = db.TableColumns(table);
  if (have.empty())
    return Say("Quillet", "quillet.dat にテーブル '%1' がありません").arg(table);
  std::vector<std::string_view> missing;
  for (std::string_view wanted : kScriptColumns)
    if (std::none_of(have.begin(), have.end(),
                     [wanted](const std::string& c) { return SameName(c, wanted); }))
      missing.push_back(wanted);
  if (missing.empty())
    return {};
  if (missing.size() == 1)
    return Say("Quillet", "テーブル '%1' はスクリプトのテーブルではありません: 列 %2 がありません")
        .arg(table)
        .arg(missing[0]);
  // A table of another kind lacks nearly all of them: the first few say enough.
  std::string named;
  for (size_t i = 0; i < missing.size() && i < 3; ++i)
    named += (i ? ", " : "") + std::string(missing[i]);
  if (missing.size() > 3)
    named += ", …";
  return Say("Quillet",
             "テーブル '%1' はスクリプトのテーブルではありません: %3 列 (%2) がありません")
      .arg(table)
      .arg(named)
      .arg(missing.size());
}
