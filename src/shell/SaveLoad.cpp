/*
 * Saves, loads, lists and erases the slots of the SaveLoad table. A save writes the last label,
 * the picture and ten flags into the slot's row, then keeps the exact position in the side table
 * beside it. A load first tries that position where the slot may resume exactly, and otherwise
 * restarts the script at the label. The methods share the query adoSaveLoad and its current row,
 * so the slot must be located before its row is read, stamped or edited, and located again after
 * the query is reopened.
 */
#include "shell/SaveLoad.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <stdexcept>

#include "app/MainForm.h"
#include "base/Saying.h"
#include "database/DataModule.h"
#include "database/Database.h"
#include "graphics/Bmp.h"
#include "graphics/ImageError.h"
#include "shell/PlayHistory.h"
#include "shell/PositionStore.h"
#include "shell/ScriptSteps.h"

namespace {
std::string FlagField(int i) { return "flag" + std::to_string(i); }

// True for an empty text too, so SaveData stores an empty comment as a single blank.
bool OnlyBlanks(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
}
// The columns this program adds to SaveLoad; a file written before them simply lacks them.
const char* const kSavedAt = "SavedAt";
const char* const kLabelText = "LabelText";

std::string OptionalString(const TQuery& q, const char* field) {
  const int f = q.FieldIndex(field);
  return f < 0 ? std::string() : q.AsString(f);
}

// The text is 16 characters long, so the buffer has room to spare. It is exact to the minute only.
std::string LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}
} // namespace

