#pragma once
// A throw-away game folder for tests: a temporary directory with a fresh quillet.dat, rows
// written by column name, and a game core (TMainForm on a test host) running on it.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "TestHost.h"
#include "app/MainForm.h"
#include "database/DataModule.h"

using TCell = std::variant<int64_t, std::string>;
using TRowSpec = std::vector<std::pair<std::string, TCell>>;

class TGameFolder {
public:
  TGameFolder();
  ~TGameFolder();
  const std::filesystem::path& Path() const { return path_; }
  std::string DatabasePath() const { return (path_ / "quillet.dat").string(); }
  /// Inserts a row into a table (created with the script columns when it does not exist).
  void AddRow(const std::string& table, const TRowSpec& row) { AddRows(table, {row}); }
  /// Inserts rows in one transaction.
  void AddRows(const std::string& table, const std::vector<TRowSpec>& rows);
  void AddScriptRow(const TRowSpec& row) { AddRow("Script", row); }
  /// Runs a statement on the file with a connection of its own.
  void Exec(const std::string& sql);
  int64_t QueryInt(const std::string& sql);
  /// Rows 1 and 2: an 8 × 8 red loose picture loaded as image 3 on layer 10 and faded in over
  /// `e_time` frames by `effect` (2 the layer, 1 the whole screen).
  void AddRedFadeIn(int64_t effect, int64_t e_time);

private:
  std::filesystem::path path_;
};

/// The game core on a test host, as the program makes it: FormCreate, then the data module.
struct TGame {
  /// Without glyphs no text can be typed; without sound the run is silent.
  explicit TGame(TGameFolder& folder, bool bCorvina = false, TGlyphRenderer* glyphs = nullptr,
                 TSoundSystem* sound = nullptr);
  ~TGame();
  /// Timer ticks until the timer is off or the limit is reached; returns the ticks run.
  int RunTimer(int maxTicks = 10000);
  /// Left click at a game-screen point, as the window delivers it.
  void Click(int x = 0, int y = 0);

  TTestHost host;
  std::unique_ptr<TMainForm> form;
  std::unique_ptr<TDataModule1> data;
};
