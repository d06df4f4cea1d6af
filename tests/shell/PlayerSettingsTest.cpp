// The player's settings acting on a run of the core: text speed on the typing, a click while a
// page types, auto-advance on the virtual clock (with and without waiting for the voice), the
// forced-skip key, effects off and their speed, the volume groups, and the keyboard's choices.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>

#include "GameFolder.h"
#include "SoundTestFiles.h"
#include "graphics/Bmp.h"
#include "shell/PlayerSettings.h"
#include "sound/SoundSystem.h"
#include "text/GlyphRenderer.h"

namespace {
constexpr int32_t kWindow = 1;
const std::string kTenGlyphs = "あいうえおかきくけこ";

TRowSpec WindowRow(int64_t seq) {
  return {{"seq_no", seq}, {"command", 21}, {"ID1", kWindow}, {"Image_ID", 80}, {"c1", 358},
          {"c2", 44},      {"c3", 100},     {"c4", 552},      {"c5", 16},       {"c7", 90}};
}

// A text row with one glyph a frame; c2 0 waits for a click afterwards.
TRowSpec TextRow(int64_t seq, const std::string& text, int64_t wait = 0) {
  return {{"seq_no", seq}, {"command", 22}, {"ID1", kWindow}, {"text_exec", text},
          {"c2", wait},    {"c5", 16},      {"c7", 1}};
}

TRowSpec FlagRow(int64_t seq, int64_t value) {
  return {{"seq_no", seq}, {"command", 86}, {"c1", 1}, {"c2", value}};
}

class PlayerSettingsRun : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    if (!renderer)
      renderer = TGlyphRenderer::Create();
  }
  static inline std::unique_ptr<TGlyphRenderer> renderer;

  // A page of ten glyphs that waits for a click, then flag 1 := 1 and a second page.
  void AddPages() {
    folder.AddScriptRow(WindowRow(10));
    folder.AddScriptRow(TextRow(20, kTenGlyphs));
    folder.AddScriptRow(FlagRow(30, 1));
    folder.AddScriptRow(TextRow(40, kTenGlyphs));
    folder.AddScriptRow(FlagRow(50, 2));
  }
  void Start(const TPlayerSettings& settings, bool dev = false, TSoundSystem* sound = nullptr,
             uint32_t voices = 0) {
    game = std::make_unique<TGame>(folder, dev, renderer.get(), sound);
    ApplyPlayerSettings(*game->form, settings, voices);
    if (dev)
      game->form->btnExecClick();
  }
  TTextID& Window() {
    TTextID* w = nullptr;
    EXPECT_TRUE(game->form->Scene.GetTextID(kWindow, w));
    return *w;
  }
  bool Typing() {
    TTextID* w = nullptr;
    return game->form->Scene.GetTextID(kWindow, w) && w->OutText;
  }
  // Timer ticks until the window has typed its page; the ticks taken, or -1.
  int TicksUntilTyped(int limit = 1000) {
    for (int i = 1; i <= limit; ++i) {
      game->form->Timer1Timer();
      if (!Typing())
        return i;
    }
    return -1;
  }
  int32_t FlagOne() const { return game->form->Flag[1]; }

  TGameFolder folder;
  std::unique_ptr<TSoundSystem> sound; // outlives the game that plays on it
  std::unique_ptr<TGame> game;
};
} // namespace

TEST_F(PlayerSettingsRun, TextSpeedScalesTheGlyphRateAndFastTypesThePageAtOnce) {
  AddPages();
  const std::map<int32_t, int> ticksForWait = {{50, 10}, {100, 20}, {25, 5}, {150, 30}, {0, 1}};
  for (const auto& [wait, ticks] : ticksForWait) {
    TPlayerSettings s;
    s.TrBar_WaitTime = wait;
    Start(s);
    EXPECT_EQ(TicksUntilTyped(), ticks) << "wait " << wait;
    EXPECT_EQ(Window().text_out, u"あいうえおかきくけこ");
  }
}

TEST_F(PlayerSettingsRun, AClickWhileThePageTypesFinishesItAndTheNextClickGoesOn) {
  AddPages();
  Start({});
  for (int i = 0; i < 3; ++i)
    game->form->Timer1Timer();
  ASSERT_TRUE(Typing());
  game->Click();
  game->form->Timer1Timer();
  EXPECT_FALSE(Typing());
  EXPECT_EQ(Window().text_out, u"あいうえおかきくけこ"); // the rest came in one frame
  for (int i = 0; i < 5; ++i)
    game->form->Timer1Timer();
  EXPECT_EQ(FlagOne(), 0); // still waiting for the click that advances
  game->Click();
  game->form->Timer1Timer();
  EXPECT_EQ(FlagOne(), 1);
}