std::unique_ptr<TWImage> StoredPicture(const std::string& bytes) {
  if (bytes.empty())
    return nullptr;
  try {
    return std::make_unique<TWImage>(
        ReadBmp(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  } catch (const EImageError&) {
    return nullptr; // a damaged picture shows as an empty frame
  }
}

// While a game runs, this needs at least one entry in SelectIDList; with no game running it is
// open.
bool TSaveLoad::CanOpenSaveLoad(const TMainForm& F) {
  return !F.SystemRun.bRunning || !F.Scene.SelectIDList.empty();
}

bool TSaveLoad::CanOpenGallery(const TMainForm& F) { return !F.SystemRun.bRunning; }

// Reads up to count rows from SaveNo first on, fewer when the table ends. It moves the shared
// query and leaves it after the last row read.
std::vector<TSlotContent> TSaveLoad::Page(int32_t first, int count) const {
  TQuery& slots = F_.DataModule1->adoSaveLoad;
  if (!slots.Locate("SaveNo", first))
    throw std::runtime_error(Say("Quillet", "SaveLoad: SaveNo %1 がありません").arg(first));
  std::vector<TSlotContent> page;
  for (int i = 0; i < count && !slots.Eof(); ++i, slots.Next()) {
    const auto saveNo = static_cast<int32_t>(slots.AsInteger("SaveNo"));
    page.push_back({saveNo, slots.AsString("memo"), StoredPicture(slots.AsString("ScreanShot")),
                    OptionalString(slots, kSavedAt), OptionalString(slots, kLabelText), ""});
    // Turns the row number back into a tag: SaveNo 1 is tag 0, and the quick save has a tag of its
    // own. Rows outside the tags have no position to look for.
    const int tag = saveNo == kQuickSaveNo ? kQuickTag : saveNo - 1;
    if (tag >= 0 && tag <= kQuickTag && ResumesExactly(tag))
      if (const TStoredPosition stored =
              FindPosition(F_.DataModule1->Database(), saveNo, SlotStamp(slots));
          stored.position)
        page.back().PageText = stored.position->PageText;
  }
  return page;
}

// On success the query stands on the slot's row, which the callers go on to read or edit; on
// failure the player has already been told.
bool TSaveLoad::LocateSlot(int TagNo) {
  if (TagNo >= 0 && TagNo <= kQuickTag &&
      F_.DataModule1->adoSaveLoad.Locate("SaveNo", SaveNoOf(TagNo)))
    return true;
  // Without its row the edit would land on whatever row the query is on: refuse instead.
  F_.ShowMessage(Say("Quillet", "セーブ %1 のデータがありません").arg(SaveNoOf(TagNo)));
  return false;
}

// Added by the first save into a file without them, so loading an older file changes nothing.
void TSaveLoad::AddDateColumns() {
  TQuery& slots = F_.DataModule1->adoSaveLoad;
  if (slots.FieldIndex(kSavedAt) >= 0 && slots.FieldIndex(kLabelText) >= 0)
    return;
  TDatabase& db = F_.DataModule1->Database();
  // Comes before the first change to the file, as in the other functions that write to it
  // directly.
  db.BeforeWrite();
  for (const char* column : {kSavedAt, kLabelText})
    if (slots.FieldIndex(column) < 0)
      db.Exec(std::string("ALTER TABLE SaveLoad ADD COLUMN ") + column + " TEXT");
  // Reopened so that the query knows the new columns. Its row cannot be relied on afterwards,
  // which is why SaveData locates the slot only later.
  slots.Close();
  slots.Open();
}

// Adds the row once, with the same blank contents EraseData leaves, so SlotUsed still says no
// until a save fills it.
void TSaveLoad::AddQuickSlot() {
  TQuery& slots = F_.DataModule1->adoSaveLoad;
  if (slots.Locate("SaveNo", kQuickSaveNo))
    return;
  slots.Append();
  slots.SetField("SaveNo", int64_t{kQuickSaveNo});
  slots.SetField("seq_no", std::string("0"));
  slots.SetField("ScriptName", std::string("script"));
  slots.SetField("memo", std::string(" "));
  slots.Post();
  slots.Close(); // in SaveNo order again
  slots.Open();
}

// A picture or a saving time marks a slot as used; the second test covers a row without a picture.
// It moves the shared query.
bool TSaveLoad::SlotUsed(int TagNo) const {
  TQuery& slots = F_.DataModule1->adoSaveLoad;
  if (TagNo < 0 || TagNo > kQuickTag || !slots.Locate("SaveNo", SaveNoOf(TagNo)))
    return false;
  return !slots.AsString("ScreanShot").empty() || !OptionalString(slots, kSavedAt).empty();
}

// Without a history no slot does. With one, the quick save does at all times, the others only
// while resumeSlots_ is set.
bool TSaveLoad::ResumesExactly(int TagNo) const {
  return history_ != nullptr && (TagNo == kQuickTag || resumeSlots_);
}

// SlotUsed comes first, so a missing or blank quick slot gives a quiet false instead of
// LocateSlot's message.
bool TSaveLoad::QuickLoad() { return SlotUsed(kQuickTag) && LoadData(kQuickTag); }

// A gallery row counts once it holds a picture; a missing row counts as locked.
int TSaveLoad::UnlockedPictures() const {
  TQuery& slots = F_.DataModule1->adoSaveLoad;
  int count = 0;
  for (int j = 0; j < kGalleryRows; ++j)
    if (slots.Locate("SaveNo", kGalleryFirst + j) && !slots.AsString("ScreanShot").empty())
      ++count;
  return count;
}

// Finds the restart label by moving the script query and moving it back, writes the row, then
// keeps the position. The columns and the quick slot are added before LocateSlot, because both
// reopen the query. False means that the slot was not saved.
bool TSaveLoad::SaveData(int TagNo, const std::string& comment) {
  TQuery& script = F_.DataModule1->adoMAIN;
  const int here = script.RecNo();
  StepBackToReadLabel(script);
  const int64_t restart = CurrentSeqNo(script);
  const std::string labelText = script.Eof() ? std::string() : script.AsString("label");
  script.MoveTo(here); // the story stays where it was, whatever the save does
  AddDateColumns();
  if (TagNo == kQuickTag)
    AddQuickSlot();
  if (!LocateSlot(TagNo))
    return false;
  TQuery& slots = F_.DataModule1->adoSaveLoad;
  const std::vector<uint8_t> picture = WriteBmp(*F_.Scene.PastEfxID->SrcImage);
  try {
    slots.Edit();
    slots.SetField("ScreanShot", TBlob{std::string(picture.begin(), picture.end())});
    // A negative restart number is stored as 0.
    slots.SetField("seq_no", std::to_string(std::max<int64_t>(restart, 0)));
    slots.SetField("ScriptName", F_.table_name);
    slots.SetField("memo", OnlyBlanks(comment) ? std::string(" ") : comment);
    for (int i = 0; i < 10; ++i)
      slots.SetField(FlagField(i), int64_t{F_.Flag[i]});
    slots.SetField(kSavedAt, LocalTimeNow());
    slots.SetField(kLabelText, labelText);
    slots.Post();
  } catch (const EDatabaseError& e) {
    // The failed post has put the slot's old values back; the file never held the new ones.
    slots.Cancel();
    F_.ShowMessage(Say("Quillet", "セーブできませんでした (%1)").arg(PlainReason(e)));
    return false;
  }
  // Must follow the post, because the stamp is taken from the row as it now stands. A failure in
  // there is shown to the player, but the save still counts as done.
  KeepPosition(TagNo);
  return true;
}

// The slot keeps where the page stands, or, where there is no position to keep, no longer
// holds the one of an earlier save. A slot saved without one still loads at its label.
void TSaveLoad::KeepPosition(int TagNo) {
  TDatabase& db = F_.DataModule1->Database();
  const int32_t saveNo = SaveNoOf(TagNo);
  try {
    const std::optional<TPosition> here = history_ ? history_->Here() : std::nullopt;
    // The stamp is read from the query's current row, so it must still stand on the slot just
    // saved.
    if (here)
      StorePosition(db, saveNo, SlotStamp(F_.DataModule1->adoSaveLoad), *here);
    else
      ForgetPosition(db, saveNo);
  } catch (const EDatabaseError& e) {
    F_.ShowMessage(Say("Quillet", "セーブした位置を記録できませんでした (%1)").arg(PlainReason(e)));
  }
}

// Gives true when the page was resumed, false when the load is refused and must end there, and
// nothing when LoadData should go on from the label. Needs ResumesExactly to have said yes, as
// history_ is used without a test, and the query to stand on the slot.
std::optional<bool> TSaveLoad::LoadExactly(int TagNo) {
  TDatabase& db = F_.DataModule1->Database();
  TStoredPosition stored;
  try {
    stored = FindPosition(db, SaveNoOf(TagNo), SlotStamp(F_.DataModule1->adoSaveLoad));
  } catch (const EDatabaseError& e) {
    stored.problem = e.what();
  }
  if (!stored.problem.empty()) {
    F_.ShowMessage(Say("Quillet", "セーブした位置が読めないため、場面の始めから再開します (%1)")
                       .arg(stored.problem));
    return std::nullopt;
  }
  if (!stored.position)
    return std::nullopt;
  const TPosition& p = *stored.position;
  // Asked before the checksum, so a position that cannot be restored ends the load without reading
  // its rows.
  if (!history_->CanRestore(p))
    return false;
  // A new version of the game may have changed the rows the replay would run: the page could
  // be another one, so the scene starts from its label instead.
  if (RowsChecksum(db, p.Start.Table, p.LowSeq, p.HighSeq) != p.RowsChecksum) {
    F_.ShowMessage(Say("Quillet", "ゲームが更新されてこの場面の行が変わったため、"
                                  "セーブした場面の始めから再開します"));
    return std::nullopt;
  }
  return history_->Load(p) != TRestoreResult::Refused;
}

// After the exact way, a load runs in two halves: reading and checking the slot, where a failure
// leaves the game running, then stopping the game and rebuilding it from the label.
bool TSaveLoad::LoadData(int TagNo) {
  if (!LocateSlot(TagNo))
    return false;
  // An answer of either kind ends the load here; only an empty one falls through to the label.
  if (ResumesExactly(TagNo))
    if (const std::optional<bool> loaded = LoadExactly(TagNo))
      return *loaded;
  TQuery& slots = F_.DataModule1->adoSaveLoad;
  std::string table;
  int64_t seq_no = 0;
  std::array<int32_t, 10> flags{};
  std::unique_ptr<TWImage> picture;
  try {
    // Everything is read and the table checked before the game is touched: a refused slot
    // leaves it running as it was.
    table = slots.AsString("ScriptName");
    seq_no = slots.AsInteger("seq_no");
    for (int i = 0; i < 10; ++i)
      flags[i] = static_cast<int32_t>(slots.AsInteger(FlagField(i)));
    picture = StoredPicture(slots.AsString("ScreanShot"));
    F_.DataModule1->CheckScriptTable(table);
  } catch (const EDatabaseError& e) {
    F_.ShowMessage(Say("Quillet", "ロードできませんでした (%1)").arg(e.what()));
    return false;
  }

  // From here on the old game is given up: the sequence is stopped before its script rows are
  // replaced.
  F_.SequenceStop();
  if (history_)
    history_->Reset(); // the story begins anew at the slot's label
  try {
    F_.DataModule1->ScriptRead(table);
  } catch (const EDatabaseError& e) {
    F_.ShowMessage(Say("Quillet", "ロードできませんでした (%1)").arg(PlainReason(e)));
    return false;
  }
  F_.table_name = table;
  F_.DataModule1->adoMAIN.Locate("seq_no", seq_no);
  TWImage& screen = *F_.Scene.PastEfxID->SrcImage;
  // Only a picture of exactly the screen's size is copied; with any other the screen keeps what it
  // shows.
  if (picture && picture->Width() == screen.Width() && picture->Height() == screen.Height())
    picture->BlockCopy(0, 0, picture->Width(), picture->Height(), 0, 0, screen);
  // The slot holds the first ten flags alone, so the rest are cleared rather than carried over
  // from the game before.
  F_.Flag.fill(0);
  std::copy(flags.begin(), flags.end(), F_.Flag.begin());

  if (F_.SystemRun.iLoopMode == 2) {
    F_.ShowMessage(Say("Quillet", "開発用Loopモードなので実行停止します"));
    return true;
  }
  F_.Win_img_default2();
  F_.SequenceStart(F_.SystemRun.iLoopMode);
  return true;
}

// Blanks the slot's row instead of deleting it, since LocateSlot needs it for the next save.
bool TSaveLoad::EraseData(int TagNo) {
  if (!LocateSlot(TagNo))
    return false;
  TQuery& slots = F_.DataModule1->adoSaveLoad;
  try {
    slots.Edit();
    slots.SetField("ScreanShot", std::monostate{});
    slots.SetField("seq_no", std::string("0"));
    slots.SetField("ScriptName", std::string("script"));
    slots.SetField("memo", std::string(" "));
    for (int i = 0; i < 10; ++i)
      slots.SetField(FlagField(i), std::monostate{});
    // A file without these columns is not given them for an erase.
    for (const char* column : {kSavedAt, kLabelText})
      if (slots.FieldIndex(column) >= 0)
        slots.SetField(column, std::monostate{});
    slots.Post();
    // The side table's row goes too, so that no position outlives its slot.
    ForgetPosition(F_.DataModule1->Database(), SaveNoOf(TagNo));
  } catch (const EDatabaseError& e) {
    slots.Cancel();
    F_.ShowMessage(Say("Quillet", "消去できませんでした (%1)").arg(PlainReason(e)));
    return false;
  }
  return true;
}
