/*
 * Builds the SQLite file of an import and can then reopen it to check what was written. A
 * TImportWriter opens a transaction when constructed; for each table, BeginTable creates or
 * empties the target and prepares an INSERT, AddRow runs it, and EndTable notes the row count,
 * until Finish commits and closes. The current table lives in table_, rows_ and insert_, so one
 * table must end before the next begins. A table whose name or layout matches the program's schema
 * takes its shape from there, others from the Jet definition.
 */
#include "database/JetImportWriter.h"

#include <algorithm>
#include <strings.h>

#include "base/Saying.h"
#include "database/Database.h"
#include "database/JetImport.h"
#include "database/Schema.h"

// The program's own tables as schema.sql creates them, read from a scratch database.
struct TProgramTable {
  std::string name;
  // The CREATE TABLE text, which OwnColumns reuses from its first parenthesis on.
  std::string sql;
  std::vector<std::string> columns;
};

namespace {
bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && strcasecmp(a.c_str(), b.c_str()) == 0;
}

bool HasColumn(const TJetTableDef& table, const char* name) {
  return std::any_of(table.columns.begin(), table.columns.end(),
                     [&](const TJetColumn& c) { return SameName(c.name, name); });
}

// Doubling inner quotes lets a Jet name hold spaces, keywords or quotes: a"b becomes "a""b".
std::string Quote(const std::string& name) {
  std::string out = "\"";
  for (char c : name) {
    out += c;
    if (c == '"')
      out += '"';
  }
  return out + '"';
}

// Declared types whose SQLite affinity keeps each value as the import stores it: currency and
// decimals stay exact text, dates ISO text.
std::string DeclaredType(const TJetColumn& c) {
  switch (c.type) {
  case TJetType::Boolean:
    return "BOOLEAN";
  case TJetType::Integer:
    return "INTEGER";
  case TJetType::Real:
    return "REAL";
  case TJetType::Currency:
    // TEXT in the type name gives text affinity; CURRENCY alone would be numeric and turn '1.5000'
    // into 1.5.
    return "CURRENCY TEXT";
  case TJetType::Date:
    return "DATETIME TEXT";
  case TJetType::Text:
    return "VARCHAR(" + std::to_string(c.length) + ")";
  case TJetType::Memo:
    return "TEXT";
  case TJetType::Blob:
    return "BLOB";
  case TJetType::Guid:
    return "GUID TEXT";
  case TJetType::Decimal:
    return "DECIMAL TEXT";
  }
  return "BLOB";
}

std::vector<TProgramTable> ProgramTables() {
  sqlite3* db = nullptr;
  sqlite3_open(":memory:", &db);
  sqlite3_exec(db, SchemaSql(), nullptr, nullptr, nullptr);
  std::vector<TProgramTable> tables;
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT name, sql FROM sqlite_master WHERE type = 'table'", -1, &stmt,
                     nullptr);
  while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
    tables.push_back({reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                      reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)),
                      {}});
  sqlite3_finalize(stmt);
  for (auto& t : tables) {
    sqlite3_prepare_v2(db, ("PRAGMA table_info(" + t.name + ")").c_str(), -1, &stmt, nullptr);
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
      t.columns.push_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return tables;
}

const TProgramTable* FindProgramTable(const std::vector<TProgramTable>& all,
                                      const std::string& name) {
  for (const auto& t : all)
    if (SameName(t.name, name))
      return &t;
  return nullptr;
}

bool TableExists(sqlite3* db, const std::string& name) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE",
                     -1, &stmt, nullptr);
  sqlite3_bind_text(stmt, 1, name.c_str(), -1, SQLITE_TRANSIENT);
  const bool found = sqlite3_step(stmt) == SQLITE_ROW;
  sqlite3_finalize(stmt);
  return found;
}
} // namespace

bool IsScriptLayout(const TJetTableDef& table) {
  return SameName(table.name, "Script") ||
         (HasColumn(table, "seq_no") && HasColumn(table, "command") &&
          HasColumn(table, "text_exec"));
}

