/*
 * Steps a select over a second, read-only connection and appends its rows to a TRowSet in growing
 * pages, so a caller can use the first rows before the rest are read. One read transaction spans
 * the pages and the count, so both see the same state of the table. Reaching the last row or
 * failing ends that transaction. A failure is kept and thrown again by later reads.
 */
#include "database/RowReader.h"

#include <algorithm>

#include "database/Database.h"
#include "database/RowSet.h"

namespace {
// The first page is what the run needs at once; later pages grow so that reading n rows takes
// O(log n) pages, but stay short enough that none makes the run stumble.
constexpr int kFirstPage = 256;
// Pages double from 256 (512, 1024, 2048, 4096), so the sixth and later ones hold 8192 rows.
constexpr int kLongestPage = 8192;

TFieldValue OtherValue(sqlite3_stmt* stmt, int i) {
  if (sqlite3_column_type(stmt, i) == SQLITE_FLOAT)
    return sqlite3_column_double(stmt, i);
  // SQLite gives a null pointer for a blob of zero length, which becomes an empty TBlob.
  const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt, i));
  return TBlob{std::string(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(stmt, i)))};
}
} // namespace

std::vector<std::string> RowColumns(sqlite3_stmt* stmt) {
  std::vector<std::string> columns;
  // Column 0 is the rowid, so statement column i is field i - 1 of the row set.
  for (int i = 1; i < sqlite3_column_count(stmt); ++i)
    columns.emplace_back(sqlite3_column_name(stmt, i));
  return columns;
}

// Returns SQLITE_ROW when the limit stopped it, SQLITE_DONE at the end, else the error code. The
// limit is tested before stepping, so no row is fetched and then dropped.
int AppendRows(sqlite3_stmt* stmt, TRowSet& rows, int limit) {
  const int n = sqlite3_column_count(stmt);
  int rc = SQLITE_ROW;
  for (int read = 0; read < limit && (rc = sqlite3_step(stmt)) == SQLITE_ROW; ++read) {
    rows.AppendRow(sqlite3_column_int64(stmt, 0));
    const int rec = rows.Count() - 1;
    for (int i = 1; i < n; ++i) {
      switch (sqlite3_column_type(stmt, i)) {
      case SQLITE_NULL:
        break;
      case SQLITE_INTEGER:
        rows.Set(rec, i - 1, static_cast<int64_t>(sqlite3_column_int64(stmt, i)));
        break;
      case SQLITE_TEXT: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
        rows.SetText(
            rec, i - 1,
            std::string_view(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(stmt, i))));
        break;
      }
      default:
        rows.Set(rec, i - 1, OtherValue(stmt, i));
      }
    }
  }
  return rc;
}

std::unique_ptr<TRowReader> TRowReader::Start(TDatabase& db, const std::string& sql,
                                              std::string countSql) {
  if (!db.CanReadApart())
    return nullptr;
  sqlite3* conn = nullptr;
  if (sqlite3_open_v2(sqlite3_db_filename(db.Handle(), "main"), &conn,
                      SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    // A failed open can still hand back a handle that must be closed.
    sqlite3_close(conn);
    return nullptr; // the main connection reads the rows as it always could
  }
  std::unique_ptr<TRowReader> reader(new TRowReader(db, conn));
  sqlite3_busy_timeout(conn, kBusyTimeoutMs);
  // The snapshot starts with the first step inside the transaction and lasts until Finish.
  if (sqlite3_exec(conn, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(conn, sql.c_str(), -1, &reader->stmt_, nullptr) != SQLITE_OK)
    return nullptr;
  reader->columns_ = RowColumns(reader->stmt_);
  reader->countSql_ = std::move(countSql);
  reader->page_ = kFirstPage;
  return reader;
}

TRowReader::~TRowReader() {
  // The statement goes first, since sqlite3_close refuses a connection that still has one.
  sqlite3_finalize(stmt_);
  sqlite3_close(conn_); // ends the read transaction with it
}

void TRowReader::Finish() {
  sqlite3_finalize(stmt_);
  stmt_ = nullptr;
  sqlite3_exec(conn_, "COMMIT", nullptr, nullptr, nullptr); // lets go of the snapshot
}

void TRowReader::Fail() {
  try {
    // Taken before Finish, whose COMMIT would overwrite the connection's error message.
    db_.FailOn(conn_);
  } catch (...) {
    error_ = std::current_exception();
  }
  Finish();
  std::rethrow_exception(error_);
}

void TRowReader::ReadPage(TRowSet& rows) {
  if (error_)
    std::rethrow_exception(error_);
  if (stmt_ == nullptr)
    return;
  const int rc = AppendRows(stmt_, rows, page_);
  page_ = std::min(page_ * 2, kLongestPage);
  if (rc == SQLITE_DONE) {
    // Right only if every page went into this same row set.
    total_ = rows.Count();
    Finish();
  } else if (rc != SQLITE_ROW) {
    Fail();
  }
}

// With 256 rows read, rec 300 takes one more page, up to 768 rows.
void TRowReader::ReadTo(TRowSet& rows, int rec) {
  while (rows.Count() <= rec && !Done())
    ReadPage(rows);
}

int TRowReader::Total() {
  if (error_)
    std::rethrow_exception(error_);
  if (total_ >= 0 || stmt_ == nullptr)
    return total_;
  sqlite3_stmt* count = nullptr;
  const bool counted =
      sqlite3_prepare_v2(conn_, countSql_.c_str(), -1, &count, nullptr) == SQLITE_OK &&
      sqlite3_step(count) == SQLITE_ROW;
  if (counted)
    total_ = sqlite3_column_int(count, 0);
  sqlite3_finalize(count);
  if (!counted)
    Fail();
  return total_;
}
