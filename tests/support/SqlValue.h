#pragma once
// The first value a query answers, as the bytes the file holds: "<null>" for NULL and
// "<no row>" when the query fails or answers nothing. For tests that read a file back.

#include <sqlite3.h>

#include <string>

inline std::string FirstValue(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* st = nullptr;
  std::string out = "<no row>";
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW)
    out = sqlite3_column_type(st, 0) == SQLITE_NULL
              ? "<null>"
              : std::string(reinterpret_cast<const char*>(sqlite3_column_blob(st, 0)),
                            static_cast<size_t>(sqlite3_column_bytes(st, 0)));
  sqlite3_finalize(st);
  return out;
}
