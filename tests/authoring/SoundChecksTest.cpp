// The "CD check" and "Sound check" buttons on a real sound system (SDL's dummy driver): they play
// what their boxes name, stop it again, and a run hides the Sound check's buttons until it stops.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameFolder.h"
#include "SoundTestFiles.h"
#include "authoring/RunControls.h"
#include "sound/SoundSystem.h"

namespace {

class SoundChecksTest : public ::testing::Test {
protected:
  void SetUp() override {
    const std::string root = folder.Path().string() + "/";
    std::filesystem::create_directories(folder.Path() / "CD");
    // Two seconds of tone, so that a player is still busy when a test asks whether it is playing.
    const auto wave = ToneWave({.Seconds = 2});
    for (const char* name : {"CD/track03.wav", "check.wav"})
      std::ofstream(folder.Path() / name, std::ios::binary)
          .write(reinterpret_cast<const char*>(wave.data()), std::streamsize(wave.size()));
    sound = std::make_unique<TSoundSystem>(root,
                                           [this](const std::string& m) { messages.push_back(m); });
    sound->SetPrimaryBufferFotmat(44100, 16, true);
    // A failure here skips the test body, but TearDown still runs; its resets do no harm to
    // pointers that were never set.
    ASSERT_TRUE(sound->DDSD1.Initialized()) << sound->DDSD1.OpenError();
    form = std::make_unique<TMainForm>(host, sound.get(), nullptr, TMainForm::Options{root, true});
    form->FormCreate();
    data = std::make_unique<TDataModule1>(folder.DatabasePath());
    form->SetDataModule(data.get());
  }
  // The form keeps raw pointers to the sound system and the data module, so it must go first. Left
  // to the member order, the data module would be destroyed before the form, as it is declared
  // after it.
  void TearDown() override {
    form.reset();
    data.reset();
    sound.reset();
  }

  TAudioDriver driver{"dummy"};
  TGameFolder folder;
  TTestHost host;
  std::vector<std::string> messages;
  std::unique_ptr<TSoundSystem> sound;
  std::unique_ptr<TMainForm> form;
  std::unique_ptr<TDataModule1> data;
};

TEST_F(SoundChecksTest, CDStartPlaysTheTrackOfTheBoxAndStopEndsIt) {
  TRunControls run(*form);
  // Track 3 is the file CD/track03.wav made in SetUp.
  run.btnCDStartClick("3");
  EXPECT_EQ(form->CD_Index, 3);
  EXPECT_TRUE(sound->MediaPlayer1.IsPlaying());
  run.btnCDStopClick();
  EXPECT_EQ(form->CD_Index, 0);
  EXPECT_FALSE(sound->MediaPlayer1.IsPlaying());
  EXPECT_FALSE(sound->MediaPlayer1.IsOpen());
  // The player was stopped just before, so the check that follows shows that a track box without a
  // number starts nothing.
  EXPECT_THROW(run.btnCDStartClick("three"), std::exception);
  EXPECT_FALSE(sound->MediaPlayer1.IsPlaying());
}

TEST_F(SoundChecksTest, SoundStartPlaysTheNamedFileWithReplayAndARunHidesTheButtons) {
  TRunControls run(*form);
  run.btnSoundStartClick("check.wav", true);
  EXPECT_EQ(form->SoundPlay.SoundFile, "check.wav");
  EXPECT_TRUE(form->SoundPlay.Notify);
  EXPECT_TRUE(sound->mpSound.IsPlaying());
  run.btnSoundStopClick();
  EXPECT_FALSE(sound->mpSound.IsPlaying());
  EXPECT_FALSE(form->SoundPlay.Notify);

  folder.AddScriptRow({{"seq_no", 1}, {"command", 80}}); // waits for a click
  // Read after the row is added and before the run starts. As the row waits for a click, the run
  // is still going when the buttons are checked.
  data->ScriptRead("Script");
  form->btnExecClick();
  EXPECT_FALSE(form->RunPanel.btnSoundVisible);
  run.btnStopClick();
  EXPECT_TRUE(form->RunPanel.btnSoundVisible);
  EXPECT_TRUE(messages.empty());
}

} // namespace
