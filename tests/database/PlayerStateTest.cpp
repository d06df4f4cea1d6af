// Carrying a player's state into the copy of a new version: a carry that fails half-way leaves
// the new copy as it was, so a later start can try again on a clean copy.

#include <gtest/gtest.h>

#include <string>

#include "GameFolder.h"
#include "database/Database.h"
#include "database/PlayerState.h"

namespace {
// Every row of a table as text, in rowid order, so "as it was" means byte for byte.
std::string Rows(TGameFolder& game, const std::string& table) {
  TDatabase db(game.DatabasePath());
  sqlite3_stmt* stmt = db.Prepare("SELECT * FROM " + table + " ORDER BY rowid");
  std::string rows;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
      rows += (text ? text : "NULL") + std::string("|");
    }
    rows += "\n";
  }
  sqlite3_reset(stmt);
  return rows;
}
} // namespace

TEST(PlayerState, ACarryThatFailsHalfWayLeavesTheNewCopyAsItWas) {
  TGameFolder played, fresh;
  for (TGameFolder* game : {&played, &fresh})
    for (int seq : {1, 2})
      game->AddScriptRow({{"seq_no", seq}, {"command", 84}});
  played.Exec("UPDATE Script SET TickCount = 7 WHERE seq_no = 1");
  played.Exec("ALTER TABLE SaveLoad ADD COLUMN SavedAt TEXT");
  played.Exec("UPDATE SaveLoad SET memo = 'kept', SavedAt = 'then' WHERE SaveNo = 2");
  // The save slots go first (their rows replaced, a column added); the read marks after them
  // then fail, as a full disk or a damaged table would fail them.
  fresh.Exec("CREATE TRIGGER refuse BEFORE UPDATE OF TickCount ON Script "
             "BEGIN SELECT RAISE(ABORT, 'no read marks here'); END");
  const std::string slots = Rows(fresh, "SaveLoad"), script = Rows(fresh, "Script");

  try {
    CarryPlayerState(played.DatabasePath(), fresh.DatabasePath());
    ADD_FAILURE() << "the carry went through the trigger";
  } catch (const EDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("no read marks here"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Rows(fresh, "SaveLoad"), slots);
  EXPECT_EQ(Rows(fresh, "Script"), script);
  EXPECT_EQ(fresh.QueryInt("SELECT count(*) FROM pragma_table_info('SaveLoad') "
                           "WHERE name = 'SavedAt'"),
            0);
  EXPECT_EQ(played.QueryInt("SELECT count(*) FROM SaveLoad WHERE memo = 'kept'"), 1);

  // With the cause gone the same two files carry in full.
  fresh.Exec("DROP TRIGGER refuse");
  CarryPlayerState(played.DatabasePath(), fresh.DatabasePath());
  EXPECT_EQ(fresh.QueryInt("SELECT count(*) FROM SaveLoad WHERE memo = 'kept' AND "
                           "SavedAt = 'then'"),
            1);
  EXPECT_EQ(fresh.QueryInt("SELECT TickCount FROM Script WHERE seq_no = 1"), 7);
}
