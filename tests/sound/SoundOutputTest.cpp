// What the channels really put out, heard through SDL's disk driver: the raw mix is written to a
// file in real time and measured afterwards. Tones are short so each test takes well under a
// second, and the tests wait on what the file holds rather than on the clock.

#include <gtest/gtest.h>

#include <memory>

#include "SoundTestFiles.h"
#include "interpreter/SoundCommands.h"
#include "sound/SoundSystem.h"

namespace {

constexpr double kFull = 0.5 * 32767; // the tones' amplitude
constexpr size_t kRate = 44100;
constexpr double kMinus6dB = 0.501; // the amplitude's share 6 dB down (600 hundredths of a dB)

class SoundOutput : public ::testing::Test {
protected:
  SoundOutput() {
    Folder.Write("tone.wav", ToneWave({.Seconds = 0.15}));
    Folder.Write("short.wav", ToneWave({.Seconds = 0.05}));
    Sound = std::make_unique<TSoundSystem>(Folder.Root(), [](const std::string&) {});
    Sound->SetPrimaryBufferFotmat(44100, 16, true);
  }
  void SetUp() override {
    ASSERT_TRUE(Sound->DDSD1.Initialized()) << Sound->DDSD1.OpenError();
    ASSERT_EQ(Sound->DDSD1.Spec().Freq, 44100);
    ASSERT_EQ(Sound->DDSD1.Spec().Channels, 2);
  }
  /// Plays a row on an idle channel and waits until it has ended and a gap of silence followed.
  void PlayThrough(const TScriptRow& r) {
    cmdPlayWave(*Sound, r, true);
    TDDSDChannel& channel = *Sound->DDSD1.GetChannels(r.ID1);
    ASSERT_NE(channel.getStatus(), 0);
    ASSERT_TRUE(WaitWhile([&] { return channel.getStatus() != 0; }));
    ASSERT_TRUE(Capture.WaitForFrames(kRate / 10));
  }
  /// Closes the device, so the file holds everything, and returns the mix.
  std::vector<int16_t> Heard() {
    Sound.reset();
    return Capture.Samples();
  }

