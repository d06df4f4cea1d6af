/*
 * Keeps one encoded position per save slot in the side table and finds it again. Storing takes the
 * checksum of the script rows, encodes the position and writes it with the slot's stamp. Finding
 * returns it only if the given stamp equals the stored one, and leaves comparing the row checksum
 * to the caller. The table is created by the first store; looking up or forgetting a position in a
 * file without it writes nothing.
 */
#include "shell/PositionStore.h"

#include <strings.h>

#include <exception>

#include "database/Database.h"
#include "database/Query.h"

namespace {
// FNV-1a, 64 bits: stable across builds and versions, which a stored value must be.
class THash {
public:
  void Bytes(const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i)
      h_ = (h_ ^ p[i]) * 1099511628211ull;
  }
  // The length goes in first, so that "ab" followed by "c" does not hash like "a" followed by
  // "bc".
  void Text(const std::string& s) {
    Number(static_cast<int64_t>(s.size()));
    Bytes(s.data(), s.size());
  }
  void Number(int64_t v) { Bytes(&v, sizeof v); }
  uint64_t Value() const { return h_; }

private:
  uint64_t h_ = 14695981039346656037ull;
};

// SaveNo as the primary key is what lets INSERT OR REPLACE keep a single row per slot.
void MakeTable(TDatabase& db) {
  db.Exec("CREATE TABLE IF NOT EXISTS SavePosition (SaveNo INTEGER PRIMARY KEY, Stamp TEXT, "
          "Position BLOB)");
}
} // namespace

// The columns and their order are part of the stored stamps: changing them would leave every
// position already saved without a match. The memo is left out, so a changed comment alone keeps
// the match.
std::string SlotStamp(const TQuery& slots) {
  THash h;
  for (const char* column : {"seq_no", "ScriptName", "ScreanShot"})
    h.Text(slots.AsString(column));
  for (int i = 0; i < 10; ++i)
    h.Number(slots.AsInteger("flag" + std::to_string(i)));
  // A file without the column counts as one with an empty saving time.
  const int savedAt = slots.FieldIndex("SavedAt");
  h.Text(savedAt < 0 ? std::string() : slots.AsString(savedAt));
  return std::to_string(h.Value());
}

uint64_t RowsChecksum(TDatabase& db, const std::string& table, int64_t low, int64_t high) {
  CheckTableName(table);
  // A table name cannot be bound as a parameter, so it is checked and quoted into the text.
  // Ordering by rowid as well fixes the order of rows that share a seq_no.
  sqlite3_stmt* s = db.Prepare("SELECT * FROM " + QuoteIdentifier(table) +
                               " WHERE seq_no BETWEEN ?1 AND ?2 ORDER BY seq_no, rowid");
  sqlite3_bind_int64(s, 1, low);
  sqlite3_bind_int64(s, 2, high);
  THash h;
  const int columns = sqlite3_column_count(s);
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW)
    for (int c = 0; c < columns; ++c) {
      // Reading marks rows in this column, so play alone would otherwise change the checksum.
      if (strcasecmp(sqlite3_column_name(s, c), "TickCount") == 0)
        continue;
      // The type is read first, since fetching the bytes may convert the value. It also tells NULL
      // from an empty text, both of which have length 0.
      h.Number(sqlite3_column_type(s, c));
      const int n = sqlite3_column_bytes(s, c);
      h.Number(n);
      h.Bytes(sqlite3_column_blob(s, c), static_cast<size_t>(n));
    }
  sqlite3_reset(s);
  if (rc != SQLITE_DONE)
    db.Fail("RowsChecksum");
  return h.Value();
}

void StorePosition(TDatabase& db, int32_t saveNo, const std::string& stamp, TPosition p) {
  // The position is passed by value, so the checksum goes into this function's copy and not the
  // caller's.
  p.RowsChecksum = RowsChecksum(db, p.Start.Table, p.LowSeq, p.HighSeq);
  const std::string bytes = EncodePosition(p);
  db.BeforeWrite();
  MakeTable(db);
  sqlite3_stmt* s =
      db.Prepare("INSERT OR REPLACE INTO SavePosition (SaveNo, Stamp, Position) VALUES (?, ?, ?)");
  sqlite3_bind_int(s, 1, saveNo);
  // SQLITE_TRANSIENT makes SQLite copy the data; a reset keeps the bindings, which would otherwise
  // point at strings already gone.
  sqlite3_bind_text(s, 2, stamp.data(), static_cast<int>(stamp.size()), SQLITE_TRANSIENT);
  sqlite3_bind_blob(s, 3, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
  const int rc = sqlite3_step(s);
  sqlite3_reset(s);
  if (rc != SQLITE_DONE)
    db.Fail("SavePosition");
}

void ForgetPosition(TDatabase& db, int32_t saveNo) {
  if (!db.TableExists("SavePosition"))
    return;
  db.BeforeWrite();
  sqlite3_stmt* s = db.Prepare("DELETE FROM SavePosition WHERE SaveNo = ?");
  sqlite3_bind_int(s, 1, saveNo);
  const int rc = sqlite3_step(s);
  sqlite3_reset(s);
  if (rc != SQLITE_DONE)
    db.Fail("SavePosition");
}

// Both members empty means no row or another stamp; a matching row that does not decode gives the
// reason in problem.
TStoredPosition FindPosition(TDatabase& db, int32_t saveNo, const std::string& stamp) {
  if (!db.TableExists("SavePosition"))
    return {};
  sqlite3_stmt* s = db.Prepare("SELECT Stamp, Position FROM SavePosition WHERE SaveNo = ?");
  sqlite3_bind_int(s, 1, saveNo);
  TStoredPosition found;
  if (sqlite3_step(s) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    const auto* blob = static_cast<const char*>(sqlite3_column_blob(s, 1));
    // Copied before the reset, after which SQLite's pointers are no longer valid. A NULL blob
    // becomes an empty string, which DecodePosition refuses.
    const std::string bytes = blob ? std::string(blob, size_t(sqlite3_column_bytes(s, 1))) : "";
    if (text && stamp == text) {
      try {
        found.position = DecodePosition(bytes);
      } catch (const std::exception& e) {
        found.problem = e.what();
      }
    }
  }
  sqlite3_reset(s);
  return found;
}
