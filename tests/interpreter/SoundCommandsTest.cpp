// The wave commands 73–78 on the eight channels, on SDL's dummy driver: when they load, re-use,
// replace, play, stop and free, in which order they set volume and pan, and how they fail.

#include <gtest/gtest.h>

#include <memory>

#include "SoundTestFiles.h"
#include "archive/QDAPack.h"
#include "interpreter/SoundCommands.h"
#include "sound/SoundSystem.h"

namespace {

// The one message for a wave that cannot be made, whether the file, the archive or the entry is
// missing or the data is unreadable.
const char* const kNotFound = "サウンドファイルが見つかりません";

// Calls the wave commands directly with rows made by SoundRow, without a game or a script. The
// last argument of the loading commands selects the source: true reads a loose file from the
// folder, false the entry of the archive named by the row's label. Results are read from the
// channel's status, volume and pan and from the wave held in the slot of the same number.
class SoundCommands : public ::testing::Test {
protected:
  SoundCommands() {
    Folder.Write("a.wav", ToneWave({.Seconds = 0.2}));
    Folder.Write("b.wav", ToneWave({.Seconds = 0.3}));
    Sound = std::make_unique<TSoundSystem>(Folder.Root(),
                                           [this](const std::string& m) { Messages.push_back(m); });
    Sound->SetPrimaryBufferFotmat(44100, 16, true);
  }
  // The check sits here and not in the constructor, where a fatal assertion cannot be used. If the
  // device did not open, the test body is skipped instead of failing on channels that never play.
  void SetUp() override { ASSERT_TRUE(Sound->DDSD1.Initialized()) << Sound->DDSD1.OpenError(); }

  TDDSDChannel& Channel(int i) { return *Sound->DDSD1.GetChannels(i); }
  // Null means an empty slot. The slot owns the wave, so the pointer must not be used after a
  // command that replaces or frees it.
  const TDDSDWDataEx* Slot(int i) { return Sound->WaveData[size_t(i)].get(); }
  void WriteArchive(const std::string& name, double seconds) {
    Folder.Write(name, PackQDA({{"se.wav", ToneWave({.Seconds = seconds})}}, false));
  }

