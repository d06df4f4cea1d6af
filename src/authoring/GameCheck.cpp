#include "authoring/GameCheck.h"

#include <sqlite3.h>
#include <strings.h>

#include <algorithm>
#include <map>
#include <set>

#include "app/MainForm.h"
#include "authoring/GameCheckFiles.h"
#include "database/Database.h"
#include "database/JetImport.h"
#include "database/Schema.h"
#include "interpreter/CommandCodes.h"

namespace {
struct TNoCase {
  bool operator()(const std::string& a, const std::string& b) const {
    return strcasecmp(a.c_str(), b.c_str()) < 0;
  }
};
using TNameSet = std::set<std::string, TNoCase>;

constexpr int32_t kLastFlag = 100; // Flag has the entries 0 to 100

// A connection that only reads, with the few statements the check needs. It opens for writing
// where it may (never creating the file) and refuses writes itself: a read-only connection to a
// WAL database leaves the -wal and -shm it had to make behind, while the last writing one to
// close removes them.
class TReader {
public:
  explicit TReader(const std::string& path) : hold_(path) {
    if (Open(path, SQLITE_OPEN_READWRITE) != SQLITE_OK &&
        Open(path, SQLITE_OPEN_READONLY) != SQLITE_OK) {
      const std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      throw std::runtime_error(path + ": " + msg);
    }
    sqlite3_exec(db_, "PRAGMA query_only = ON", nullptr, nullptr, nullptr);
  }
  ~TReader() { sqlite3_close(db_); }
  TReader(const TReader&) = delete;
  TReader& operator=(const TReader&) = delete;

  sqlite3_stmt* Prepare(const std::string& sql) const {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
      throw std::runtime_error(sql + ": " + sqlite3_errmsg(db_));
    return st;
  }
  std::vector<std::string> Column0(const std::string& sql) const {
    sqlite3_stmt* st = Prepare(sql);
    std::vector<std::string> out;
    while (sqlite3_step(st) == SQLITE_ROW)
      out.push_back(Text(st, 0));
    sqlite3_finalize(st);
    return out;
  }
  static std::string Text(sqlite3_stmt* st, int i) {
    const auto* t = sqlite3_column_text(st, i);
    return t ? reinterpret_cast<const char*>(t) : "";
  }

private:
  int Open(const std::string& path, int flags) {
    sqlite3_close(db_);
    db_ = nullptr;
    return sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
  }

  HeldFiles::THold hold_; // a row naming the database as a picture must not drop its locks
  sqlite3* db_ = nullptr;
};

std::string Quote(const std::string& name) {
  std::string out = "\"";
  for (char c : name)
    out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + '"';
}

// The columns of a script table, as the program's schema has them.
std::vector<std::string> ScriptColumns() {
  sqlite3* db = nullptr;
  sqlite3_open(":memory:", &db);
  sqlite3_exec(db, SchemaSql(), nullptr, nullptr, nullptr);
  std::vector<std::string> names;
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('Script')", -1, &st, nullptr);
  while (st && sqlite3_step(st) == SQLITE_ROW)
    names.push_back(TReader::Text(st, 0));
  sqlite3_finalize(st);
  sqlite3_close(db);
  return names;
}

bool IsLookupTable(const std::string& name) {
  for (const char* own : {"Command", "effect", "dummy", "SaveLoad"})
    if (strcasecmp(name.c_str(), own) == 0)
      return true;
  return false;
}

// One row as the interpreter reads it: NULL integers are 0, NULL texts empty.
struct TRow {
  int32_t seq_no = 0, command = 0, command_mode = 0, ID1 = 0, Image_ID = 0;
  int32_t c[8] = {};
  std::string label, text_exec;
};

class TTableCheck {
public:
  TTableCheck(const TReader& db, const std::string& file, const std::string& table,
              const TNameSet& tables, const std::set<int64_t>* slots, TGameFiles& files,
              std::vector<TGameFinding>& out)
      : db_(db), file_(file), table_(table), tables_(tables), slots_(slots), files_(files),
        out_(out) {}

  void Run() {
    static const std::vector<std::string> wanted = ScriptColumns();
    const std::vector<std::string> have =
        db_.Column0("SELECT name FROM pragma_table_info(" + SqlText(table_) + ")");
    const TNameSet haveSet(have.begin(), have.end());
    std::string missing;
    for (const std::string& c : wanted)
      if (!haveSet.count(c))
        missing += (missing.empty() ? "" : ", ") + c;
    if (!missing.empty())
      Report(std::nullopt,
             "the table lacks the columns " + missing + ", so the program cannot run it");
    rows_ = ReadRows(haveSet.count("seq_no") > 0);
    for (const TRow& r : rows_)
      seqNos_.insert(r.seq_no);
    for (const TRow& r : rows_)
      Check(r);
    AfterStopLine();
  }

