#include <gtest/gtest.h>

#include "GameFolder.h"
#include "database/Database.h"
#include "graphics/Bmp.h"
#include "shell/SaveLoad.h"

namespace {
// Label 10 opens a section that sets flags and waits; label 30 the next one.
struct SaveLoadFixture : ::testing::Test {
  TGameFolder folder;
  std::unique_ptr<TGame> game;

  void SetUp() override {
    folder.AddScriptRow({{"seq_no", 10}, {"command", 83}, {"label", std::string("a")}});
    folder.AddScriptRow({{"seq_no", 15}, {"command", 86}, {"c1", 3}, {"c2", 33}});
    folder.AddScriptRow({{"seq_no", 16}, {"command", 86}, {"c1", 50}, {"c2", 5}});
    folder.AddScriptRow({{"seq_no", 20}, {"command", 80}});
    folder.AddScriptRow({{"seq_no", 25}, {"command", 80}});
    folder.AddScriptRow({{"seq_no", 30}, {"command", 83}, {"label", std::string("b")}});
    folder.AddScriptRow({{"seq_no", 35}, {"command", 80}});
    folder.AddScriptRow({{"seq_no", 40}, {"command", 84}});
    game = std::make_unique<TGame>(folder);
    game->RunTimer(5); // waiting after row 20, in section 10
  }
  TMainForm& F() { return *game->form; }
  int64_t Current() { return game->data->adoMAIN.AsInteger("seq_no"); }
  int64_t Slot(const std::string& column, int saveNo) {
    return folder.QueryInt("select " + column +
                           " from SaveLoad where SaveNo = " + std::to_string(saveNo));
  }
};
} // namespace

TEST_F(SaveLoadFixture, SavingStoresTheSectionLabelFlagsAndThePictureAndKeepsThePosition) {
  TSaveLoad saveLoad(F());
  EXPECT_TRUE(saveLoad.SaveData(2, "   "));
  EXPECT_EQ(Current(), 25); // the script is back where it was
  EXPECT_EQ(Slot("seq_no", 3), 10);
  EXPECT_EQ(Slot("flag3", 3), 33);
  EXPECT_EQ(folder.QueryInt("select memo = ' ' from SaveLoad where SaveNo = 3"), 1);
  EXPECT_EQ(Slot("length(ScreanShot)", 3), 54 + 640 * 480 * 4);
  saveLoad.SaveData(3, " 森の入口 ");
  EXPECT_EQ(folder.QueryInt("select memo = ' 森の入口 ' from SaveLoad where SaveNo = 4"), 1);
  const std::vector<TSlotContent> page = saveLoad.Page(1, 8);
  ASSERT_EQ(page.size(), 8u);
  EXPECT_EQ(page[3].memo, " 森の入口 ");
  ASSERT_NE(page[2].picture, nullptr);
  EXPECT_EQ(page[2].picture->Width(), 640);
  EXPECT_EQ(page[0].picture, nullptr);
}

TEST_F(SaveLoadFixture, OnAReadLabelTheLabelBeforeItIsStored) {
  game->Click();
  game->RunTimer(5); // waiting after row 25; label 30 is next but unread
  game->Click();
  game->RunTimer(5); // label 30 read, waiting after row 35
  game->data->adoMAIN.Locate("seq_no", 30);
  TSaveLoad(F()).SaveData(0, "");
  EXPECT_EQ(Slot("seq_no", 1), 10);
}

TEST_F(SaveLoadFixture, LoadingRestartsAtTheLabelWithOnlyTheFirstTenFlags) {
  TSaveLoad saveLoad(F());
  saveLoad.SaveData(5, "x");
  game->Click();
  game->RunTimer(5);
  F().Flag[3] = 0;
  EXPECT_TRUE(saveLoad.LoadData(5));
  EXPECT_EQ(F().Flag[3], 33);
  EXPECT_EQ(F().Flag[50], 0); // flags beyond 9 are not saved
  game->RunTimer(5);
  EXPECT_EQ(Current(), 25);   // label 10 ran again, up to the click wait
  EXPECT_EQ(F().Flag[50], 5); // set again by the section
}