  // The order of these members matters. The driver is chosen before the sound system opens a
  // device, and the sound system, declared last, is destroyed first, while the driver, the folder
  // and the list its callback writes to still exist.
  TAudioDriver Driver{"dummy"};
  TSoundFolder Folder;
  std::vector<std::string> Messages;
  std::unique_ptr<TSoundSystem> Sound;
};

TEST_F(SoundCommands, PlayLoadsTheWaveSetsItsLevelsAndPlays) {
  // The row's third value is c1, from which the volume is worked out as c1 - 500: 300 gives -200.
  // The fourth is the pan and is passed on unchanged.
  cmdPlayWave(*Sound, SoundRow(2, "a.wav", 300, -2500, 0), true);
  ASSERT_NE(Slot(2), nullptr);
  EXPECT_EQ(Slot(2)->WaveName, Folder.Root() + "a.wav");
  EXPECT_TRUE(Slot(2)->Sound());
  EXPECT_NE(Channel(2).getStatus(), 0);
  EXPECT_EQ(Channel(2).getVolume(), -200);
  EXPECT_EQ(Channel(2).getPan(), -2500);
  EXPECT_TRUE(Messages.empty());
}

TEST_F(SoundCommands, VolumeComesFromC1) {
  cmdLoadWave(*Sound, SoundRow(0, "a.wav"), true);
  struct Case {
    int32_t c1, volume;
  };
  // The volume is c1 - 500 but never above 0: 0 gives -500, while 501, 800 and 900 all end at 0.
  // Stopping after each case gives the next replay an idle channel.
  for (Case c :
       {Case{500, 0}, Case{0, -500}, Case{300, -200}, Case{501, 0}, Case{800, 0}, Case{900, 0}}) {
    cmdReplayWave(*Sound, SoundRow(0, "", c.c1, 0, 1));
    EXPECT_EQ(Channel(0).getVolume(), c.volume) << "c1 " << c.c1;
    cmdStopWave(*Sound, SoundRow(0, ""));
  }
}

TEST_F(SoundCommands, PlayNeverChangesAPlayingChannel) {
  cmdPlayWave(*Sound, SoundRow(0, "a.wav", 500, 0, 0), true);
  // A row for a busy channel is dropped whole. Had only the wave been kept, the volume would now
  // be -500 and the pan 1000.
  cmdPlayWave(*Sound, SoundRow(0, "b.wav", 0, 1000, 1), true);
  EXPECT_EQ(Slot(0)->WaveName, Folder.Root() + "a.wav");
  EXPECT_NE(Channel(0).getStatus(), 0);
  EXPECT_EQ(Channel(0).getVolume(), 0);
  EXPECT_EQ(Channel(0).getPan(), 0);
}

TEST_F(SoundCommands, TheSameLooseFileIsCreatedOnce) {
  cmdPlayWave(*Sound, SoundRow(0, "a.wav", 500, 0, 1), true);
  cmdStopWave(*Sound, SoundRow(0, ""));
  uint32_t frames = Slot(0)->Frames();
  // A changed file under the same name (in other letter case) is not read again.
  Folder.Write("a.wav", ToneWave({.Seconds = 0.05}));
  // The slot is matched by name without regard to letter case, so the 0.2 s wave of 8820 frames
  // stays although the file now holds 0.05 s. The levels are still taken from the new row: 200 -
  // 500 = -300.
  cmdPlayWave(*Sound, SoundRow(0, "A.WAV", 200, 700, 1), true);
  EXPECT_EQ(Slot(0)->Frames(), frames);
  EXPECT_NE(Channel(0).getStatus(), 0);
  EXPECT_EQ(Channel(0).getVolume(), -300);
  EXPECT_EQ(Channel(0).getPan(), 700);
  // Another name replaces it.
  cmdStopWave(*Sound, SoundRow(0, ""));
  cmdPlayWave(*Sound, SoundRow(0, "b.wav", 500, 0, 1), true);
  EXPECT_EQ(Slot(0)->WaveName, Folder.Root() + "b.wav");
  EXPECT_EQ(Slot(0)->Frames(), 44100u * 3 / 10);
}

TEST_F(SoundCommands, AnArchiveWaveIsCreatedAnewEachTime) {
  WriteArchive("se.qda", 0.2);
  cmdPlayWave(*Sound, SoundRow(1, "se.wav", 500, 0, 1, "se.qda"), false);
  ASSERT_NE(Slot(1), nullptr);
  EXPECT_EQ(Slot(1)->Frames(), 8820u);
  // An archive wave is held under an empty name, so there is no loose path to match a later row
  // with. The rewritten archives below show the re-reading: 0.1 s gives 4410 frames and 0.3 s
  // gives 13230.
  EXPECT_EQ(Slot(1)->WaveName, "");
  cmdStopWave(*Sound, SoundRow(1, ""));
  WriteArchive("se.qda", 0.1);
  cmdPlayWave(*Sound, SoundRow(1, "se.wav", 500, 0, 1, "se.qda"), false);
  EXPECT_EQ(Slot(1)->Frames(), 4410u);
  cmdStopWave(*Sound, SoundRow(1, ""));
  WriteArchive("se.qda", 0.3);
  cmdLoadWave(*Sound, SoundRow(1, "se.wav", 500, 0, 1, "se.qda"), false);
  EXPECT_EQ(Slot(1)->Frames(), 13230u);
  EXPECT_TRUE(Messages.empty());
}

TEST_F(SoundCommands, LoadThenReplayPlaysWithTheReplayRowsLevels) {
  cmdLoadWave(*Sound, SoundRow(3, "a.wav", 100, 5000, 1), true);
  ASSERT_NE(Slot(3), nullptr);
  EXPECT_EQ(Channel(3).getStatus(), 0); // loading plays nothing
  EXPECT_EQ(Channel(3).getVolume(), 0);
  // The levels of the load row were ignored: c1 100 would have given -400, yet the volume stayed
  // 0. Only the replay row counts, with 200 - 500 = -300 and its own pan.
  cmdReplayWave(*Sound, SoundRow(3, "", 200, -3000, 0));
  EXPECT_NE(Channel(3).getStatus(), 0);
  EXPECT_EQ(Channel(3).getVolume(), -300);
  EXPECT_EQ(Channel(3).getPan(), -3000);
}

TEST_F(SoundCommands, LoadLeavesPlayingChannelsAndHeldWavesAlone) {
  cmdPlayWave(*Sound, SoundRow(0, "a.wav"), true);
  // The channel is playing, so this load does nothing. The same row further down does replace the
  // wave, because by then the channel has been stopped.
  cmdLoadWave(*Sound, SoundRow(0, "b.wav"), true);
  EXPECT_EQ(Slot(0)->WaveName, Folder.Root() + "a.wav");
  cmdStopWave(*Sound, SoundRow(0, ""));
  Folder.Write("a.wav", ToneWave({.Seconds = 0.05}));
  cmdLoadWave(*Sound, SoundRow(0, "a.wav"), true);
  EXPECT_EQ(Slot(0)->Frames(), 8820u); // the same wave: not read again
  cmdLoadWave(*Sound, SoundRow(0, "b.wav"), true);
  EXPECT_EQ(Slot(0)->WaveName, Folder.Root() + "b.wav");
  EXPECT_EQ(Channel(0).getStatus(), 0);
}

TEST_F(SoundCommands, StopKeepsTheWaveAndStopFreeEmptiesTheSlot) {
  cmdPlayWave(*Sound, SoundRow(4, "a.wav"), true);
  cmdStopWave(*Sound, SoundRow(4, ""));
  EXPECT_EQ(Channel(4).getStatus(), 0);
  ASSERT_NE(Slot(4), nullptr);
  cmdReplayWave(*Sound, SoundRow(4, ""));
  EXPECT_NE(Channel(4).getStatus(), 0);
  cmdStopFreeWave(*Sound, SoundRow(4, ""));
  EXPECT_EQ(Channel(4).getStatus(), 0);
  EXPECT_EQ(Slot(4), nullptr);
}

TEST_F(SoundCommands, FreeIdleKeepsTheWaveOfAPlayingChannel) {
  cmdPlayWave(*Sound, SoundRow(5, "a.wav"), true);
  // Freeing an idle wave never stops a sound: on a playing channel the command leaves both slot
  // and channel alone, and it has to be given again after the stop to take effect.
  cmdFreeIdleWave(*Sound, SoundRow(5, ""));
  EXPECT_NE(Slot(5), nullptr);
  EXPECT_NE(Channel(5).getStatus(), 0);
  cmdStopWave(*Sound, SoundRow(5, ""));
  cmdFreeIdleWave(*Sound, SoundRow(5, ""));
  EXPECT_EQ(Slot(5), nullptr);
}

TEST_F(SoundCommands, ABadChannelIsReportedAndTouchesNothing) {
  cmdPlayWave(*Sound, SoundRow(7, "a.wav"), true);
  // Valid channels are 0 to 7, so 8 and -1 are the nearest values outside. Each of the six
  // commands must check the number before it touches a slot, and each reports once, which makes
  // six equal messages.
  for (int32_t channel : {8, -1, 100}) {
    Messages.clear();
    TScriptRow r = SoundRow(channel, "b.wav");
    cmdPlayWave(*Sound, r, true);
    cmdStopFreeWave(*Sound, r);
    cmdLoadWave(*Sound, r, true);
    cmdFreeIdleWave(*Sound, r);
    cmdReplayWave(*Sound, r);
    cmdStopWave(*Sound, r);
    std::string report =
        "チャンネル番号" + std::to_string(channel) + "は無効です、0～7の範囲で指定してください";
    EXPECT_EQ(Messages, std::vector<std::string>(6, report));
  }
  EXPECT_EQ(Slot(7)->WaveName, Folder.Root() + "a.wav");
  EXPECT_NE(Channel(7).getStatus(), 0);
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(Slot(i), nullptr);
}

TEST_F(SoundCommands, AWaveThatCannotBeMadeIsReportedAndTheRunGoesOn) {
  Folder.WriteText("notes.wav", "these are not the samples you are looking for");
  WriteArchive("se.qda", 0.1);
  Folder.WriteText("broken.qda", "QDA? no");
  struct Case {
    const char* what;
    TScriptRow row;
    bool bCorvina;
  };
  Case cases[] = {
      {"missing file", SoundRow(0, "nothing.wav"), true},
      {"not a wave", SoundRow(0, "notes.wav"), true},
      {"name outside the folder", SoundRow(0, "../a.wav"), true},
      {"missing archive", SoundRow(0, "se.wav", 500, 0, 0, "none.qda"), false},
      {"missing entry", SoundRow(0, "other.wav", 500, 0, 0, "se.qda"), false},
      {"broken archive", SoundRow(0, "se.wav", 500, 0, 0, "broken.qda"), false},
  };
  for (const Case& c : cases) {
    Messages.clear();
    // The slot is filled first to show that a failed play also drops the wave held before. A later
    // replay therefore cannot sound the old wave in place of the missing one. The failed load that
    // follows starts from an empty slot.
    cmdPlayWave(*Sound, SoundRow(0, "a.wav", 500, 0, 1), true); // the slot holds another wave
    cmdStopWave(*Sound, SoundRow(0, ""));
    cmdPlayWave(*Sound, c.row, c.bCorvina);
    EXPECT_EQ(Messages, std::vector<std::string>{kNotFound}) << c.what;
    EXPECT_EQ(Slot(0), nullptr) << c.what;
    Messages.clear();
    cmdLoadWave(*Sound, c.row, c.bCorvina);
    EXPECT_EQ(Messages, std::vector<std::string>{kNotFound}) << c.what;
    EXPECT_EQ(Slot(0), nullptr) << c.what;
  }
  // The next good row plays as usual.
  Messages.clear();
  cmdPlayWave(*Sound, SoundRow(0, "b.wav"), true);
  EXPECT_NE(Channel(0).getStatus(), 0);
  EXPECT_TRUE(Messages.empty());
}

TEST_F(SoundCommands, StopAllWavesStopsEveryChannelAndEmptiesEverySlot) {
  Sound->StopAllWaves(); // nothing held: nothing happens
  for (int i = 0; i < TDDSD::ChannelCount; ++i)
    cmdPlayWave(*Sound, SoundRow(i, i % 2 ? "a.wav" : "b.wav"), true);
  // Channel 3 is playing at this point, so the load leaves it as it is and must not disturb the
  // stop that follows.
  cmdLoadWave(*Sound, SoundRow(3, "a.wav"), true);
  Sound->StopAllWaves();
  for (int i = 0; i < TDDSD::ChannelCount; ++i) {
    EXPECT_EQ(Channel(i).getStatus(), 0) << i;
    EXPECT_EQ(Slot(i), nullptr) << i;
  }
  EXPECT_TRUE(Messages.empty());
}

TEST(SoundSilent, ADeviceThatCannotOpenLeavesTheRulesRunningSilently) {
  // SDL has no driver of this name, so the device cannot open. Waves are still read and kept in
  // their slots and volumes are still recorded, but nothing has a playable sound and the status
  // stays 0. The open error is available from OpenError and is not sent to the message callback.
  TAudioDriver driver("no-such-driver");
  TSoundFolder folder;
  folder.Write("a.wav", ToneWave({}));
  folder.WriteText("notes.wav", "text");
  std::vector<std::string> messages;
  TSoundSystem sound(folder.Root(), [&](const std::string& m) { messages.push_back(m); });
  sound.SetPrimaryBufferFotmat(44100, 16, true);
  EXPECT_FALSE(sound.DDSD1.Initialized());
  EXPECT_FALSE(sound.DDSD1.OpenError().empty());
  cmdPlayWave(sound, SoundRow(0, "a.wav", 300, 0, 0), true);
  ASSERT_NE(sound.WaveData[0], nullptr);
  EXPECT_FALSE(sound.WaveData[0]->Sound());
  EXPECT_EQ(sound.DDSD1.GetChannels(0)->getStatus(), 0);
  EXPECT_EQ(sound.DDSD1.GetChannels(0)->getVolume(), -200);
  cmdPlayWave(sound, SoundRow(1, "notes.wav"), true); // the same failures are still reported
  EXPECT_EQ(messages, std::vector<std::string>{kNotFound});
  sound.StopAllWaves();
  EXPECT_EQ(sound.WaveData[0], nullptr);
}

} // namespace

