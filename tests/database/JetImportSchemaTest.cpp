// The old games' tables go through the import's schema mapping. No Jet file of the script's
// layout is at hand, so the Jet side of each table is built here, as the reader hands it over.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "SqlValue.h"
#include "base/LocaleText.h"
#include "database/DataModule.h"
#include "database/JetImportWriter.h"
#include "database/Schema.h"

namespace fs = std::filesystem;

namespace {
struct TScratchFile {
  fs::path dir;
  TScratchFile() {
    std::string templ = (fs::temp_directory_path() / "quillet-map-XXXXXX").string();
    dir = mkdtemp(templ.data());
  }
  ~TScratchFile() { fs::remove_all(dir); }
  std::string Path() const { return (dir / "quillet.dat").string(); }
};

using J = TJetType;
const TJetValue kNull = std::monostate{};
TJetValue I(int64_t v) { return v; }
TJetValue S(const char* v) { return std::string(v); }

void Write(TImportWriter& w, const TJetTableDef& def,
           const std::vector<std::vector<TJetValue>>& rows) {
  w.BeginTable(def);
  for (size_t i = 0; i < rows.size(); ++i)
    w.AddRow(rows[i], static_cast<int64_t>(i) + 1);
  w.EndTable();
}

// "name type|name type|..." of a table, in column order.
std::string Columns(sqlite3* db, const std::string& table) {
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, ("SELECT name, type FROM pragma_table_info('" + table + "')").c_str(), -1,
                     &st, nullptr);
  std::string out;
  while (sqlite3_step(st) == SQLITE_ROW)
    out += std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) + " " +
           reinterpret_cast<const char*>(sqlite3_column_text(st, 1)) + "|";
  sqlite3_finalize(st);
  return out;
}

const TJetBlob kPicture{'B', 'M', 0, 0, 0xFF, 0x00, 0x7F, 'x'};
} // namespace

TEST(JetImportSchema, AnOldGamesTablesTakeTheProgramsColumnsAndThePlayerOpensThem) {
  TScratchFile f;
  {
    TImportWriter w(f.Path(), true);
    // Jet column names in another case and order, and a column the program does not know.
    Write(w,
          {"SCRIPT",
           {{"TEXT_EXEC", J::Memo},
            {"Seq_No", J::Integer},
            {"COMMAND", J::Integer},
            {"Label", J::Text, 50},
            {"tickcount", J::Integer},
            {"c1", J::Integer},
            {"Writer Note", J::Text, 80}}},
          {{S(""), I(10), I(83), S("start"), kNull, kNull, S("first")},
           {S("\xE3\x81\x82\r\nline two"), I(20), I(22), kNull, I(0), I(7), kNull}});
    Write(
        w,
        {"script_demo", {{"seq_no", J::Integer}, {"command", J::Integer}, {"text_exec", J::Memo}}},
        {{I(1), I(84), kNull}});
    Write(w, {"command", {{"Command_No", J::Integer}, {"Command_Name", J::Text, 50}}},
          {{I(1), S("LoadImage")}, {I(22), S("ShowText")}});
    Write(w,
          {"SaveLoad",
           {{"SaveNo", J::Integer},
            {"seq_no", J::Text, 50},
            {"ScriptName", J::Text, 50},
            {"memo", J::Text, 50},
            {"ScreanShot", J::Blob},
            {"flag0", J::Integer}}},
          {{I(1), S("20"), S("Script"), S("saved"), kPicture, I(3)},
           {I(2), S("0"), S("script"), S(" "), kNull, kNull}});
    w.Finish();
  }

  sqlite3* db = nullptr;
  sqlite3_open(f.Path().c_str(), &db);
  sqlite3* fresh = nullptr; // the schema as the program makes a new file
  sqlite3_open(":memory:", &fresh);
  sqlite3_exec(fresh, SchemaSql(), nullptr, nullptr, nullptr);

  const std::string script = Columns(fresh, "Script");
  EXPECT_EQ(Columns(db, "Script"), script + "Writer Note VARCHAR(80)|");
  EXPECT_EQ(Columns(db, "script_demo"), script);
  for (const char* table : {"Command", "effect", "dummy", "SaveLoad"})
    EXPECT_EQ(Columns(db, table), Columns(fresh, table)) << table;

  struct Case {
    const char* sql;
    const char* want;
  } cases[] = {
      {"SELECT group_concat(seq_no) FROM Script", "10,20"},
      {"SELECT TickCount FROM Script WHERE seq_no = 10", "<null>"}, // NULL stays NULL
      {"SELECT TickCount FROM script_demo", "-1"}, // a column the old table lacked: its default
      {"SELECT \"Writer Note\" FROM Script WHERE seq_no = 10", "first"},
      {"SELECT group_concat(Command_Name) FROM Command", "LoadImage,ShowText"}, // the old rows only
      {"SELECT count(*) FROM effect", "12"}, // the program's rows where the old file had none
      {"SELECT count(*) FROM dummy", "1"},
      {"SELECT count(*) FROM SaveLoad", "2"},
      {"SELECT typeof(seq_no) || seq_no FROM SaveLoad WHERE SaveNo = 1", "text20"},
      {"SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name LIKE '%seq_no'", "2"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FirstValue(db, c.sql), c.want) << c.sql;
  const std::string shot = FirstValue(db, "SELECT ScreanShot FROM SaveLoad WHERE SaveNo = 1");
  EXPECT_EQ(TJetBlob(shot.begin(), shot.end()), kPicture);
  sqlite3_close(fresh);
  sqlite3_close(db);

  // The player opens the result as it stands and reads the rows by column name.
  TDataModule1 data(f.Path());
  data.ScriptRead("Script");
  EXPECT_EQ(data.ReadCurrentRow().LabelName, "start");
  data.adoMAIN.Next();
  const TScriptRow row = data.ReadCurrentRow();
  EXPECT_EQ(row.seq_no, 20);
  EXPECT_EQ(row.c1, 7);
  EXPECT_EQ(row.text_file, "\xE3\x81\x82\r\nline two");
}

TEST(JetImportSchema, ARowTheProgramsSchemaRefusesIsNamed) {
  TScratchFile f;
  TImportWriter w(f.Path(), true);
  w.BeginTable({"SaveLoad", {{"SaveNo", J::Integer}}});
  w.AddRow({I(5)}, 1);
  try {
    w.AddRow({I(5)}, 2); // SaveNo is the key
    FAIL() << "a second slot 5 was written";
  } catch (const EJetImportError& e) {
    EXPECT_NE(InEnglish(e.what()).find("SaveLoad: row 2"), std::string::npos) << e.what();
  }
}
