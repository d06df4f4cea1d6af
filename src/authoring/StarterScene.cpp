#include "authoring/StarterScene.h"

#include <vector>

#include "authoring/StarterPictures.h"
#include "database/Database.h"
#include "interpreter/CommandCodes.h"

namespace {
using namespace Code;

// Numbers the rows share: pictures 1 and 2 are the backgrounds; layer 10 shows them, layer 70
// darkens the band under the text and layer 80 carries text window 18, whose blank picture is
// 90. Window 18 is the one the TextEdit tab writes to unless told otherwise, so the writer's
// first text rows land in the starter's window.
constexpr int32_t kBackground = 10, kBand = 70, kWindowLayer = 80;
constexpr int32_t kWindow = 18, kWindowPicture = 90, kFontSize = 16;
// Text rows type two glyphs a frame (c7); c1 is the line breaks after the text, c2 = 0 waits
// for a click. A page ends with an empty text row that waits: it runs only once the page has
// been typed, so a click never cuts it short.
constexpr int32_t kGlyphsPerFrame = 2, kNoWait = 1;
// Flag 1 remembers the choice; nothing reads it yet.
constexpr int32_t kChoiceFlag = 1;
constexpr int32_t kHill = 1000, kLake = 2000, kMeet = 9000;
// A row whose time never comes holds the story until a choice moves it on.
constexpr int32_t kNever = 2000000000;

TScriptRow Text(int32_t seq, const char* text, int32_t breaks = 0) {
  return {.seq_no = seq,
          .command = cmdShowText,
          .ID1 = kWindow,
          .text_file = text,
          .c1 = breaks,
          .c2 = kNoWait,
          .c5 = kFontSize,
          .c7 = kGlyphsPerFrame};
}

TScriptRow PageEnd(int32_t seq) {
  return {.seq_no = seq, .command = cmdShowText, .ID1 = kWindow, .c5 = kFontSize};
}

TScriptRow Choice(int32_t seq, const char* text, int32_t value, int32_t target) {
  return {.seq_no = seq,
          .command = cmdAddChoice,
          .ID1 = kWindow,
          .text_file = text,
          .c1 = kChoiceFlag,
          .c2 = value,
          .c3 = target,
          .c5 = kFontSize};
}

TScriptRow Clear(int32_t seq) {
  return {.seq_no = seq, .command = cmdClearTextWindow, .ID1 = kWindow};
}

TScriptRow Label(int32_t seq, const char* name) {
  return {.seq_no = seq, .command = cmdLabel, .LabelName = name};
}

TScriptRow LoadBackground(int32_t seq, int32_t picture, const char* file) {
  return {.seq_no = seq,
          .w_id = kBackground,
          .command = cmdLoadImage,
          .ID1 = picture,
          .text_file = file};
}

// Fitted to the screen while the whole screen fades over 30 frames from what it showed.
TScriptRow FadeInBackground(int32_t seq) {
  return {.seq_no = seq,
          .w_id = kBackground,
          .command = cmdFitLayer,
          .Effect = 1,
          .E_Time = 30,
          .e0 = 1,
          .e1 = 0,
          .e2 = 255};
}

// The band under the text darkens what lies beneath it (mode 8) from 0 to 150 of 255; c1 top,
// c2 left, c3 height, c4 width, and the same place again as the region to darken (c5, c6).
TScriptRow DarkBand(int32_t seq) {
  return {.seq_no = seq,
          .w_id = kBand,
          .command = cmdPlaceLayer,
          .Com_mode = 8,
          .ID1 = 1,
          .c1 = 346,
          .c2 = 20,
          .c3 = 124,
          .c4 = 600,
          .c5 = 346,
          .c6 = 20,
          .Effect = 5,
          .E_Time = 12,
          .e0 = 1,
          .e1 = 0,
          .e2 = 150};
}

// Window 1 across the bottom: c1 top, c2 left, c3 height, c4 width, c5 font size, c7 its blank
// picture.
TScriptRow TextWindow(int32_t seq) {
  return {.seq_no = seq,
          .w_id = kWindowLayer,
          .command = cmdCreateTextWindow,
          .ID1 = kWindow,
          .c1 = 358,
          .c2 = 44,
          .c3 = 100,
          .c4 = 552,
          .c5 = kFontSize,
          .c7 = kWindowPicture};
}

// The scene, one row a line.
const std::vector<TScriptRow>& Rows() {
  static const std::vector<TScriptRow> rows{
      Label(100, "はじまり"),
      LoadBackground(110, 1, kMorningPicture),
      FadeInBackground(120),
      DarkBand(130),
      TextWindow(140),
      Text(150, "ようこそ。ここから、あなたの物語がはじまります。", 1),
      Text(160, "この場面は Script テーブルの行でできています。"),
      PageEnd(170),
      Clear(180),
      // Each choice sets flag 1 and continues at its branch's label row.
      Text(190, "どちらへ行きますか？", 1),
      Choice(200, "　▶ 丘をのぼる", 1, kHill),
      Choice(210, "　▶ 湖へおりる", 2, kLake),
      {.seq_no = 220, .ExecTime = kNever, .command = 84},

      Label(kHill, "丘の上"),
      Clear(1010),
      Text(1020, "丘の上は、やわらかな朝の光に満ちていた。"),
      PageEnd(1030),
      // A jump continues after the row it names: past the other branch, to where both meet.
      {.seq_no = 1040, .command = cmdJump, .c3 = kMeet},

      Label(kLake, "湖のほとり"),
      Clear(2010),
      LoadBackground(2020, 2, kEveningPicture),
      FadeInBackground(2030),
      Text(2040, "湖は、夕暮れの空の色を静かに映していた。"),
      PageEnd(2050),

      // Both branches meet here; the run ends at the end of the table.
      {.seq_no = kMeet, .command = 84},
      Clear(9010),
      {.seq_no = 9020, .w_id = kBand, .command = cmdShowLayer, .Com_mode = 1},
  };
  return rows;
}

void BindInt(sqlite3_stmt* s, int column, int32_t value) {
  if (value == 0)
    sqlite3_bind_null(s, column); // an empty cell reads as 0
  else
    sqlite3_bind_int(s, column, value);
}

void BindText(sqlite3_stmt* s, int column, const std::string& text) {
  if (text.empty())
    sqlite3_bind_null(s, column);
  else
    sqlite3_bind_text(s, column, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void Insert(TDatabase& db, const std::string& sql, const TScriptRow& r) {
  sqlite3_stmt* s = db.Prepare(sql);
  const int32_t ints[] = {r.seq_no, r.ExecTime, r.w_id, r.command, r.Com_mode, r.ID1, r.c1,
                          r.c2,     r.c3,       r.c4,   r.c5,      r.c6,       r.c7,  r.Effect,
                          r.E_Time, r.e0,       r.e1,   r.e2,      r.e3};
  int column = 1;
  for (int32_t v : ints)
    BindInt(s, column++, v);
  BindText(s, column++, r.LabelName);
  BindText(s, column++, r.text_file);
  // The grids show a one-line copy of the row's text.
  BindText(s, column++, r.command == cmdLabel ? r.LabelName : r.text_file);
  if (sqlite3_step(s) != SQLITE_DONE)
    db.Fail();
  sqlite3_reset(s);
}
} // namespace

std::span<const TScriptRow> StarterScene() { return Rows(); }

void WriteStarterScene(TDatabase& db, const std::string& table) {
  CheckTableName(table);
  // TickCount is left to its default: no row has been read yet.
  const std::string sql =
      "INSERT INTO " + QuoteIdentifier(table) +
      " (seq_no, ExecTime, Image_ID, command, command_mode, ID1, c1, c2, c3, c4, c5, c6, c7,"
      " Effect, e_time, e_mode, e_start, e_end, e_FileID, label, text_exec, text_view)"
      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
  db.Exec("BEGIN");
  try {
    for (const TScriptRow& r : Rows())
      Insert(db, sql, r);
    db.Exec("COMMIT");
  } catch (...) {
    if (sqlite3_get_autocommit(db.Handle()) == 0)
      db.Exec("ROLLBACK");
    throw;
  }
}
