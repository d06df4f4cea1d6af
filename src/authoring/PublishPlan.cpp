/*
 * Gathers the script rows that load pictures or waves and works out which archive each named file
 * is packed into. ReadFileRefs turns table rows into file references; PlanArchives feeds them in
 * that order to a TPlanner, which checks a row, then either records a finding or enters the file
 * into an archive. Order matters: the first row to use an archive fixes its spelling, and the
 * first row to use a file in it fixes the entry name. Later rows are adapted through row changes,
 * so the database itself is only read here.
 */
#include "authoring/PublishPlan.h"

#include <strings.h>

#include <algorithm>
#include <map>

#include "archive/QDArc.h"
#include "base/Encoding.h"
#include "base/GamePath.h"
#include "base/Saying.h"
#include "database/Database.h"
#include "interpreter/CommandCodes.h"
#include "interpreter/RowFile.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kDatabaseName = "quillet.dat";

// Compares without case because SQLite treats column names that way; a table created with
// "Text_Exec" still counts.
bool HasColumn(const std::vector<std::string>& columns, const char* name) {
  return std::any_of(columns.begin(), columns.end(),
                     [&](const std::string& c) { return strcasecmp(c.c_str(), name) == 0; });
}

// Touches only A to Z, so the bytes of multi-byte UTF-8 characters pass through unchanged.
std::string AsciiLower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Copies the text at once, since SQLite's pointer is good only until the next step or reset. NULL
// becomes an empty string.
std::string Text(sqlite3_stmt* st, int i) {
  const auto* t = sqlite3_column_text(st, i);
  return t ? reinterpret_cast<const char*>(t) : "";
}

void ReadTable(TDatabase& db, const std::string& table, std::vector<TFileRef>& out) {
  // A table lacking either of these two columns is not taken for a script table and adds nothing.
  const std::vector<std::string> columns = db.TableColumns(table);
  if (!HasColumn(columns, "command") || !HasColumn(columns, "text_exec"))
    return;
  // A missing column is replaced by a constant, so the result always has six columns and the
  // indexes read below stay fixed.
  auto column = [&](const char* name, const char* absent) {
    return HasColumn(columns, name) ? std::string(name) : std::string(absent);
  };
  sqlite3_stmt* st =
      db.Prepare("SELECT rowid, " + column("seq_no", "0") + ", command, " +
                 column("command_mode", "0") + ", text_exec, " + column("label", "''") + " FROM " +
                 QuoteIdentifier(table) + (HasColumn(columns, "seq_no") ? " ORDER BY seq_no" : ""));
  while (sqlite3_step(st) == SQLITE_ROW) {
    // Read as the interpreter reads a row: NULL numbers are 0.
    const auto command = static_cast<int32_t>(sqlite3_column_int64(st, 2));
    const auto mode = static_cast<int32_t>(sqlite3_column_int64(st, 3));
    // The save slot command names a picture only in mode 1; in other modes its row is passed over.
    const bool picture =
        command == Code::cmdLoadImage || (command == Code::cmdWriteSaveSlot && mode == 1);
    const bool wave = command == Code::cmdPlayWave || command == Code::cmdLoadWave;
    if (picture || wave)
      out.push_back({table, sqlite3_column_int64(st, 0), sqlite3_column_int64(st, 1), wave,
                     Text(st, 4), Text(st, 5)});
  }
  sqlite3_reset(st);
}

// The label as a path inside the published folder ('/'-separated), or nothing when it is absolute
// or climbs out with "..". The player reads `\` as `/` and skips empty and "." parts too.
std::optional<std::string> ArchivePath(const std::string& label) {
  // A leading separator of either kind makes the label absolute.
  if (label.empty() || label.front() == '/' || label.front() == '\\')
    return std::nullopt;
  std::string path;
  size_t start = 0;
  // The bound includes size() so that the last part is handled too. For "a/", the second round
  // starts at 2, finds an empty part, and sets start to 3, which ends the loop.
  while (start <= label.size()) {
    size_t end = label.find_first_of("/\\", start);
    if (end == std::string::npos)
      end = label.size();
    const std::string part = label.substr(start, end - start);
    // Refused wherever it stands, even in "a/../b", which would stay inside.
    if (part == "..")
      return std::nullopt;
    // Joins the kept parts with single slashes: "bgm\.//x.qda" becomes "bgm/x.qda".
    if (!part.empty() && part != ".")
      path += (path.empty() ? "" : "/") + part;
    start = end + 1;
  }
  // Labels such as "." or "./" have no part left to name a file.
  if (path.empty())
    return std::nullopt;
  return path;
}

