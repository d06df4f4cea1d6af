// CD-track music and the media-player sound, on SDL's dummy driver: a track that ends by itself
// plays again, a stop or a new play ends the repetition, and missing tracks and files are errors.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>

#include <SDL2/SDL_mixer.h>

#include "SoundTestFiles.h"
#include "interpreter/SoundCommands.h"
#include "sound/SoundSystem.h"

namespace {

class CDAudio : public ::testing::Test {
protected:
  CDAudio() {
    Sound = std::make_unique<TSoundSystem>(Folder.Root(),
                                           [this](const std::string& m) { Messages.push_back(m); });
    Sound->SetPrimaryBufferFotmat(44100, 16, true);
  }
  // The check sits here because gtest's fatal assertions return from the function and cannot be
  // used in a constructor.
  void SetUp() override { ASSERT_TRUE(Sound->DDSD1.Initialized()) << Sound->DDSD1.OpenError(); }

  TScriptRow Track(int32_t n) {
    TScriptRow r;
    r.ID1 = n;
    return r;
  }
  /// Polls as the main loop does until `done` holds, within a bound no loaded machine reaches.
  bool PollUntil(const std::function<bool()>& done) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < end) {
      Sound->Poll();
      if (done())
        return true;
      WaitMs(5);
    }
    return false;
  }
  /// A few passes of the main loop's polling. A replay starts only in Poll, once a play of
  /// ours has been seen to end, so after a stop, or once the end has been seen, these passes
  /// do whatever any later ones would.
  void PollPasses() {
    for (int pass = 0; pass < 10; ++pass)
      Sound->Poll();
  }

  // Members are destroyed in reverse order, so Sound goes first, while the driver, the folder and
  // the Messages its callback writes to still exist.
  TAudioDriver Driver{"dummy"};
  TSoundFolder Folder;
  std::vector<std::string> Messages;
  std::unique_ptr<TSoundSystem> Sound;
  int32_t CD_Index = 0;
};

TEST_F(CDAudio, ATrackThatEndsPlaysAgainUntilStopped) {
  Folder.Write("CD/track02.wav", ToneWave({.Seconds = 0.1}));
  cmdPlayCD(*Sound, Track(2), CD_Index);
  EXPECT_EQ(CD_Index, 2);
  EXPECT_TRUE(Sound->MediaPlayer1.IsPlaying());
  EXPECT_TRUE(PollUntil([&] { return Sound->MediaPlayer1.PlayCount() >= 3; }));
  EXPECT_EQ(Sound->MediaPlayer1.Track(), 2);
  EXPECT_TRUE(Sound->MediaPlayer1.IsPlaying());

  cmdStopCD(*Sound, CD_Index);
  EXPECT_EQ(CD_Index, 0);
  EXPECT_FALSE(Sound->MediaPlayer1.IsPlaying());
  EXPECT_FALSE(Sound->MediaPlayer1.IsOpen());
  int plays = Sound->MediaPlayer1.PlayCount();
  PollPasses();
  EXPECT_EQ(Sound->MediaPlayer1.PlayCount(), plays);
  EXPECT_TRUE(Messages.empty());
}

TEST_F(CDAudio, StopAtTheEndOfATrackIsNoSuccessfulEnd) {
  // The track has ended in the mixer, but the loop stops the run before Poll saw it.
  Folder.Write("CD/track02.wav", ToneWave({.Seconds = 0.05}));
  cmdPlayCD(*Sound, Track(2), CD_Index);
  ASSERT_TRUE(WaitWhile([] { return Mix_PlayingMusic() != 0; })) << "the track never ended";
  Sound->StopCD();
  PollPasses();
  EXPECT_EQ(Sound->MediaPlayer1.PlayCount(), 1);
  EXPECT_FALSE(Sound->MediaPlayer1.IsOpen());
}

TEST_F(CDAudio, ANewPlayReplacesTheRepeatedTrack) {
  Folder.Write("CD/track02.wav", ToneWave({.Seconds = 0.1}));
  // The upper-case name checks that the lookup ignores case even on a file system that does not.
  Folder.Write("CD/TRACK03.WAV", ToneWave({.Seconds = 0.1, .Hz = 500}));
  cmdPlayCD(*Sound, Track(2), CD_Index);
  cmdPlayCD(*Sound, Track(3), CD_Index);
  EXPECT_EQ(CD_Index, 3);
  // The two explicit plays give at most two of the four, so at least two are repeats, and Track
  // tells which track is repeating.
  EXPECT_TRUE(PollUntil([&] { return Sound->MediaPlayer1.PlayCount() >= 4; }));
  EXPECT_EQ(Sound->MediaPlayer1.Track(), 3);
}

TEST_F(CDAudio, TracksAreLookedForAsOggFlacWavMp3InThatOrder) {
  Folder.Write("CD/track04.wav", ToneWave({}));
  // The text is not decodable, so picking this file instead of the wav would fail rather than
  // play.
  Folder.WriteText("CD/track04.mp3", "not an mp3");
  cmdPlayCD(*Sound, Track(4), CD_Index); // the wav comes before the mp3
  EXPECT_TRUE(Sound->MediaPlayer1.IsPlaying());
  Folder.WriteText("CD/track04.ogg", "not an ogg");
  EXPECT_THROW(cmdPlayCD(*Sound, Track(4), CD_Index), std::runtime_error); // the ogg comes first
}