TEST_F(SaveLoadFixture, AnErasedSlotLoadsAsANewGameAndLoopModeOnlyStops) {
  TSaveLoad saveLoad(F());
  saveLoad.SaveData(7, "x");
  EXPECT_TRUE(saveLoad.EraseData(7));
  EXPECT_EQ(Slot("ScreanShot is null", 8), 1);
  EXPECT_EQ(Slot("flag3 is null", 8), 1);
  F().Flag[7] = 9;
  EXPECT_TRUE(saveLoad.LoadData(7));
  EXPECT_EQ(F().table_name, "script");
  EXPECT_EQ(F().Flag[7], 0);
  game->RunTimer(5);
  EXPECT_EQ(Current(), 25); // from the first row

  F().SystemRun.iLoopMode = 2;
  EXPECT_TRUE(saveLoad.LoadData(7));
  EXPECT_EQ(game->host.messages.back(), "開発用Loopモードなので実行停止します");
  EXPECT_FALSE(game->host.timerEnabled);
}

TEST_F(SaveLoadFixture, AMissingSlotRowIsRefusedWithoutTouchingAnotherRow) {
  folder.Exec("delete from SaveLoad where SaveNo = 5");
  TGame other(folder);
  TSaveLoad saveLoad(*other.form);
  EXPECT_FALSE(saveLoad.SaveData(4, "never"));
  EXPECT_FALSE(saveLoad.EraseData(4));
  EXPECT_FALSE(saveLoad.LoadData(4));
  EXPECT_EQ(other.host.messages.size(), 3u);
  EXPECT_EQ(folder.QueryInt("select count(*) from SaveLoad where memo = 'never'"), 0);
  EXPECT_EQ(folder.QueryInt("select count(*) from SaveLoad where ScreanShot is not null"), 0);
}

TEST_F(SaveLoadFixture, OpeningRulesAndGalleryPages) {
  EXPECT_TRUE(TSaveLoad::CanOpenSaveLoad(F()));
  F().SystemRun.bRunning = true;
  EXPECT_FALSE(TSaveLoad::CanOpenSaveLoad(F()));
  EXPECT_FALSE(TSaveLoad::CanOpenGallery(F()));
  F().Scene.SelectIDList.push_back(std::make_unique<TSelectID>());
  EXPECT_TRUE(TSaveLoad::CanOpenSaveLoad(F()));
  EXPECT_FALSE(TSaveLoad::CanOpenGallery(F()));
  F().SystemRun.bRunning = false;
  F().Scene.SelectIDList.clear();

  folder.Exec("update SaveLoad set memo = 'cg' || SaveNo");
  TGame fresh(folder);
  const std::vector<TSlotContent> page = TSaveLoad(*fresh.form).Page(109, 9);
  ASSERT_EQ(page.size(), 9u);
  EXPECT_EQ(page.front().SaveNo, 109);
  EXPECT_EQ(page.back().SaveNo, 117);
  EXPECT_EQ(page.back().memo, "cg117");
  EXPECT_THROW(TSaveLoad(*fresh.form).Page(99, 9), std::runtime_error);
}

TEST_F(SaveLoadFixture, AFailedSaveOrEraseChangesNothingAndSaysWhyInPlainWords) {
  TSaveLoad saveLoad(F());
  ASSERT_TRUE(saveLoad.SaveData(1, "kept"));
  TDatabase& db = game->data->Database();
  // The disk is full: the file may not grow by a page.
  db.Exec("PRAGMA max_page_count = " +
          std::to_string(folder.QueryInt("select page_count from pragma_page_count")));
  EXPECT_FALSE(saveLoad.SaveData(2, "lost"));
  ASSERT_EQ(game->host.messages.size(), 1u);
  EXPECT_EQ(game->host.messages[0], "セーブできませんでした (ディスクがいっぱいです)");
  EXPECT_EQ(Current(), 25); // the story stays where it was
  EXPECT_EQ(Slot("ScreanShot is null", 3), 1);
  std::vector<TSlotContent> page = saveLoad.Page(2, 2);
  EXPECT_EQ(page[1].memo, " ");
  EXPECT_EQ(page[1].picture, nullptr);

  db.Exec("PRAGMA query_only = 1"); // a write that fails for another reason
  EXPECT_FALSE(saveLoad.EraseData(1));
  ASSERT_EQ(game->host.messages.size(), 2u);
  EXPECT_EQ(game->host.messages[1].rfind("消去できませんでした (", 0), 0u);
  EXPECT_EQ(game->host.messages[1].find("update"), std::string::npos) << game->host.messages[1];
  page = saveLoad.Page(2, 1);
  EXPECT_EQ(page[0].memo, "kept");
  EXPECT_NE(page[0].picture, nullptr);
  EXPECT_EQ(Slot("ScreanShot is not null", 2), 1);
}

