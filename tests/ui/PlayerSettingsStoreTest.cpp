// The player's settings kept per game folder in the XDG config folder: the round trip of every
// setting, unreadable values, the window's place and the game's declared voice channels.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QDir>
#include <QFile>
#include <QSettings>

#include "ChangedSettings.h"
#include "ConfigFolder.h"
#include "GameFolder.h"
#include "ui/PlayerSettingsStore.h"

namespace {

// Counts entries at every depth, folders included, so a file dropped anywhere below dir changes
// the number.
size_t FilesIn(const std::filesystem::path& dir) {
  size_t n = 0;
  for (auto it = std::filesystem::recursive_directory_iterator(dir);
       it != std::filesystem::recursive_directory_iterator(); ++it)
    ++n;
  return n;
}

QString GameDir(const TGameFolder& folder) {
  return QString::fromStdString(folder.Path().string());
}
} // namespace

TEST(PlayerSettingsStore, EverySettingComesBackFromTheConfigFolderNotTheGameFolder) {
  TConfigFolder config;
  TGameFolder game;
  const size_t gameFiles = FilesIn(game.Path());
  const TPlayerSettings changed = ChangedSettings();
  // Were the changed values equal to the defaults, a Load that read nothing would pass too.
  ASSERT_NE(changed, TPlayerSettings{});
  TPlayerSettingsStore(GameDir(game)).Save(changed);

  // A second store has nothing from the first in memory, so its values must come from the file.
  const TPlayerSettingsStore again(GameDir(game));
  EXPECT_EQ(again.Load(), changed);
  const QString name = QDir(GameDir(game)).dirName();
  EXPECT_EQ(again.FileName(), config.Path() + "/quillet/" + name + ".ini");
  EXPECT_TRUE(QFile::exists(again.FileName()));
  EXPECT_EQ(FilesIn(game.Path()), gameFiles);
}

TEST(PlayerSettingsStore, NothingStoredGivesTheDefaults) {
  TConfigFolder config;
  TGameFolder game;
  EXPECT_EQ(TPlayerSettingsStore(GameDir(game)).Load(), TPlayerSettings{});
}

TEST(PlayerSettingsStore, UnreadableOrOutOfRangeValuesGiveTheirDefaults) {
  TConfigFolder config;
  TGameFolder game;
  const TPlayerSettingsStore store(GameDir(game));
  // Start from a full file of changed values, so a fallback to the default can be told from a
  // value left alone.
  store.Save(ChangedSettings());
  {
    // QSettings writes its changes out when destroyed; the block ends before Load so that the file
    // already holds the bad values.
    QSettings ini(store.FileName(), QSettings::IniFormat);
    ini.setValue("settings/TrBar_WaitTime", "fast");
    ini.setValue("settings/TrBar_Music", 5000);
    ini.setValue("settings/ComBox_FSkipBtn", -3);
  }
  const TPlayerSettings loaded = store.Load();
  const TPlayerSettings defaults;
  EXPECT_EQ(loaded.TrBar_WaitTime, defaults.TrBar_WaitTime);
  EXPECT_EQ(loaded.TrBar_Music, defaults.TrBar_Music);
  EXPECT_EQ(loaded.ComBox_FSkipBtn, defaults.ComBox_FSkipBtn);
  EXPECT_EQ(loaded.TrBar_Sound, ChangedSettings().TrBar_Sound); // the others are kept
}

TEST(PlayerSettingsStore, WindowPlace) {
  TConfigFolder config;
  TGameFolder game;
  const TPlayerSettingsStore store(GameDir(game));
  EXPECT_FALSE(store.WindowPos());
  store.SaveWindowPos({120, 48});
  // A fresh store again, so the position is read back from disk.
  EXPECT_EQ(TPlayerSettingsStore(GameDir(game)).WindowPos(), QPoint(120, 48));
}

TEST(PlayerSettingsStore, VoiceChannelsTheGameDeclares) {
  TConfigFolder config;
  TGameFolder game;
  const TPlayerSettingsStore store(GameDir(game));
  EXPECT_EQ(store.VoiceChannels(), 0u);
  // Channel n sets bit n: "1,4-5" gives bits 1, 4 and 5, that is 2 + 16 + 32 = 50. Channel 9 and a
  // word set no bit.
  const std::vector<std::pair<std::string, uint32_t>> cases = {
      {"2", 0b100u}, {"1,4-5", 0b110010u}, {"9", 0u}, {"voice", 0u}};
  for (const auto& [text, bits] : cases) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next call. The same store serves all cases and therefore has to read game.ini anew on each
    // call.
    std::ofstream(game.Path() / "game.ini") << "[sound]\nVoiceChannels=" << text << "\n";
    EXPECT_EQ(store.VoiceChannels(), bits) << text;
  }
}
