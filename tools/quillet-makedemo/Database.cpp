#include "Database.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "base/DurableFiles.h"
#include "database/Database.h"

namespace fs = std::filesystem;

namespace {
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw std::runtime_error(path.string() + ": cannot read");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Doubles the quote character inside the text: O'Brien becomes 'O''Brien'. Single quotes make an
// SQL string, double quotes a name.
std::string Quoted(const std::string& text, char quote) {
  std::string q(1, quote);
  for (char c : text)
    q += c == quote ? std::string(2, c) : std::string(1, c);
  return q + quote;
}

// Returns the first column of each row as text, so a count arrives as "3"; nulls are skipped.
std::vector<std::string> Strings(TDatabase& db, const std::string& sql) {
  std::vector<std::string> result;
  sqlite3_stmt* s = db.Prepare(sql);
  while (sqlite3_step(s) == SQLITE_ROW)
    if (const unsigned char* text = sqlite3_column_text(s, 0))
      result.emplace_back(reinterpret_cast<const char*>(text));
  sqlite3_reset(s);
  return result;
}

// The columns `table` has in both files, as a list for a statement.
std::string SharedColumns(TDatabase& db, const std::string& table) {
  // A table missing from either file has no columns there, so the list comes out empty and the
  // caller skips the copy.
  const std::string t = Quoted(table, '\'');
  std::string list;
  for (const std::string& c : Strings(db, "select name from pragma_table_info(" + t +
                                              ", 'main') where name in "
                                              "(select name from pragma_table_info(" +
                                              t + ", 'old'))"))
    list += (list.empty() ? "" : ", ") + Quoted(c, '"');
  return list;
}

bool HasColumns(TDatabase& db, const std::string& table, const std::string& schema) {
  const std::string sql = "select count(*) from pragma_table_info(" + Quoted(table, '\'') + ", '" +
                          schema + "') where name in ('seq_no', 'command', 'TickCount')";
  return Strings(db, sql) == std::vector<std::string>{"3"};
}

// A rebuild must not cost the player anything: the save slots and gallery pictures come over
// whole, and each row that is still the same command at the same seq_no keeps its read mark.
void CarryOverPlay(TDatabase& db, const fs::path& previous) {
  db.Exec("ATTACH DATABASE " + Quoted(previous.string(), '\'') + " AS old");
  db.Exec("BEGIN");
  // One list serves both INSERT and SELECT, so the two files may order their columns differently.
  const std::string saveColumns = SharedColumns(db, "SaveLoad");
  if (!saveColumns.empty())
    db.Exec("INSERT OR REPLACE INTO main.SaveLoad (" + saveColumns + ") SELECT " + saveColumns +
            " FROM old.SaveLoad");
  for (const std::string& table :
       Strings(db, "select name from main.sqlite_master where type = 'table' and name in "
                   "(select name from old.sqlite_master where type = 'table')")) {
    if (!HasColumns(db, table, "main") || !HasColumns(db, table, "old"))
      continue;
    const std::string t = Quoted(table, '"');
    // IS also matches two null commands, which = would not. The EXISTS test repeats the condition
    // because a row without a match would otherwise get a null TickCount.
    db.Exec("UPDATE main." + t + " SET TickCount = (SELECT o.TickCount FROM old." + t +
            " o WHERE o.seq_no = " + t + ".seq_no AND o.command IS " + t +
            ".command AND o.TickCount >= 0) WHERE EXISTS (SELECT 1 FROM old." + t +
            " o WHERE o.seq_no = " + t + ".seq_no AND o.command IS " + t +
            ".command AND o.TickCount >= 0)");
  }
  db.Exec("COMMIT");
  db.Exec("DETACH DATABASE old");
}
} // namespace

void BuildDatabase(const fs::path& src, const fs::path& out) {
  // Built under a temporary name and moved into place, so a failed build leaves no half file.
  const fs::path temp = out / "quillet.dat.new";
  const fs::path target = out / "quillet.dat";
  for (const char* suffix : {"", "-wal", "-shm"})
    fs::remove(temp.string() + suffix);
  {
    auto db = TDatabase::CreateNew(temp.string());
    db->Exec("BEGIN");
    db->Exec(ReadText(src / "script.sql"));
    db->Exec("COMMIT");
    if (fs::exists(target)) {
      try {
        CarryOverPlay(*db, target);
      } catch (const std::exception& e) {
        // Nothing is lost: the old file stays beside the new one.
        std::cerr << "quillet-makedemo: the saves of " << target.string()
                  << " could not be carried over (" << e.what() << "); the old file is kept as "
                  << target.string() << ".old\n";
        if (sqlite3_get_autocommit(db->Handle()) == 0)
          db->Exec("ROLLBACK");
        for (const char* suffix : {"", "-wal", "-shm"})
          if (fs::exists(target.string() + suffix))
            fs::rename(target.string() + suffix, target.string() + ".old" + suffix);
      }
    }
    // Rollback mode, which ends the WAL: installed read-only, the file must be readable by any
    // user, and a WAL reader needs to make a -shm file beside it. Whatever opens it to play
    // (a copy in the data folder, or this folder in development) turns WAL on again.
    db->Exec("PRAGMA journal_mode = DELETE");
  }
  for (const char* suffix : {"-wal", "-shm"})
    fs::remove(target.string() + suffix);
  DurableRename(temp, target);
  for (const char* suffix : {"-wal", "-shm"})
    fs::remove(temp.string() + suffix);
}