TEST_F(PlayerSettingsRun, AutoAdvanceGoesOnTheChosenTimeAfterThePageWasTyped) {
  AddPages();
  TPlayerSettings s;
  s.CBox_AutoPilot = 1;
  s.TrBar_AutoNext = 2;
  Start(s);
  uint32_t ranAt = 0;
  game->form->TraceRow = [&](const TScriptRow& r) {
    if (r.seq_no == 30)
      ranAt = game->host.clock;
  };
  ASSERT_GT(TicksUntilTyped(), 0);
  const uint32_t typedAt = game->host.clock;
  for (int i = 0; i < 100 && ranAt == 0; ++i)
    game->form->Timer1Timer();
  ASSERT_NE(ranAt, 0u);
  EXPECT_GE(ranAt - typedAt, 2000u);
  EXPECT_LE(ranAt - typedAt, 2000u + 4 * 51);
}

TEST_F(PlayerSettingsRun, WithoutAutoAdvanceTheClickWaitHolds) {
  AddPages();
  Start({});
  game->RunTimer(400); // 20 s of virtual time
  EXPECT_EQ(FlagOne(), 0);
  EXPECT_TRUE(game->form->key_wait);
}

TEST_F(PlayerSettingsRun, AutoAdvanceWaitsForTheVoiceWhenAsked) {
  TAudioDriver driver("dummy");
  {
    std::ofstream f(folder.Path() / "voice.wav", std::ios::binary);
    const TBytes wave = ToneWave({.Seconds = 0.2});
    f.write(reinterpret_cast<const char*>(wave.data()), std::streamsize(wave.size()));
  }
  // The voice loops on channel 2 until the test stops it.
  folder.AddScriptRow({{"seq_no", 5},
                       {"command", 73},
                       {"ID1", 2},
                       {"command_mode", 0},
                       {"text_exec", std::string("voice.wav")}});
  AddPages();
  sound = std::make_unique<TSoundSystem>(folder.Path().string() + "/", nullptr);
  TPlayerSettings s;
  s.CBox_AutoPilot = 1;
  s.TrBar_AutoNext = 1;
  s.CBox_VoiceEndKeyWait = 1;
  Start(s, true, sound.get(), 1u << 2);
  ASSERT_TRUE(sound->DDSD1.Initialized()) << sound->DDSD1.OpenError();
  ASSERT_GT(TicksUntilTyped(), 0);
  for (int i = 0; i < 100; ++i)
    game->form->Timer1Timer();
  EXPECT_EQ(FlagOne(), 0) << "advanced while the voice played";
  sound->DDSD1.GetChannels(2)->Stop();
  const uint32_t stoppedAt = game->host.clock;
  while (FlagOne() == 0 && game->host.clock - stoppedAt < 5000)
    game->form->Timer1Timer();
  EXPECT_EQ(FlagOne(), 1);
  EXPECT_GE(game->host.clock - stoppedAt, 1000u);
}

TEST_F(PlayerSettingsRun, TheForcedSkipKeySkipsUnreadTextWhileHeld) {
  AddPages();
  Start({});
  game->form->Timer1Timer();
  game->form->SetForcedSkip(true);
  game->RunTimer(5);
  EXPECT_EQ(FlagOne(), 2); // both pages passed, though neither was read before
  EXPECT_TRUE(game->form->bRunEnded);
}

TEST_F(PlayerSettingsRun, ReleasingTheForcedSkipKeyStopsAtTheNextPage) {
  AddPages();
  Start({});
  game->form->SetForcedSkip(true);
  game->form->SetForcedSkip(false);
  game->RunTimer(50);
  EXPECT_EQ(FlagOne(), 0);
}

TEST_F(PlayerSettingsRun, ReadSkipIsTheFastForwardAndOutlivesARestart) {
  AddPages();
  TPlayerSettings s;
  s.CBox_FastMove = 1;
  Start(s);
  EXPECT_TRUE(game->form->SystemRun.bKidokuFFW);
  game->form->mn_SkipToStartClick();
  EXPECT_TRUE(game->form->SystemRun.bKidokuFFW);
}

namespace {
// A picture faded in on the whole screen over ten frames; the frames shown in all.
int FramesOfAScreenFade(const TPlayerSettings& s) {
  TGameFolder folder;
  folder.AddRedFadeIn(1, 10);
  TGame game(folder, true);
  ApplyPlayerSettings(*game.form, s, 0);
  game.form->btnExecClick();
  game.RunTimer();
  EXPECT_TRUE(game.host.messages.empty());
  return game.host.framesPresented;
}
} // namespace

