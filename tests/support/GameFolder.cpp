/*
 * Builds a temporary game folder with a fresh database and runs a game core on it. The folder's
 * database helpers open a connection for the length of one call, so none is held while a game
 * runs. A TGame opens the same file through its own data module and then drives the form by timer
 * ticks and clicks. The folder must outlive the game, since its destructor deletes the files.
 */
#include "GameFolder.h"

#include <sqlite3.h>
#include <unistd.h>

#include <stdexcept>

#include "database/Database.h"
#include "graphics/Bmp.h"

TGameFolder::TGameFolder() {
  std::string templ = (std::filesystem::temp_directory_path() / "quillet-test-XXXXXX").string();
  // mkdtemp replaces the X's inside templ itself, so templ holds the real folder name afterwards.
  if (!mkdtemp(templ.data()))
    throw std::runtime_error("mkdtemp failed");
  path_ = templ;
  TDatabase::CreateNew(DatabasePath());
}

TGameFolder::~TGameFolder() {
  // With an error_code, remove_all reports failure without a filesystem exception, which must not
  // leave a destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void TGameFolder::Exec(const std::string& sql) {
  TDatabase db(DatabasePath());
  db.Exec(sql);
}

int64_t TGameFolder::QueryInt(const std::string& sql) {
  TDatabase db(DatabasePath());
  sqlite3_stmt* stmt = db.Prepare(sql);
  if (sqlite3_step(stmt) != SQLITE_ROW)
    throw std::runtime_error("no row: " + sql);
  // The value is read before the reset, which ends the current row.
  const int64_t v = sqlite3_column_int64(stmt, 0);
  sqlite3_reset(stmt);
  return v;
}

void TGameFolder::AddRows(const std::string& table, const std::vector<TRowSpec>& rows) {
  TDatabase db(DatabasePath());
  if (!db.TableExists(table))
    db.CreateScriptTable(table);
  db.Exec("BEGIN");
  for (const TRowSpec& row : rows) {
    // A row of seq_no and command gives names "seq_no, command" and marks "?, ?". Values are
    // bound, so quotes in a text need no escaping.
    std::string names, marks;
    for (const auto& [name, value] : row) {
      names += (names.empty() ? "" : ", ") + name;
      marks += marks.empty() ? "?" : ", ?";
    }
    sqlite3_stmt* stmt =
        db.Prepare("INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")");
    // SQLite numbers parameters from 1. This second pass over the row keeps the order the names
    // were joined in, so each value meets its column.
    int i = 1;
    for (const auto& [name, value] : row) {
      if (const auto* n = std::get_if<int64_t>(&value))
        sqlite3_bind_int64(stmt, i++, *n);
      else
        sqlite3_bind_text(stmt, i++, std::get<std::string>(value).c_str(), -1, SQLITE_TRANSIENT);
    }
    if (sqlite3_step(stmt) != SQLITE_DONE)
      db.Fail();
    sqlite3_reset(stmt);
  }
  db.Exec("COMMIT");
}

TGame::TGame(TGameFolder& folder, bool bCorvina, TGlyphRenderer* glyphs, TSoundSystem* sound) {
  form = std::make_unique<TMainForm>(host, sound, glyphs,
                                     TMainForm::Options{folder.Path().string() + "/", bCorvina});
  form->FormCreate();
  // As the program does: the player reads the running script as the run reaches it.
  data =
      std::make_unique<TDataModule1>(folder.DatabasePath(), TOpenMode::ReadWrite, false, !bCorvina);
  form->SetDataModule(data.get());
  // The handler keeps this TGame's address, so the object must stay where it was made.
  host.onClick = [this](int x, int y) { Click(x, y); };
}

TGame::~TGame() {
  // The form closes and goes first, while the data module it was handed still exists.
  form->FormClose();
  form.reset();
  data.reset();
}

// The limit ends a run whose timer never goes off. A result below maxTicks means the timer stopped
// by itself.
int TGame::RunTimer(int maxTicks) {
  int ticks = 0;
  while (host.timerEnabled && ticks < maxTicks) {
    form->Timer1Timer();
    ++ticks;
  }
  return ticks;
}

void TGame::Click(int x, int y) {
  // The form takes window coordinates, so the window's offset is added: with Window_Left 40, x 10
  // arrives as 50. FormClick takes no point and follows the move and press that carry it.
  form->FormMouseMove(x + form->Window_Left, y + form->Window_Top);
  form->FormMouseDown(x + form->Window_Left, y + form->Window_Top);
  form->FormClick();
}

void TGameFolder::AddRedFadeIn(int64_t effect, int64_t e_time) {
  TWImage picture(8, 8);
  picture.Fill(0x0000FF);
  WriteBmpFile(picture, (path_ / "red.bmp").string());
  AddScriptRow({{"seq_no", 1},
                {"command", 1},
                {"ID1", 3},
                {"Image_ID", 10},
                {"text_exec", std::string("red.bmp")}});
  // Image_ID 10 matches the load row above, so the fade acts on the picture just loaded.
  AddScriptRow({{"seq_no", 2},
                {"command", 12},
                {"ID1", 3},
                {"Image_ID", 10},
                {"c3", 8},
                {"c4", 8},
                {"Effect", effect},
                {"e_time", e_time},
                {"e_mode", 1},
                {"e_end", 255}});
}