namespace {
// A voice replayed from the backlog plays beside the game's channels and never touches them.
TEST_F(SoundCommands, AReplayedVoiceLeavesTheGameChannelsAndTheirSlotsAlone) {
  // WriteArchive names the entry se.wav whatever the archive is called, which is why the replay
  // below asks for se.wav.
  WriteArchive("voice.qda", 0.3);
  cmdLoadWave(*Sound, SoundRow(2, "a.wav", 300, 0, 1), true);
  const TDDSDWDataEx* held = Slot(2);
  TDDSDChannel& replay = Sound->DDSD1.ReplayVoice();
  Sound->ReplayVoice({"se.wav", "voice.qda", false});
  EXPECT_NE(replay.getStatus(), 0);
  Sound->ReplayVoice({"b.wav", "", true}); // the previous replay gives way
  EXPECT_NE(replay.getStatus(), 0);
  for (int i = 0; i < TDDSD::ChannelCount; ++i)
    EXPECT_EQ(Channel(i).getStatus(), 0) << i;
  // Comparing the pointer with the one taken earlier shows that the slot still holds the very same
  // wave, not an equal one loaded again.
  EXPECT_EQ(Slot(2), held);
  // The game's own replay finds its wave, not the backlog's.
  cmdReplayWave(*Sound, SoundRow(2, "", 300, 0, 1));
  EXPECT_NE(Channel(2).getStatus(), 0);
  EXPECT_EQ(Slot(2)->WaveName, Folder.Root() + "a.wav");
  EXPECT_EQ(Slot(2)->Frames(), 8820u);
  Sound->StopReplayVoice();
  EXPECT_EQ(replay.getStatus(), 0);
  EXPECT_NE(Channel(2).getStatus(), 0);
  EXPECT_TRUE(Messages.empty());

  Sound->ReplayVoice({"a.wav", "", true});
  // The replay channel is not one of the counted channels, yet stopping all waves has to end it as
  // well.
  Sound->StopAllWaves();
  EXPECT_EQ(replay.getStatus(), 0);
}

TEST_F(SoundCommands, AReplayedVoiceThatCannotBeMadeIsReportedAndChangesNothing) {
  TDDSDChannel& replay = Sound->DDSD1.ReplayVoice();
  cmdPlayWave(*Sound, SoundRow(2, "a.wav", 500, 0, 0), true);
  Sound->ReplayVoice({"b.wav", "", true});
  // The new wave must be made before the old replay is stopped, otherwise a missing file would
  // silence the voice that is playing. This differs from cmdPlayWave, where a failure empties the
  // slot.
  Sound->ReplayVoice({"gone.wav", "", true});
  Sound->ReplayVoice({"se.wav", "none.qda", false});
  EXPECT_EQ(Messages, std::vector<std::string>(2, kNotFound));
  EXPECT_NE(replay.getStatus(), 0); // the voice replayed before goes on
  EXPECT_NE(Channel(2).getStatus(), 0);
  EXPECT_EQ(Slot(2)->WaveName, Folder.Root() + "a.wav");
}
} // namespace