TEST_F(SaveLoadFixture, ASlotNamingNoScriptTableIsRefusedAndTheGameGoesOn) {
  TSaveLoad saveLoad(F());
  ASSERT_TRUE(saveLoad.SaveData(0, "x"));
  TQuery& slots = game->data->adoSaveLoad;
  for (const char* name : {"gone", "Script where 0 union all select * from SaveLoad"}) {
    game->host.messages.clear();
    ASSERT_TRUE(slots.Locate("SaveNo", 1));
    slots.Edit();
    slots.SetField("ScriptName", std::string(name));
    slots.Post();
    EXPECT_FALSE(saveLoad.LoadData(0)) << name;
    ASSERT_EQ(game->host.messages.size(), 1u) << name;
    EXPECT_EQ(game->host.messages[0].rfind("ロードできませんでした", 0), 0u) << name;
    EXPECT_TRUE(game->host.timerEnabled) << name; // still running, still on its row
    EXPECT_EQ(Current(), 25) << name;
    EXPECT_EQ(F().table_name, "Script") << name;
  }
  game->Click();
  game->RunTimer(5);
  EXPECT_EQ(Current(), 30); // the game goes on: waiting after row 25
}

// A slot's picture that is damaged, of another size or depth, or whose header claims a vast
// picture, never stands in the way: the slot loads all the same (the window shows what it can).
TEST_F(SaveLoadFixture, ASlotWhosePictureIsDamagedOrOfAnotherSizeStillLoads) {
  TSaveLoad saveLoad(F());
  ASSERT_TRUE(saveLoad.SaveData(0, "x"));
  const auto bmp = [](int w, int h, TPixelFormat format) {
    const std::vector<uint8_t> bytes = WriteBmp(TWImage(w, h, format));
    return std::string(bytes.begin(), bytes.end());
  };
  const std::string whole = bmp(640, 480, TPixelFormat::pf32bit);
  std::string vast = whole;
  for (const size_t at : {18u, 22u}) // width and height: 30000 each, with the pixels of 640 × 480
    vast.replace(at, 4, std::string("\x30\x75\0\0", 4));
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"cut short", whole.substr(0, whole.size() / 2)},
      {"no picture at all", "BM not a picture"},
      {"a header claiming 30000 × 30000", vast},
      {"a quarter of the screen", bmp(320, 240, TPixelFormat::pf32bit)},
      {"the screen's size in 8 bits", bmp(640, 480, TPixelFormat::pf8bit)},
  };
  TQuery& slots = game->data->adoSaveLoad;
  for (const auto& c : cases) {
    ASSERT_TRUE(slots.Locate("SaveNo", 1));
    slots.Edit();
    slots.SetField("ScreanShot", TBlob{c.bytes});
    slots.Post();
    F().Flag[3] = 0;
    EXPECT_TRUE(saveLoad.LoadData(0)) << c.what;
    EXPECT_EQ(game->host.messages, std::vector<std::string>{}) << c.what;
    EXPECT_EQ(F().Flag[3], 33) << c.what;
    game->RunTimer(5);
    EXPECT_EQ(Current(), 25) << c.what; // the section ran again up to its click wait
  }
}