TImportWriter::TImportWriter(const std::string& path, bool gameSchema) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    // SQLite usually returns a handle even when opening fails; its message is copied before the
    // close that frees it.
    const std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw EJetImportError(path + ": " + msg);
  }
  sqlite3_busy_timeout(db_, kBusyTimeoutMs); // a player may already have the new file open
  if (gameSchema)
    Exec(SchemaSql());
  // The journal mode cannot change inside a transaction, so this precedes BEGIN. With DELETE the
  // data ends up in one file, without a WAL beside it.
  Exec("PRAGMA journal_mode = DELETE");
  // One transaction for all tables spares a commit per row, and closing without Finish rolls the
  // rows back.
  Exec("BEGIN");
}

TImportWriter::~TImportWriter() {
  // Both calls do nothing on null, which is what Finish leaves behind. The statement goes first,
  // since sqlite3_close refuses while one is open.
  sqlite3_finalize(insert_);
  sqlite3_close(db_);
}

void TImportWriter::Exec(const std::string& sql) {
  char* err = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
    const std::string msg = err ? err : "error";
    sqlite3_free(err);
    throw EJetImportError(table_.empty() ? msg : table_ + ": " + msg);
  }
}

void TImportWriter::Fail(const std::string& what) {
  throw EJetImportError(what + ": " + sqlite3_errmsg(db_));
}

void TImportWriter::BeginTable(const TJetTableDef& table) {
  static const std::vector<TProgramTable> program = ProgramTables();
  // Script tables keep their names (Script its own spelling); the lookup tables and SaveLoad take
  // the program's; every other table is the Jet table as it is.
  const bool script = IsScriptLayout(table);
  // A script table under another name, such as Episode2, still gets Script's columns, but table_
  // keeps Episode2.
  const TProgramTable* own = FindProgramTable(program, script ? "Script" : table.name);
  table_ = script && SameName(table.name, "Script") ? "Script"
           : own && !script                         ? own->name
                                                    : table.name;
  rows_ = 0;
  // Both helpers return the names in the order of the Jet columns, so that value i of AddRow lands
  // in targets[i].
  const std::vector<std::string> targets =
      own ? OwnColumns(table, *own, script) : JetColumns(table);

  std::string insert = "INSERT INTO " + Quote(table_) + " (";
  std::string marks;
  for (size_t i = 0; i < targets.size(); ++i) {
    insert += (i ? ", " : "") + Quote(targets[i]);
    marks += i ? ", ?" : "?";
  }
  insert += ") VALUES (" + marks + ")";
  // SQL has no empty column list, so a table without columns gets rows of defaults.
  if (targets.empty())
    insert = "INSERT INTO " + Quote(table_) + " DEFAULT VALUES";
  sqlite3_finalize(insert_);
  insert_ = nullptr;
  if (sqlite3_prepare_v2(db_, insert.c_str(), -1, &insert_, nullptr) != SQLITE_OK)
    Fail(table_);
}

std::vector<std::string> TImportWriter::OwnColumns(const TJetTableDef& table,
                                                   const TProgramTable& own, bool script) {
  if (TableExists(db_, table_)) {
    Exec("DELETE FROM " + Quote(table_)); // the schema's default rows give way to the old ones
  } else {
    // Replaces only the table name; column types, defaults and constraints come along from the
    // schema's statement.
    Exec("CREATE TABLE " + Quote(table_) + " " + own.sql.substr(own.sql.find('(')));
    // Index names are shared by the whole database, hence the table name in front.
    if (script)
      Exec("CREATE INDEX " + Quote(table_ + "_seq_no") + " ON " + Quote(table_) + " (seq_no)");
  }
  std::vector<std::string> targets;
  for (const auto& c : table.columns) {
    auto hit = std::find_if(own.columns.begin(), own.columns.end(),
                            [&](const std::string& n) { return SameName(n, c.name); });
    if (hit != own.columns.end()) {
      // The program's spelling wins; its columns that the Jet table lacks are left out of the
      // INSERT and take their defaults.
      targets.push_back(*hit);
      continue;
    }
    // A column the program does not know is kept, so nothing of the old file is lost.
    Exec("ALTER TABLE " + Quote(table_) + " ADD COLUMN " + Quote(c.name) + " " + DeclaredType(c));
    targets.push_back(c.name);
  }
  return targets;
}