  static std::set<int32_t> SeqNos(const TReader& db, const std::string& table) {
    std::set<int32_t> out;
    for (const std::string& v : db.Column0("SELECT seq_no FROM " + Quote(table)))
      out.insert(static_cast<int32_t>(std::strtoll(v.c_str(), nullptr, 10)));
    return out;
  }

private:
  const TReader& db_;
  const std::string& file_;
  const std::string& table_;
  const TNameSet& tables_;
  const std::set<int64_t>* slots_;
  TGameFiles& files_;
  std::vector<TGameFinding>& out_;
  std::vector<TRow> rows_;
  std::set<int32_t> seqNos_;
  std::set<int32_t> windows_; // text windows made by the rows so far

  static std::string SqlText(const std::string& s) {
    std::string out = "'";
    for (char c : s)
      out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
  }

  void Report(std::optional<int64_t> seq, std::string message) {
    out_.push_back({file_, table_, seq, std::move(message)});
  }

  std::vector<TRow> ReadRows(bool ordered) {
    sqlite3_stmt* st =
        db_.Prepare("SELECT * FROM " + Quote(table_) + (ordered ? " ORDER BY seq_no" : ""));
    std::map<std::string, int, TNoCase> at;
    for (int i = 0; i < sqlite3_column_count(st); ++i)
      at.emplace(sqlite3_column_name(st, i), i);
    auto num = [&](const char* name) {
      auto it = at.find(name);
      return it == at.end() ? 0 : static_cast<int32_t>(sqlite3_column_int64(st, it->second));
    };
    auto text = [&](const char* name) {
      auto it = at.find(name);
      return it == at.end() ? std::string() : TReader::Text(st, it->second);
    };
    std::vector<TRow> rows;
    while (sqlite3_step(st) == SQLITE_ROW) {
      TRow r;
      r.seq_no = num("seq_no");
      r.command = num("command");
      r.command_mode = num("command_mode");
      r.ID1 = num("ID1");
      r.Image_ID = num("Image_ID");
      for (int i = 1; i <= 7; ++i)
        r.c[i] = num(("c" + std::to_string(i)).c_str());
      r.label = text("label");
      r.text_exec = text("text_exec");
      rows.push_back(std::move(r));
    }
    sqlite3_finalize(st);
    return rows;
  }

  // The text tools number new rows from the stop line on; the player stops at its fixed one.
  void AfterStopLine() {
    const auto first = seqNos_.upper_bound(kFixedStopLine);
    if (first == seqNos_.end())
      return;
    const auto more = std::distance(first, seqNos_.end()) - 1;
    Report(*first, "this row" +
                       (more ? " and " + std::to_string(more) + " more after it" : std::string()) +
                       " come after the player's stop line " + std::to_string(kFixedStopLine) +
                       ", so the game never runs them: copy them to smaller numbers (コピー(指定), "
                       "Copy range) "
                       "or write them with a smaller stop line");
  }

  void Target(const TRow& r, int32_t target, const char* what) {
    if (!seqNos_.count(target))
      Report(r.seq_no, std::string(what) + " row " + std::to_string(target) + ": no row has it");
  }

  void FlagNumber(const TRow& r, int32_t flag) {
    if (flag < 0 || flag > kLastFlag)
      Report(r.seq_no, "flag " + std::to_string(flag) + " is outside 0-100");
  }

  void Window(const TRow& r) {
    if (!windows_.count(r.ID1))
      Report(r.seq_no, "text window " + std::to_string(r.ID1) + ": no earlier row creates it");
  }