// Names the published folder holds besides the archives.
bool IsReserved(const std::string& lowerPath) {
  // Only the first part is compared, so "cd/x.qda" is reserved as well as "cd". The caller must
  // pass the path already in lower case.
  const std::string first = lowerPath.substr(0, lowerPath.find('/'));
  for (const char* own : {"quillet.dat", "quillet.dat-wal", "quillet.dat-shm",
                          "quillet.dat-journal", "game.ini", "cd"})
    if (first == own)
      return true;
  return false;
}

// The databases a writer's program may hold open, with their journals: reading them outside
// SQLite would drop its locks, so a row naming one is refused before anything reads it.
std::vector<std::string> GameDatabaseNames() {
  std::vector<std::string> out;
  for (const char* base : {kDatabaseName, "db.mdb"})
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
      out.push_back(std::string(base) + suffix);
  return out;
}

// One archive while it is being filled. The two maps and planned.entries grow together: a packed
// file has one record in each.
struct TArchiveWork {
  TPlannedArchive planned;
  std::map<std::string, std::string> entryOfFile; // canonical file → entry name
  std::map<std::string, std::string> fileOfKey;   // entry key → canonical file
  // Points into the caller's list of references, which must stay alive and unmoved until Finish.
  // Findings about the archive as a whole are reported on this row.
  const TFileRef* firstRef = nullptr;
};

class TPlanner {
public:
  // Remembers the database files that resolve now; IsDatabase compares later files with them by
  // identity.
  explicit TPlanner(const fs::path& root) : root_(root) {
    for (const std::string& name : GameDatabaseNames())
      if (auto path = ResolveGamePath(root, name))
        databases_.push_back(*path);
  }

  // The checks run from the row's own text to the file, and the first that fails records one
  // finding and leaves the row out of the archives. Enter runs only for a row that passed them
  // all.
  void Add(const TFileRef& r) {
    const TRowFileKind kind = r.wave ? TRowFileKind::Wave : TRowFileKind::Picture;
    const std::string what = RowFileNamed(kind, r.text_exec);
    if (r.text_exec.empty())
      return Find(r, RowNamesNoFile(kind));
    // A label of spaces, tabs or line breaks counts as none, so the row goes to the default
    // archive of its kind.
    const bool blank = r.label.find_first_not_of(" \t\r\n") == std::string::npos;
    const std::string label = blank ? (r.wave ? kWaveArchive : kPictureArchive) : r.label;
    const std::optional<std::string> path = ArchivePath(label);
    if (!path)
      return Find(r, Say("Quillet", "%1: アーカイブ '%2' はフォルダの中の名前ではありません")
                         .arg(what)
                         .arg(label));
    if (IsReserved(AsciiLower(*path)))
      return Find(r,
                  Say("Quillet", "%1: アーカイブ '%2' はゲーム自身のファイルを置き換えてしまいます")
                      .arg(what)
                      .arg(label));
    const std::optional<fs::path> file = ResolveGamePath(root_, r.text_exec);
    if (!file)
      return Find(r, NotInGameFolder(what));
    // Must come before the file is handed on for packing. The flag lets the caller tell this
    // finding from the others.
    if (IsDatabase(*file)) {
      plan_.namesDatabase = true;
      return Find(r, Say("Quillet", "%1 はゲームのデータベースで、%2ではありません")
                         .arg(what)
                         .arg(RowFileKindWord(kind)));
    }
    std::string key;
    try {
      // The key is the name in Shift-JIS and lower case, the form in which entry names are
      // compared. A name with characters outside that encoding has no key.
      key = QDALowerCase(Utf8ToCp932(r.text_exec));
    } catch (const EEncodingError&) {
      return Find(
          r, Say("Quillet", "%1: 名前に Shift-JIS の形がないため、どのアーカイブにも入りません")
                 .arg(what));
    }
    // The limit counts encoded bytes, not characters: a kanji takes two. A key exactly QDAIDSize
    // long is already refused.
    if (key.size() >= QDAIDSize)
      return Find(
          r, Say("Quillet", "%1: 名前が Shift-JIS で 255 バイトより長くなっています").arg(what));
    // The canonical path serves as the file's identity, so different spellings and links that lead
    // to one file are packed once.
    Enter(r, label, *path, key, fs::canonical(*file).string(), *file);
  }

  // The nesting check comes first because its messages use the planned paths, which the loop moves
  // away. The planner is spent afterwards.
  TPublishPlan Finish() {
    FindNestedArchives();
    for (auto& [key, work] : archives_)
      plan_.archives.push_back(std::move(work.planned));
    return std::move(plan_);
  }

private:
  // A reference, so the path given to the constructor must outlive the planner.
  const fs::path& root_;
  std::vector<fs::path> databases_;
  std::map<std::string, TArchiveWork> archives_; // by the path in lower case
  TPublishPlan plan_;

