/*
 * Reports the rows of a game database that would fail when played, without running any of them.
 * CheckGame settles which database to open, opens it once the player's way and once for reading,
 * and hands it to CheckTables, which gathers the table names and save numbers that rows may refer
 * to. One TTableCheck per script table then walks its rows, in seq_no order where there is such a
 * column, and CheckSaveSlots compares the saved positions with the tables they name. The findings
 * collect in one vector. An EDatabaseError on the way leaves CheckGame as a std::runtime_error.
 */
#include "authoring/GameCheck.h"

#include <sqlite3.h>
#include <strings.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "app/MainForm.h"
#include "authoring/DatabaseFaultText.h"
#include "authoring/GameCheckFiles.h"
#include "base/Excerpt.h"
#include "base/Saying.h"
#include "database/DataModule.h"
#include "database/GameDatabase.h"
#include "database/JetImport.h"
#include "database/Schema.h"
#include "interpreter/CommandCodes.h"
#include "interpreter/TableSwitchFault.h"

namespace {
// Orders names without regard to case, as SQLite compares table and column names, so "Script" and
// "SCRIPT" are one key in the sets and maps that use it.
struct TNoCase {
  bool operator()(const std::string& a, const std::string& b) const {
    return strcasecmp(a.c_str(), b.c_str()) < 0;
  }
};
using TNameSet = std::set<std::string, TNoCase>;

constexpr int32_t kLastFlag = 100; // Flag has the entries 0 to 100

constexpr int kShownPerKind = 20; // findings of one kind shown per table, then a count

struct TFinalize {
  void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};
using TStatement = std::unique_ptr<sqlite3_stmt, TFinalize>;

// The few statements the check runs on the connection it opened as the player does.
class TReader {
public:
  explicit TReader(TDatabase& db) : db_(db) {}

  TStatement Prepare(const std::string& sql) const {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_.Handle(), sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
      sqlite3_finalize(st);
      db_.Fail();
    }
    return TStatement(st);
  }
  /// The next row of st; false at the end. A failed step (a damaged page) throws.
  bool Step(const TStatement& st) const {
    const int rc = sqlite3_step(st.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
      db_.Fail();
    return rc == SQLITE_ROW;
  }
  std::vector<std::string> Column0(const std::string& sql) const {
    const TStatement st = Prepare(sql);
    std::vector<std::string> out;
    while (Step(st))
      out.push_back(Text(st.get(), 0));
    return out;
  }
  // Copies the text at once, because SQLite's pointer lasts only until the next step or finalize.
  // A NULL column gives an empty string.
  static std::string Text(sqlite3_stmt* st, int i) {
    const auto* t = sqlite3_column_text(st, i);
    return t ? reinterpret_cast<const char*>(t) : "";
  }

private:
  TDatabase& db_;
};

// Makes a name usable as an SQL identifier by doubling the quotes inside it: a"b becomes "a""b".
std::string Quote(const std::string& name) {
  std::string out = "\"";
  for (char c : name)
    out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + '"';
}

// The columns of a script table, as the program's schema has them.
std::vector<std::string> ScriptColumns() {
  // The schema is run in a throwaway in-memory database, which is then asked for its Script table,
  // so the expected columns follow SchemaSql by themselves.
  sqlite3* db = nullptr;
  sqlite3_open(":memory:", &db);
  sqlite3_exec(db, SchemaSql(), nullptr, nullptr, nullptr);
  std::vector<std::string> names;
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('Script')", -1, &st, nullptr);
  while (st && sqlite3_step(st) == SQLITE_ROW)
    names.push_back(TReader::Text(st, 0));
  // The statement has to go first: sqlite3_close refuses to close a connection that still has one.
  sqlite3_finalize(st);
  sqlite3_close(db);
  return names;
}

// Tells the program's own tables from script tables, ignoring case. They are kept out of the row
// check, yet CheckTables still lists them among the known tables, so a script switch to one of
// them counts as found.
bool IsLookupTable(const std::string& name) {
  for (const char* own : {"Command", "effect", "dummy", "SaveLoad", "SavePosition"})
    if (strcasecmp(name.c_str(), own) == 0)
      return true;
  return false;
}

// One row as the interpreter reads it: NULL integers are 0, NULL texts empty. The texts are kept
// only for rows that name a file or a table: a row of text may hold megabytes.
struct TRow {
  int32_t seq_no = 0, command = 0, command_mode = 0, ID1 = 0, Image_ID = 0;
  int32_t c[8] = {};
  std::string label, text_exec;
};

// Has to cover each command for which Check reads label or text_exec. A command added there but
// not here would be checked with two empty names.
bool NamesSomething(int32_t command) {
  switch (command) {
  case Code::cmdLoadImage:
  case Code::cmdPlayWave:
  case Code::cmdLoadWave:
  case Code::cmdWriteSaveSlot:
  case Code::cmdSwitchScript:
    return true;
  default:
    return false;
  }
}

// Findings of one kind past the first few of a table are counted, not listed.
enum class TKind { Columns, Picture, Wave, CdTrack, Target, Flag, Window, SaveSlot, Table, Late };

std::string KindName(TKind kind) {
  switch (kind) {
  case TKind::Columns:
    return Say("Quillet", "足りない列");
  case TKind::Picture:
    return Say("Quillet", "画像ファイル");
  case TKind::Wave:
    return Say("Quillet", "音声ファイル");
  case TKind::CdTrack:
    return Say("Quillet", "CDトラック");
  case TKind::Target:
    return Say("Quillet", "ジャンプ先と選択肢の行き先");
  case TKind::Flag:
    return Say("Quillet", "フラグ番号");
  case TKind::Window:
    return Say("Quillet", "テキストウィンドウ");
  case TKind::SaveSlot:
    return Say("Quillet", "セーブ番号");
  case TKind::Table:
    return Say("Quillet", "テーブルの切り替え");
  case TKind::Late:
    return Say("Quillet", "停止行より後の行");
  }
  return "";
}

// Checks one script table and appends what it finds to the shared list. It keeps references to the
// caller's objects, so they must outlive it, and it is good for a single Run: the windows and
// counts are not cleared for a second.
class TTableCheck {
public:
  TTableCheck(const TReader& db, const std::string& file, const std::string& table,
              const TNameSet& tables, const std::set<int64_t>* slots, TGameFiles& files,
              std::vector<TGameFinding>& out)
      : db_(db), file_(file), table_(table), tables_(tables), slots_(slots), files_(files),
        out_(out) {}