// The quick slot is the SaveLoad row 50, outside the save slots and the gallery rows.
TEST_F(SaveLoadFixture, QuickSaveAndLoadRoundTripThroughTheirOwnRowOnly) {
  TSaveLoad saveLoad(F());
  EXPECT_FALSE(saveLoad.QuickLoad()); // nothing saved yet: nothing happens
  EXPECT_EQ(Current(), 25);
  EXPECT_TRUE(game->host.messages.empty());

  EXPECT_TRUE(saveLoad.QuickSave());
  EXPECT_EQ(Current(), 25);
  EXPECT_EQ(Slot("seq_no", TSaveLoad::kQuickSaveNo), 10);
  EXPECT_EQ(Slot("flag3", TSaveLoad::kQuickSaveNo), 33);
  EXPECT_EQ(folder.QueryInt("select count(*) from SaveLoad where ScreanShot is not null"), 1);
  EXPECT_EQ(folder.QueryInt("select count(*) from SaveLoad"), 24 + 27 + 1);
  EXPECT_TRUE(saveLoad.SlotUsed(TSaveLoad::kQuickTag));
  EXPECT_FALSE(saveLoad.SlotUsed(0));

  game->Click();
  game->RunTimer(5);
  game->Click();
  game->RunTimer(5); // in section 30 now
  F().Flag[3] = 0;
  EXPECT_TRUE(saveLoad.QuickLoad());
  EXPECT_EQ(F().Flag[3], 33);
  game->RunTimer(5);
  EXPECT_EQ(Current(), 25);
  // A second quick save overwrites the same row; the dialog's pages stay as they were.
  EXPECT_TRUE(saveLoad.QuickSave());
  EXPECT_EQ(folder.QueryInt("select count(*) from SaveLoad"), 24 + 27 + 1);
  const std::vector<TSlotContent> page = saveLoad.Page(1, 8);
  EXPECT_EQ(page.front().SaveNo, 1);
  EXPECT_EQ(page.back().SaveNo, 8);
  EXPECT_EQ(saveLoad.Page(TSaveLoad::kQuickSaveNo, 1).front().LabelText, "a");
}

// A file written before the date columns: its slots load as they are and the file is not
// changed by it; the first save adds the columns, and an erase empties them again.
TEST_F(SaveLoadFixture, AnOlderSaveLoadWithoutTheDateColumnsLoadsAndSaves) {
  const std::string dateColumns =
      "select count(*) from pragma_table_info('SaveLoad') where name in ('SavedAt', 'LabelText')";
  ASSERT_EQ(folder.QueryInt(dateColumns), 0);
  folder.Exec("update SaveLoad set seq_no = '10', flag3 = 7, memo = 'old' where SaveNo = 2");
  game->data->adoSaveLoad.Close();
  game->data->adoSaveLoad.Open();

  TSaveLoad saveLoad(F());
  const std::vector<TSlotContent> before = saveLoad.Page(1, 8);
  EXPECT_EQ(before[1].memo, "old");
  EXPECT_EQ(before[1].SavedAt, "");
  EXPECT_TRUE(saveLoad.LoadData(1));
  EXPECT_EQ(F().Flag[3], 7);
  EXPECT_EQ(folder.QueryInt(dateColumns), 0);

  game->RunTimer(5);
  EXPECT_TRUE(saveLoad.SaveData(4, "new"));
  EXPECT_EQ(folder.QueryInt(dateColumns), 2);
  const std::vector<TSlotContent> after = saveLoad.Page(1, 8);
  EXPECT_EQ(after[1].memo, "old"); // the older slot keeps its meaning
  EXPECT_EQ(after[1].SavedAt, "");
  EXPECT_EQ(after[4].LabelText, "a");
  ASSERT_EQ(after[4].SavedAt.size(), 16u) << after[4].SavedAt; // YYYY-MM-DD HH:MM
  EXPECT_EQ(after[4].SavedAt.substr(0, 2), "20");
  EXPECT_EQ(after[4].SavedAt[10], ' ');
  EXPECT_EQ(Slot("seq_no", 5), 10);

  EXPECT_TRUE(saveLoad.EraseData(4));
  EXPECT_EQ(Slot("SavedAt is null and LabelText is null", 5), 1);
  EXPECT_FALSE(saveLoad.SlotUsed(4));
}

TEST_F(SaveLoadFixture, TheUnlockedPicturesAreTheGalleryRowsWithAPicture) {
  TSaveLoad saveLoad(F());
  EXPECT_EQ(saveLoad.UnlockedPictures(), 0);
  saveLoad.SaveData(0, ""); // a save slot's picture is no gallery picture
  folder.Exec("update SaveLoad set ScreanShot = x'424d' where SaveNo in (100, 126)");
  game->data->adoSaveLoad.Close();
  game->data->adoSaveLoad.Open();
  EXPECT_EQ(saveLoad.UnlockedPictures(), 2);
}