  // Records a finding against the row; it searches for nothing.
  void Find(const TFileRef& r, std::string message) {
    plan_.findings.push_back({kDatabaseName, r.table, r.seq_no, std::move(message)});
  }

  // By name too, for a journal that appears only later; by identity for links to one.
  bool IsDatabase(const fs::path& file) const {
    // The name test applies only to files directly in the root folder and ignores ASCII case.
    const std::vector<std::string> names = GameDatabaseNames();
    if (file.parent_path() == root_ &&
        std::find(names.begin(), names.end(), AsciiLower(file.filename().string())) != names.end())
      return true;
    // With an error code, equivalent returns false instead of throwing when a file cannot be
    // examined.
    std::error_code ec;
    return std::any_of(databases_.begin(), databases_.end(),
                       [&](const fs::path& db) { return fs::equivalent(db, file, ec); });
  }

  void Enter(const TFileRef& r, const std::string& label, const std::string& path,
             const std::string& key, const std::string& fileId, const fs::path& file) {
    // Keyed in lower case, so "BGM.qda" and "bgm.qda" share one archive, written as the first row
    // spelled it. The first row cannot collide with anything, so no archive ends up without
    // entries.
    TArchiveWork& work = archives_[AsciiLower(path)];
    if (!work.firstRef) {
      work.planned.path = path;
      work.firstRef = &r;
    }
    std::string entry = r.text_exec;
    // The file is already packed here: no second entry is made, and the row may have to be renamed
    // to the existing one.
    if (auto known = work.entryOfFile.find(fileId); known != work.entryOfFile.end()) {
      entry = known->second;
    } else if (auto taken = work.fileOfKey.find(key); taken != work.fileOfKey.end()) {
      // Two files whose names give one key could not be told apart at lookup, so the later one is
      // refused and the first stays.
      const std::string other = work.entryOfFile[taken->second];
      return Find(r, (r.wave ? "wave '" : "picture '") + r.text_exec + "' and '" + other +
                         "' are different files of one name in archive '" + label + "'");
    } else {
      work.entryOfFile[fileId] = entry;
      work.fileOfKey[key] = fileId;
      work.planned.entries.push_back({entry, file});
    }
    // An unset field means the published row keeps its own value. The label differs only when a
    // blank one was replaced by the default archive.
    TRowChange change{r.table, r.rowid, std::nullopt, std::nullopt};
    if (label != r.label)
      change.label = label;
    // The file is in the archive once, under the first row's name; a row that spells it so the
    // player would not find that entry names the entry instead.
    if (QDALowerCase(Utf8ToCp932(entry)) != key)
      change.text_exec = entry;
    // If "a.bmp" and "x.bmp" are links to one file, the second row gets text_exec "a.bmp". A row
    // written "A.BMP" after "a.bmp" has the same key and needs no change.
    if (change.label || change.text_exec)
      plan_.changes.push_back(std::move(change));
  }

  // An archive cannot be a file and the folder of another archive at once.
  void FindNestedArchives() {
    // In the sorted map, the paths beginning with outer + "/" lie side by side, so the scan starts
    // at the first and stops at the first that differs. With "a.qda" and "a.qda/b.qda", the
    // finding goes to the first row of the inner one.
    for (const auto& [outer, work] : archives_)
      for (auto it = archives_.lower_bound(outer + "/");
           it != archives_.end() && it->first.rfind(outer + "/", 0) == 0; ++it)
        Find(*it->second.firstRef,
             Say("Quillet", "アーカイブ '%1' がアーカイブ '%2' の中に入ってしまいます")
                 .arg(it->second.planned.path)
                 .arg(work.planned.path));
  }
};

} // namespace

std::vector<TFileRef> ReadFileRefs(TDatabase& db) {
  std::vector<std::string> tables;
  // The underscore is a wildcard in LIKE, so it is escaped to exclude only names that really begin
  // with "sqlite_".
  sqlite3_stmt* st = db.Prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name "
                                "NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name");
  while (sqlite3_step(st) == SQLITE_ROW)
    tables.push_back(Text(st, 0));
  // The name list is complete and its statement reset before the tables themselves are queried.
  sqlite3_reset(st);
  std::vector<TFileRef> refs;
  for (const std::string& table : tables)
    ReadTable(db, table, refs);
  return refs;
}

TPublishPlan PlanArchives(const fs::path& root, const std::vector<TFileRef>& refs) {
  TPlanner planner(root);
  for (const TFileRef& r : refs)
    planner.Add(r);
  return planner.Finish();
}