// Carries over names and types alone; no keys, indexes or constraints are created.
std::vector<std::string> TImportWriter::JetColumns(const TJetTableDef& table) {
  std::string sql = "CREATE TABLE " + Quote(table_) + " (";
  std::vector<std::string> targets;
  for (const auto& c : table.columns) {
    sql += (targets.empty() ? "" : ", ") + Quote(c.name) + " " + DeclaredType(c);
    targets.push_back(c.name);
  }
  Exec(sql + ")");
  return targets;
}

void TImportWriter::AddRow(const std::vector<TJetValue>& values, int64_t rowNo) {
  // A statement that has been stepped must be reset before it can be bound again. Reset keeps the
  // old bindings, and a NULL value binds nothing below, so without the clearing it would repeat
  // the previous row's value.
  sqlite3_reset(insert_);
  sqlite3_clear_bindings(insert_);
  for (size_t i = 0; i < values.size(); ++i) {
    const int at = static_cast<int>(i) + 1;
    const TJetValue& v = values[i];
    if (auto n = std::get_if<int64_t>(&v))
      sqlite3_bind_int64(insert_, at, *n);
    else if (auto d = std::get_if<double>(&v))
      sqlite3_bind_double(insert_, at, *d);
    else if (auto s = std::get_if<std::string>(&v))
      sqlite3_bind_text64(insert_, at, s->data(), s->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    else if (auto b = std::get_if<TJetBlob>(&v))
      sqlite3_bind_blob64(insert_, at, b->data(), b->size(), SQLITE_TRANSIENT);
  }
  if (sqlite3_step(insert_) != SQLITE_DONE)
    Fail(Say("Quillet", "%1: 行 %2").arg(table_).arg(rowNo));
  ++rows_;
}

void TImportWriter::EndTable() {
  written_.push_back({table_, rows_});
  // Errors after this, such as a failing COMMIT, then carry no table name.
  table_.clear();
}

std::vector<TJetTableCount> TImportWriter::Finish() {
  sqlite3_finalize(insert_);
  insert_ = nullptr;
  Exec("COMMIT");
  if (sqlite3_close(db_) != SQLITE_OK)
    Fail("close");
  // Leaves the destructor nothing to close; the writer cannot be used again.
  db_ = nullptr;
  return written_;
}

void VerifyImport(const std::string& path, const std::vector<TJetTableCount>& expected) {
  sqlite3* db = nullptr;
  auto fail = [&](const std::string& what) {
    // The text in what is already a copy here, so closing does not free a message from
    // sqlite3_errmsg too early.
    sqlite3_close(db);
    throw EJetImportError(InFile(path, what));
  };
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    fail(db ? sqlite3_errmsg(db) : "cannot open");
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) != SQLITE_OK)
    fail(sqlite3_errmsg(db));
  // integrity_check returns the single row ok, or else rows that describe problems, so the first
  // row decides.
  const bool ok = sqlite3_step(stmt) == SQLITE_ROW &&
                  std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == "ok";
  sqlite3_finalize(stmt);
  if (!ok)
    fail(Say("Quillet", "整合性の検査に通りませんでした"));
  for (const auto& t : expected) {
    stmt = nullptr;
    if (sqlite3_prepare_v2(db, ("SELECT count(*) FROM " + Quote(t.name)).c_str(), -1, &stmt,
                           nullptr) != SQLITE_OK)
      fail(t.name + ": " + sqlite3_errmsg(db));
    // -1 stands for a failed count and matches no real row count.
    const int64_t n = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    if (n != t.rows)
      fail(Say("Quillet", "%1: %3 行のはずが %2 行です").arg(t.name).arg(n).arg(t.rows));
  }
  sqlite3_close(db);
}