  void Check(const TRow& r) {
    switch (r.command) {
    case Code::cmdLoadImage:
      if (auto fault = files_.Picture(r.text_exec, r.label))
        Report(r.seq_no, *fault);
      break;
    case Code::cmdCreateTextWindow:
      windows_.insert(r.ID1);
      break;
    case Code::cmdShowText:
    case Code::cmdSetTextPos:
      Window(r);
      break;
    case Code::cmdAddChoice:
      Window(r);
      FlagNumber(r, r.c[1]);
      if (r.c[3] > 0)
        Target(r, r.c[3], "choice target");
      break;
    case Code::cmdPlayCD:
      if (auto fault = files_.CdTrack(r.ID1))
        Report(r.seq_no, *fault);
      break;
    case Code::cmdPlayWave:
    case Code::cmdLoadWave:
      if (auto fault = files_.Wave(r.text_exec, r.label))
        Report(r.seq_no, *fault);
      break;
    case Code::cmdJump:
      Target(r, r.c[3], "jump target");
      break;
    case Code::cmdJumpIfFlags:
      if (r.command_mode == 0 || r.command_mode == 1) {
        for (int32_t flag : {r.c[1], r.c[3], r.c[5]})
          if (flag > kLastFlag) // 0 or less marks a condition as absent
            FlagNumber(r, flag);
        Target(r, r.c[7], "jump target");
      }
      break;
    case Code::cmdSetFlag:
      if (r.command_mode == 0 || r.command_mode == 1)
        FlagNumber(r, r.c[1]);
      break;
    case Code::cmdWriteSaveSlot:
      if (!slots_)
        Report(r.seq_no, "save slot " + std::to_string(r.ID1) + ": the game has no SaveLoad table");
      else if (!slots_->count(r.ID1))
        Report(r.seq_no, "save slot " + std::to_string(r.ID1) + ": SaveLoad has no such slot");
      if (r.command_mode == 1)
        if (auto fault = files_.Picture(r.text_exec, r.label))
          Report(r.seq_no, *fault);
      break;
    case Code::cmdSwitchScript:
      if (!IsPlainIdentifier(r.text_exec))
        Report(r.seq_no, "table switch to '" + r.text_exec +
                             "': not a plain name (letters, digits and _ only)");
      else if (!tables_.count(r.text_exec))
        Report(r.seq_no, "table switch to '" + r.text_exec + "': no such table");
      break;
    default:
      break;
    }
  }
};

// Saved positions that would restart at a row or in a table that is not there.
void CheckSaveSlots(const TReader& db, const std::string& file, const TNameSet& tables,
                    std::vector<TGameFinding>& out) {
  sqlite3_stmt* st =
      db.Prepare("SELECT SaveNo, seq_no, ScriptName FROM SaveLoad WHERE SaveNo BETWEEN 1 AND 24 "
                 "ORDER BY SaveNo");
  std::map<std::string, std::set<int32_t>, TNoCase> rowsOf;
  while (sqlite3_step(st) == SQLITE_ROW) {
    const int64_t slot = sqlite3_column_int64(st, 0);
    const std::string seq = TReader::Text(st, 1), table = TReader::Text(st, 2);
    const int32_t row = static_cast<int32_t>(std::strtoll(seq.c_str(), nullptr, 10));
    if (row == 0) // an erased slot
      continue;
    const std::string where = "save slot " + std::to_string(slot) + " restarts at row " +
                              std::to_string(row) + " of '" + table + "'";
    if (!IsPlainIdentifier(table) || !tables.count(table)) {
      out.push_back({file, "SaveLoad", slot, where + ", a table the game does not have"});
      continue;
    }
    if (!rowsOf.count(table))
      rowsOf[table] = TTableCheck::SeqNos(db, table);
    if (!rowsOf[table].count(row))
      out.push_back({file, "SaveLoad", slot, where + ", which no row has"});
  }
  sqlite3_finalize(st);
}
} // namespace

std::vector<TGameFinding> CheckGame(const std::filesystem::path& root,
                                    const TGameCheckOptions& options) {
  const std::string path = (root / options.databaseFile).string();
  if (!std::filesystem::is_regular_file(path))
    throw std::runtime_error(path + ": no such file");
  if (IsJetFile(path))
    throw std::runtime_error(path + ": an old Jet database; convert it with quillet-import first");
  const TReader db(path);
  TNameSet tables;
  std::vector<std::string> scripts;
  for (const std::string& name : db.Column0("SELECT name FROM sqlite_master WHERE type = 'table' "
                                            "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                                            "ORDER BY name")) {
    tables.insert(name);
    if (!IsLookupTable(name))
      scripts.push_back(name);
  }
  std::optional<std::set<int64_t>> slots;
  if (tables.count("SaveLoad")) {
    slots.emplace();
    for (const std::string& v : db.Column0("SELECT SaveNo FROM SaveLoad"))
      slots->insert(std::strtoll(v.c_str(), nullptr, 10));
  }

  std::vector<TGameFinding> out;
  TGameFiles files(root, options.bCorvina);
  for (const std::string& table : scripts)
    TTableCheck(db, options.databaseFile, table, tables, slots ? &*slots : nullptr, files, out)
        .Run();
  if (slots)
    CheckSaveSlots(db, options.databaseFile, tables, out);
  return out;
}

std::string FormatFinding(const TGameFinding& f) {
  return f.table + ":" + (f.seq_no ? std::to_string(*f.seq_no) : std::string("-")) + ": " +
         f.message;
}