TEST_F(CDAudio, AMissingTrackIsToldOnceAndTheGameGoesOnWithoutMusic) {
  Folder.Write("CD/track02.wav", ToneWave({.Seconds = 0.5}));
  cmdPlayCD(*Sound, Track(2), CD_Index);
  // Asking twice for the same missing track must give one message, yet CD_Index still takes the
  // requested number.
  for (int i = 0; i < 2; ++i)
    EXPECT_NO_THROW(cmdPlayCD(*Sound, Track(5), CD_Index));
  EXPECT_EQ(CD_Index, 5);
  EXPECT_FALSE(Sound->MediaPlayer1.IsPlaying()); // the previous track stopped too
  ASSERT_EQ(Messages.size(), 1u);
  // The message names the first candidate of the search order, the ogg, with its full path.
  EXPECT_NE(Messages[0].find(Folder.Root() + "CD/track05.ogg"), std::string::npos) << Messages[0];
  EXPECT_NO_THROW(cmdPlayCD(*Sound, Track(6), CD_Index)); // another track is told of as well
  EXPECT_EQ(Messages.size(), 2u);
}

TEST_F(CDAudio, StoppingWithNoCDOpenDoesNothing) {
  Sound->StopCD();
  cmdStopCD(*Sound, CD_Index);
  EXPECT_FALSE(Sound->MediaPlayer1.IsOpen());
  EXPECT_EQ(CD_Index, 0);
}

TEST_F(CDAudio, AnEndThatIsNotSuccessfulTurnsNotificationOff) {
  Folder.Write("CD/track02.wav", ToneWave({.Seconds = 0.1}));
  Sound->PlayAudioCD(2);
  for (TMPNotifyValue v :
       {TMPNotifyValue::nvSuperseded, TMPNotifyValue::nvAborted, TMPNotifyValue::nvFailure}) {
    Sound->MediaPlayer1.Notify = true;
    Sound->MediaPlayer1Notify(v);
    EXPECT_FALSE(Sound->MediaPlayer1.Notify);
  }
  EXPECT_TRUE(PollUntil([&] { return !Sound->MediaPlayer1.IsPlaying(); }));
  PollPasses();
  EXPECT_EQ(Sound->MediaPlayer1.PlayCount(), 1);
}

TEST_F(CDAudio, TheMediaPlayerSoundReplaysWhileNotifyIsSet) {
  Folder.Write("check.wav", ToneWave({.Seconds = 0.05}));
  TSoundPlay SoundPlay;
  Sound->MPSound_Start(SoundPlay, "check.wav", true);
  EXPECT_EQ(SoundPlay.Mode, 1);
  EXPECT_FALSE(SoundPlay.ModeChange);
  EXPECT_TRUE(Sound->mpSound.IsPlaying());
  EXPECT_TRUE(PollUntil([&] { return Sound->mpSound.PlayCount() >= 3; }));

  Sound->MPSound_Stop(SoundPlay);
  EXPECT_FALSE(SoundPlay.Notify);
  EXPECT_FALSE(Sound->mpSound.IsPlaying());
  EXPECT_FALSE(Sound->mpSound.IsOpen());
  int plays = Sound->mpSound.PlayCount();
  PollPasses();
  EXPECT_EQ(Sound->mpSound.PlayCount(), plays);
}

TEST_F(CDAudio, TheMediaPlayerSoundPlaysOnceWithoutNotify) {
  Folder.Write("check.wav", ToneWave({.Seconds = 0.05}));
  TSoundPlay SoundPlay;
  SoundPlay.Mode = 1;
  SoundPlay.SoundFile = "check.wav";
  SoundPlay.ModeChange = true;
  Sound->SoundModeChange(SoundPlay);
  EXPECT_FALSE(SoundPlay.ModeChange);
  EXPECT_TRUE(PollUntil([&] { return !Sound->mpSound.IsPlaying(); }));
  PollPasses();
  EXPECT_EQ(Sound->mpSound.PlayCount(), 1);
  // A mode other than 0 and 1 only clears the request.
  SoundPlay.Mode = 7;
  SoundPlay.ModeChange = true;
  Sound->SoundModeChange(SoundPlay);
  EXPECT_FALSE(SoundPlay.ModeChange);
  EXPECT_TRUE(Sound->mpSound.IsOpen());
}

TEST_F(CDAudio, AMissingSoundFileIsTheMediaPlayersError) {
  TSoundPlay SoundPlay;
  // Unlike a missing CD track, which is only reported by message, a missing file here throws.
  EXPECT_THROW(Sound->MPSound_Start(SoundPlay, "none.wav", true), std::runtime_error);
}

TEST_F(CDAudio, CDMusicAndTheMediaPlayerSoundPlayTogether) {
  Folder.Write("CD/track02.wav", ToneWave({.Seconds = 0.5}));
  Folder.Write("check.wav", ToneWave({.Seconds = 0.5}));
  TSoundPlay SoundPlay;
  cmdPlayCD(*Sound, Track(2), CD_Index);
  Sound->MPSound_Start(SoundPlay, "check.wav", false);
  // The same file now plays on channel 0 as well as in the media player; stopping the latter must
  // leave the channel and the CD music alone.
  cmdPlayWave(*Sound, SoundRow(0, "check.wav"), true);
  EXPECT_TRUE(Sound->MediaPlayer1.IsPlaying());
  EXPECT_TRUE(Sound->mpSound.IsPlaying());
  EXPECT_NE(Sound->DDSD1.GetChannels(0)->getStatus(), 0);
  Sound->StopMpSound();
  EXPECT_TRUE(Sound->MediaPlayer1.IsPlaying());
  EXPECT_NE(Sound->DDSD1.GetChannels(0)->getStatus(), 0);
}

} // namespace