  // Collects the row numbers before any row is checked, since a jump may lead forward to a row not
  // read yet, and adds the counts last, when the totals are known.
  void Run() {
    static const std::vector<std::string> wanted = ScriptColumns();
    const std::vector<std::string> have =
        db_.Column0("SELECT name FROM pragma_table_info(" + SqlText(table_) + ")");
    const TNameSet haveSet(have.begin(), have.end());
    std::string missing;
    for (const std::string& c : wanted)
      if (!haveSet.count(c))
        missing += (missing.empty() ? "" : ", ") + c;
    // One finding names all the missing columns together, for example "c6, c7". The rows are
    // checked all the same, with 0 or empty text where a column is lacking.
    if (!missing.empty())
      Report(std::nullopt, TKind::Columns,
             Say("Quillet", "テーブルに列 %1 がないため、プログラムはこれを実行できません")
                 .arg(missing));
    // Rows are checked as they are read, none kept: a row may hold megabytes of text.
    const bool ordered = haveSet.count("seq_no") > 0;
    seqNos_ = SeqNos(db_, table_, ordered);
    ForEachRow(ordered, [this](const TRow& r) { Check(r); });
    AfterStopLine();
    CountTheRest();
  }

  /// The seq_no of every row (0 for each when the table has no such column).
  static std::set<int32_t> SeqNos(const TReader& db, const std::string& table,
                                  bool hasSeqNo = true) {
    std::set<int32_t> out;
    const TStatement st =
        db.Prepare(std::string("SELECT ") + (hasSeqNo ? "seq_no" : "0") + " FROM " + Quote(table));
    while (db.Step(st))
      out.insert(static_cast<int32_t>(sqlite3_column_int64(st.get(), 0)));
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
  std::set<int32_t> seqNos_;
  std::set<int32_t> windows_;     // text windows made by the rows so far
  std::map<TKind, int> reported_; // findings of each kind, listed or not

  static std::string SqlText(const std::string& s) {
    std::string out = "'";
    for (char c : s)
      out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
  }

  // Counts the finding even when it is not listed, so that CountTheRest can say how many were held
  // back. The 20th of a kind is listed, the 21st only counted.
  void Report(std::optional<int64_t> seq, TKind kind, std::string message) {
    if (++reported_[kind] <= kShownPerKind)
      out_.push_back({file_, table_, seq, std::move(message)});
  }

  // With 27 missing jump targets in a table, 20 are listed and one more line without a row number
  // speaks of 7. Kinds come out in the order of TKind, as the map sorts by it.
  void CountTheRest() {
    for (const auto& [kind, count] : reported_)
      if (count > kShownPerKind)
        out_.push_back({file_, table_, std::nullopt,
                        Say("Quillet", "… ほかに %1 について %2 件")
                            .arg(KindName(kind))
                            .arg(count - kShownPerKind)});
  }

  // Finds columns by name and not by position, so tables with lacking, extra or reordered columns
  // can be read. Without seq_no the rows come in whatever order SQLite gives.
  template <class Fn> void ForEachRow(bool ordered, Fn&& fn) {
    const TStatement statement =
        db_.Prepare("SELECT * FROM " + Quote(table_) + (ordered ? " ORDER BY seq_no" : ""));
    sqlite3_stmt* st = statement.get();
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
    while (db_.Step(statement)) {
      TRow r;
      r.seq_no = num("seq_no");
      r.command = num("command");
      r.command_mode = num("command_mode");
      r.ID1 = num("ID1");
      r.Image_ID = num("Image_ID");
      for (int i = 1; i <= 7; ++i)
        r.c[i] = num(("c" + std::to_string(i)).c_str());
      if (NamesSomething(r.command)) {
        r.label = text("label");
        r.text_exec = text("text_exec");
      }
      fn(r);
    }
  }

  // The text tools number new rows from the stop line on; the player stops at its fixed one.
  void AfterStopLine() {
    // upper_bound passes over the stop line itself. With five different numbers beyond it, the
    // finding is placed on the lowest and speaks of 4 more; rows that share a number count once.
    const auto first = seqNos_.upper_bound(kFixedStopLine);
    if (first == seqNos_.end())
      return;
    const auto more = std::distance(first, seqNos_.end()) - 1;
    const std::string rows =
        more ? Say("Quillet", "この行とその後の %1 行").arg(more) : Say("Quillet", "この行");
    Report(*first, TKind::Late,
           Say("Quillet", "%1 はプレイヤーの停止行 %2 より後にあるため、ゲームでは実行されません: "
                          "小さい番号へコピー(指定)するか、小さい停止行で書いてください")
               .arg(rows)
               .arg(kFixedStopLine));
  }

  void Target(const TRow& r, int32_t target, bool choice) {
    if (!seqNos_.count(target))
      Report(r.seq_no, TKind::Target,
             (choice ? Say("Quillet", "選択肢の行き先の行 %1: その行はありません")
                     : Say("Quillet", "ジャンプ先の行 %1: その行はありません"))
                 .arg(target));
  }

  void FlagNumber(const TRow& r, int32_t flag) {
    if (flag < 0 || flag > kLastFlag)
      Report(r.seq_no, TKind::Flag, Say("Quillet", "フラグ %1 は 0～100 の外です").arg(flag));
  }

  // Asks whether an earlier row of this table made window ID1. Windows are gathered as the rows
  // pass, so the answer depends on the order in which ForEachRow delivers them.
  void Window(const TRow& r) {
    if (!windows_.count(r.ID1))
      Report(r.seq_no, TKind::Window,
             Say("Quillet", "テキストウィンドウ %1: それより前に作る行がありません").arg(r.ID1));
  }

  void File(const TRow& r, TKind kind, const std::optional<std::string>& fault) {
    if (fault)
      Report(r.seq_no, kind, *fault);
  }

  // A null slots_ means the game has no SaveLoad table, which is worded differently from a number
  // lacking in it. Neither finding ends the check, because in mode 1 the row's picture is looked
  // at too.
  void SaveSlot(const TRow& r) {
    if (!slots_)
      Report(r.seq_no, TKind::SaveSlot,
             Say("Quillet", "セーブ番号 %1: ゲームに SaveLoad テーブルがありません").arg(r.ID1));
    else if (!slots_->count(r.ID1))
      Report(r.seq_no, TKind::SaveSlot,
             Say("Quillet", "セーブ番号 %1: SaveLoad にその番号がありません").arg(r.ID1));
    if (r.command_mode == 1)
      File(r, TKind::Picture, files_.Picture(r.text_exec, r.label));
  }

  // Sends each command to the checks for the columns it uses; commands not listed here pass
  // without a finding. Besides the counts in Report, windows_ is the only state carried from row
  // to row.
  void Check(const TRow& r) {
    switch (r.command) {
    case Code::cmdLoadImage:
      File(r, TKind::Picture, files_.Picture(r.text_exec, r.label));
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
      // 0 or less is taken as a choice without a target row, while a plain jump has its c3 looked
      // up whatever the value.
      if (r.c[3] > 0)
        Target(r, r.c[3], true);
      break;
    case Code::cmdPlayCD:
      File(r, TKind::CdTrack, files_.CdTrack(r.ID1));
      break;
    case Code::cmdPlayWave:
    case Code::cmdLoadWave:
      File(r, TKind::Wave, files_.Wave(r.text_exec, r.label));
      break;
    case Code::cmdJump:
      Target(r, r.c[3], false);
      break;
    case Code::cmdJumpIfFlags:
      // Only modes 0 and 1 have their columns checked. With c1 = 5, c3 = 0 and c5 = 130, just 130
      // is reported as out of range, and then c7 is looked up as the target.
      if (r.command_mode == 0 || r.command_mode == 1) {
        for (int32_t flag : {r.c[1], r.c[3], r.c[5]})
          if (flag > kLastFlag) // 0 or less marks a condition as absent
            FlagNumber(r, flag);
        Target(r, r.c[7], false);
      }
      break;
    case Code::cmdSetFlag:
      if (r.command_mode == 0 || r.command_mode == 1)
        FlagNumber(r, r.c[1]);
      break;
    case Code::cmdWriteSaveSlot:
      SaveSlot(r);
      break;
    case Code::cmdSwitchScript:
      if (!IsPlainIdentifier(r.text_exec))
        Report(r.seq_no, TKind::Table, TableSwitchNotPlain(r.text_exec));
      else if (!tables_.count(r.text_exec))
        Report(r.seq_no, TKind::Table, TableSwitchMissing(r.text_exec));
      break;
    default:
      break;
    }
  }
};

// Saved positions that would restart at a row or in a table that is not there.
void CheckSaveSlots(const TReader& db, const std::string& file, const TNameSet& tables,
                    std::vector<TGameFinding>& out) {
  const TStatement st =
      db.Prepare("SELECT SaveNo, seq_no, ScriptName FROM SaveLoad WHERE SaveNo BETWEEN 1 AND 24 "
                 "ORDER BY SaveNo");
  // Row numbers of each table already looked up, so that several saves in one table cost a single
  // scan.
  std::map<std::string, std::set<int32_t>, TNoCase> rowsOf;
  while (db.Step(st)) {
    const int64_t slot = sqlite3_column_int64(st.get(), 0);
    const std::string seq = TReader::Text(st.get(), 1), table = TReader::Text(st.get(), 2);
    // Empty text, or text that does not start with a number, gives 0 and is then passed over like
    // an erased slot.
    const int32_t row = static_cast<int32_t>(std::strtoll(seq.c_str(), nullptr, 10));
    if (row == 0) // an erased slot
      continue;
    if (!IsPlainIdentifier(table) || !tables.count(table)) {
      out.push_back({file, "SaveLoad", slot,
                     Say("Quillet", "セーブ %1 は '%3' の行 %2 から始め直しますが、"
                                    "ゲームにそのテーブルはありません")
                         .arg(slot)
                         .arg(row)
                         .arg(Excerpt(table))});
      continue;
    }
    if (!rowsOf.count(table))
      rowsOf[table] = TTableCheck::SeqNos(db, table);
    if (!rowsOf[table].count(row))
      out.push_back(
          {file, "SaveLoad", slot,
           Say("Quillet", "セーブ %1 は '%3' の行 %2 から始め直しますが、その行はありません")
               .arg(slot)
               .arg(row)
               .arg(Excerpt(table))});
  }
}

// The rows of every script table and the saved positions, read through the connection the
// player's own opening made.
std::vector<TGameFinding> CheckTables(TDatabase& database, const std::filesystem::path& root,
                                      const TGameCheckOptions& options) {
  const TReader db(database);
  TNameSet tables;
  std::vector<std::string> scripts;
  // In LIKE a bare underscore stands for any character, so it is escaped to leave out only names
  // that begin with "sqlite_", which SQLite reserves for itself.
  for (const std::string& name : db.Column0("SELECT name FROM sqlite_master WHERE type = 'table' "
                                            "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                                            "ORDER BY name")) {
    tables.insert(name);
    if (!IsLookupTable(name))
      scripts.push_back(name);
  }
  // Stays without a value when there is no SaveLoad table, which is not the same as an empty one:
  // the first reaches TTableCheck as a null pointer, the second as an empty set.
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
} // namespace

std::vector<TGameFinding> CheckGame(const std::filesystem::path& root,
                                    const TGameCheckOptions& options) {
  // FindGameDatabase is used only while databaseFile still has its default; another name is taken
  // relative to root.
  try {
    // The file and its tables are refused exactly where the player refuses them.
    const std::filesystem::path path = options.databaseFile == TGameCheckOptions().databaseFile
                                           ? FindGameDatabase(root)
                                           : root / options.databaseFile;
    if (IsJetFile(path.string()))
      throw std::runtime_error(
          Say("Quillet", "%1: 古い Jet のデータベースです。先に quillet-import で変換してください")
              .arg(path.string()));
    // The player's own opening, whose rows are let go before the check reads them its way.
    TDataModule1(path.string(), TOpenMode::ReadOnly);
    TDatabase db(path.string(), TOpenMode::ReadOnly);
    return CheckTables(db, root, options);
  } catch (const EDatabaseError& e) {
    throw std::runtime_error(FaultInWords(e));
  }
}

std::string FormatFinding(const TGameFinding& f, std::string (*words)(const std::string&)) {
  return f.table + ":" + (f.seq_no ? std::to_string(*f.seq_no) : std::string("-")) + ": " +
         (words ? words(f.message) : f.message);
}