TEST(PlayerSettingsEffects, EffectsOffJumpToTheEndAndASlowerSpeedTakesMoreFrames) {
  TPlayerSettings off, half, full;
  off.CBox_NOEffect = 1;
  half.TrBar_EffectSpeed = 50;
  const int framesOff = FramesOfAScreenFade(off);
  EXPECT_EQ(FramesOfAScreenFade(full) - framesOff, 9);  // ten transition frames against one
  EXPECT_EQ(FramesOfAScreenFade(half) - framesOff, 19); // twenty against one
}

TEST(PlayerSettingsSound, VolumeGroupsSetTheChannelGainsAndTheMusic) {
  TSoundFolder root;
  TSoundSystem sound(root.Root(), nullptr);
  TGameFolder folder;
  TGame game(folder, true, nullptr, &sound);
  TPlayerSettings s;
  s.TrBar_Music = 500;
  s.TrBar_Sound = 250;
  s.CBox_Voiceplay = 0;
  ApplyPlayerSettings(*game.form, s, 0b1100); // channels 2 and 3 carry voices
  sound.DDSD1.GetChannels(0)->setVolume(-600);
  struct Case {
    int channel;
    float gain;
  };
  for (const Case& c :
       {Case{0, 0.25f * 0.501f}, Case{1, 0.25f}, Case{2, 0.0f}, Case{3, 0.0f}, Case{7, 0.25f}}) {
    const TStereoGain g = sound.DDSD1.GetChannels(c.channel)->Gains();
    EXPECT_NEAR(g.Left, c.gain, 0.001f) << "channel " << c.channel;
    EXPECT_NEAR(g.Right, c.gain, 0.001f) << "channel " << c.channel;
  }
  EXPECT_FLOAT_EQ(sound.MediaPlayer1.Volume(), 0.5f); // CD tracks are music
  s.CBox_MusicPlay = 0;
  ApplyPlayerSettings(*game.form, s, 0);
  EXPECT_FLOAT_EQ(sound.MediaPlayer1.Volume(), 0.0f);
  EXPECT_NEAR(sound.DDSD1.GetChannels(2)->Gains().Left, 0.25f, 0.001f); // no longer a voice
}

namespace {
TRowSpec ChoiceRow(int64_t seq, const std::string& text, int64_t flag, int64_t label) {
  return {{"seq_no", seq}, {"command", 23}, {"ID1", kWindow}, {"text_exec", text},
          {"c1", 1},       {"c2", flag},    {"c3", label},    {"c5", 16}};
}
} // namespace

TEST_F(PlayerSettingsRun, ArrowKeysAndEnterPickAChoice) {
  folder.AddScriptRow(WindowRow(10));
  folder.AddScriptRow(ChoiceRow(20, "ひだり", 5, 0));
  folder.AddScriptRow(ChoiceRow(21, "みぎ", 7, 0));
  folder.AddScriptRow({{"seq_no", 22}, {"command", 80}});
  Start({});
  game->RunTimer(3);
  ASSERT_EQ(game->form->Scene.SelectIDList.size(), 2u);
  game->form->KeyAdvance(); // nothing highlighted: highlights the first
  EXPECT_EQ(game->form->Scene.SelectIDList.size(), 2u);
  game->form->KeyChoiceStep(1);  // the second
  game->form->KeyChoiceStep(1);  // round to the first
  game->form->KeyChoiceStep(-1); // back to the second
  game->form->KeyAdvance();
  EXPECT_TRUE(game->form->Scene.SelectIDList.empty());
  EXPECT_EQ(FlagOne(), 7);
}

TEST(PlayerSettingsFields, StoredValuesOutsideTheLimitsGiveTheDefault) {
  const TSettingField* wait = FindSettingField("TrBar_WaitTime");
  ASSERT_NE(wait, nullptr);
  EXPECT_EQ(wait->Checked(150), 150);
  EXPECT_EQ(wait->Checked(151), wait->Default());
  EXPECT_EQ(wait->Checked(-1), wait->Default());
  EXPECT_EQ(wait->Checked(std::nullopt), wait->Default());
  EXPECT_EQ(FindSettingField("NoSuchControl"), nullptr);
}

TEST(PlayerSettingsFields, VoiceChannelLists) {
  const std::vector<std::pair<std::string, std::optional<uint32_t>>> cases = {
      {"2", 0b100},
      {"6-7", 0b11000000},
      {" 1, 4-5 ", 0b110010},
      {"0-7", 0xFF},
      {"8", {}},
      {"3-1", {}},
      {"a", {}},
      {"", {}},
      {"2,", {}},
      {"-1", {}}};
  for (const auto& [text, bits] : cases)
    EXPECT_EQ(ParseVoiceChannels(text), bits) << "'" << text << "'";
}