  TDiskCapture Capture;
  TSoundFolder Folder;
  std::unique_ptr<TSoundSystem> Sound;
};

TEST_F(SoundOutput, AWavePlayedOnAChannelIsHeard) {
  PlayThrough(SoundRow(0, "tone.wav", 500, 0, 1));
  std::vector<int16_t> out = Heard();
  EXPECT_NEAR(PeakOf(out, 0), kFull, kFull * 0.02);
  EXPECT_NEAR(PeakOf(out, 1), kFull, kFull * 0.02);
  EXPECT_NEAR(double(SoundingFrames(out)), 0.15 * kRate, 0.03 * kRate);
}

TEST_F(SoundOutput, VolumeMinus600IsSixDecibelsDown) {
  PlayThrough(SoundRow(0, "tone.wav", 500, 0, 1));  // full volume
  PlayThrough(SoundRow(1, "tone.wav", -100, 0, 1)); // c1 −100: volume −600
  std::vector<int16_t> out = Heard();
  auto runs = SoundingRuns(out);
  ASSERT_EQ(runs.size(), 2u);
  double loud = PeakOf(out, 0, runs[0].first, runs[0].second);
  double quiet = PeakOf(out, 0, runs[1].first, runs[1].second);
  EXPECT_NEAR(loud, kFull, kFull * 0.02);
  EXPECT_NEAR(quiet / loud, kMinus6dB, 0.01);
}

TEST_F(SoundOutput, ThePlayersGroupVolumesScaleWhatIsHeard) {
  TGroupVolumes v;
  v.Effect = 0.5f;
  v.Voice = 0.0f;
  v.VoiceChannels = 1u << 1;
  Sound->SetGroupVolumes(v);
  PlayThrough(SoundRow(0, "tone.wav", 500, 0, 1)); // an effect at half
  PlayThrough(SoundRow(1, "tone.wav", 500, 0, 1)); // a voice, muted
  std::vector<int16_t> out = Heard();
  auto runs = SoundingRuns(out);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_NEAR(PeakOf(out, 0, runs[0].first, runs[0].second), kFull * 0.5, kFull * 0.02);
}

TEST_F(SoundOutput, AReplayedVoiceIsHeardOnceAtTheVoiceVolume) {
  TGroupVolumes v;
  v.Voice = 0.5f;
  Sound->SetGroupVolumes(v);
  Sound->ReplayVoice({"tone.wav", "", true});
  TDDSDChannel& replay = Sound->DDSD1.ReplayVoice();
  ASSERT_NE(replay.getStatus(), 0);
  ASSERT_TRUE(WaitWhile([&] { return replay.getStatus() != 0; }));
  ASSERT_TRUE(Capture.WaitForFrames(kRate / 10));
  std::vector<int16_t> out = Heard();
  EXPECT_EQ(SoundingRuns(out).size(), 1u);
  EXPECT_NEAR(PeakOf(out, 0), kFull * 0.5, kFull * 0.02);
  EXPECT_NEAR(PeakOf(out, 1), kFull * 0.5, kFull * 0.02);
  EXPECT_NEAR(double(SoundingFrames(out)), 0.15 * kRate, 0.03 * kRate);
}

TEST_F(SoundOutput, PanToTheLeftSilencesTheRightAndHalfwayHalvesIt) {
  PlayThrough(SoundRow(0, "tone.wav", 500, -10000, 1));
  PlayThrough(SoundRow(1, "tone.wav", 500, 600, 1)); // the left side 6 dB down
  std::vector<int16_t> out = Heard();
  auto runs = SoundingRuns(out);
  ASSERT_EQ(runs.size(), 2u);
  auto [first, firstEnd] = runs[0];
  auto [second, secondEnd] = runs[1];
  EXPECT_NEAR(PeakOf(out, 0, first, firstEnd), kFull, kFull * 0.02);
  EXPECT_EQ(PeakOf(out, 1, first, firstEnd), 0);
  EXPECT_NEAR(PeakOf(out, 1, second, secondEnd), kFull, kFull * 0.02);
  EXPECT_NEAR(double(PeakOf(out, 0, second, secondEnd)) / PeakOf(out, 1, second, secondEnd),
              kMinus6dB, 0.01);
}

TEST_F(SoundOutput, ALoopKeepsSounding) {
  cmdPlayWave(*Sound, SoundRow(0, "short.wav", 500, 0, 0), true);
  ASSERT_TRUE(Capture.WaitForFrames(kRate * 4 / 10));
  EXPECT_NE(Sound->DDSD1.GetChannels(0)->getStatus(), 0);
  std::vector<int16_t> out = Heard();
  // Six plays of the wave at least, and still sounding when the device closed.
  EXPECT_GT(SoundingFrames(out), kRate * 3 / 10);
  EXPECT_EQ(SoundingRuns(out).size(), 1u);
  EXPECT_GT(EndOfSound(out), out.size() / 2 - kRate / 20);
}

TEST_F(SoundOutput, AStoppedChannelFallsSilent) {
  cmdPlayWave(*Sound, SoundRow(0, "short.wav", 500, 0, 0), true);
  ASSERT_TRUE(Capture.WaitForFrames(kRate / 5));
  cmdStopWave(*Sound, SoundRow(0, ""));
  size_t stoppedAt = Capture.FramesWritten();
  ASSERT_TRUE(Capture.WaitForFrames(kRate / 4));
  std::vector<int16_t> out = Heard();
  EXPECT_GT(SoundingFrames(out), kRate / 10);
  // Nothing after the stop but what the device had already mixed and not yet written.
  EXPECT_LT(EndOfSound(out), stoppedAt + 3 * 1024);
  EXPECT_GT(out.size() / 2 - EndOfSound(out), kRate * 15 / 100);
}

} // namespace
