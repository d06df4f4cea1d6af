// The parts of a position: its stored form, which refuses whatever it did not write, and the
// sound a page has, followed row by row and started again on a real (dummy) device.

#include <gtest/gtest.h>

#include "SoundTestFiles.h"
#include "archive/QDAPack.h"
#include "database/ScriptRow.h"
#include "shell/Position.h"
#include "sound/SoundSystem.h"

namespace {
// A position that satisfies the rules the decoder checks: inputs in order of pass, none later than
// Passes, and LowSeq not above the starting row. The codec test breaks these one at a time, so a
// change here must keep them.
TPosition Sample() {
  TPosition p;
  p.Start.Table = "Script";
  p.Start.SeqNo = 2000;
  // Flags 0 to 42 come out negative (42 gives -6, 43 gives 1), so the stored form has to keep the
  // sign.
  for (size_t i = 0; i < p.Start.Flags.size(); ++i)
    p.Start.Flags[i] = static_cast<int32_t>(i * 7) - 300;
  p.Start.TotalTime = 1400;
  p.Start.Sound.Track = 2;
  // One channel loops and one only holds a wave, so both states pass through the codec.
  p.Start.Sound.Channels[0] = {TWaveSource{"amb_wind.wav", "se.qda", false}, true, -200, 40};
  p.Start.Sound.Channels[6] = {TWaveSource{"voice.wav", "", true}, false, 0, 0};
  p.Start.Pace.Typing = {50, 120, false, true};
  p.Start.Pace.Effects = {true, 60};
  // Two inputs share pass 3, so equal passes count as in order. The last is at 95, within the 120
  // passes.
  p.Inputs = {{3, TRunInputKind::FinishTyping, 0},
              {3, TRunInputKind::Release, 0},
              {90, TRunInputKind::Choice, 2},
              {95, TRunInputKind::Pace, TPlayPace{{50, 20, true, false}, {false, 100}}.Packed()}};
  p.Passes = 120;
  p.LowSeq = 2000;
  p.HighSeq = 2240;
  p.RowsChecksum = 0x0123456789abcdefull;
  p.PageText = "「蛍だ……！」";
  return p;
}

// Builds the row a sound command would see. The channel argument lands in ID1, which command 71
// takes as the track number instead.
TScriptRow Row(int32_t command, int32_t channel, std::string file = "", int32_t mode = 0,
               int32_t c1 = 500) {
  TScriptRow r;
  r.command = command;
  r.ID1 = channel;
  r.text_file = std::move(file);
  r.LabelName = "se.qda";
  r.Com_mode = mode;
  r.c1 = c1;
  return r;
}
} // namespace

TEST(PositionCodec, WhatIsWrittenReadsBackAndNothingElseDoes) {
  const TPosition p = Sample();
  const std::string bytes = EncodePosition(p);
  EXPECT_EQ(DecodePosition(bytes), p);
  // Every shorter blob, and one with a byte more, is refused.
  for (size_t n = 0; n < bytes.size(); ++n)
    EXPECT_THROW(DecodePosition(bytes.substr(0, n)), std::runtime_error) << n << " bytes";
  EXPECT_THROW(DecodePosition(bytes + "x"), std::runtime_error);

  // Each change breaks one rule: pass 1 after pass 3, pass 121 against 120 passes, and a lowest
  // row of 2001 for a start at 2000.
  struct Case {
    const char* what;
    std::function<void(TPosition&)> change;
  };
  for (const Case& c : {
           Case{"inputs out of order", [](TPosition& q) { q.Inputs[1].pass = 1; }},
           Case{"an input past the page", [](TPosition& q) { q.Inputs.back().pass = 121; }},
           Case{"rows that do not hold the start",
                [](TPosition& q) { q.LowSeq = q.Start.SeqNo + 1; }},
       }) {
    // A fresh sample for each case, so that the changes do not add up.
    TPosition q = Sample();
    c.change(q);
    EXPECT_THROW(DecodePosition(EncodePosition(q)), std::runtime_error) << c.what;
  }
  std::string other = bytes;
  other[4] = 2; // the version
  EXPECT_THROW(DecodePosition(other), std::runtime_error);
  // Back to the good bytes, so that the first byte is the only thing wrong.
  other = bytes;
  other[0] = 'X';
  EXPECT_THROW(DecodePosition(other), std::runtime_error);
}

// A pace travels packed in the value of an input, as in Sample, so a replay gets only what
// survives the packing. The second case has effects off at speed 20: the speed must come back even
// then.
TEST(PositionCodec, APaceSurvivesItsPacking) {
  for (const TPlayPace pace : {TPlayPace{{50, 1, true, false}, {false, 100}},
                               TPlayPace{{50, 150, false, false}, {true, 20}},
                               TPlayPace{{1, 1, false, false}, {false, 100}}}) {
    const TPlayPace back = TPlayPace::Unpacked(pace.Packed());
    EXPECT_EQ(back.Typing.Times, pace.Typing.Times);
    EXPECT_EQ(back.Typing.Per, pace.Typing.Per);
    EXPECT_EQ(back.Typing.AtOnce, pace.Typing.AtOnce);
    EXPECT_EQ(back.Effects.Off, pace.Effects.Off);
    EXPECT_EQ(back.Effects.SpeedPercent, pace.Effects.SpeedPercent);
  }
}

// Loops play on, waves played once are over, loaded waves stay for a later play, and a looping
// channel is never interrupted.
TEST(SoundState, FollowsTheRowsAsThePageHearsThem) {
  // One state takes all the rows in order, and later checks lean on earlier rows: command 77 can
  // only loop the voice because 75 loaded it.
  TSoundState s;
  s.Row(Row(71, 3), false); // CD track 3
  // Mode 0 loops and mode 1 plays once; c1 300 becomes volume -200.
  s.Row(Row(73, 0, "wind.wav", 0, 300), false);
  s.Row(Row(73, 1, "knock.wav", 1), false);
  s.Row(Row(75, 2, "voice.wav"), false);
  s.Row(Row(73, 0, "rain.wav", 0), false); // channel 0 loops: not changed
  EXPECT_EQ(s.Track, 3);
  EXPECT_TRUE(s.Channels[0].looping);
  EXPECT_EQ(s.Channels[0].wave->File, "wind.wav");
  EXPECT_EQ(s.Channels[0].volume, -200);
  EXPECT_FALSE(s.Channels[1].looping);
  EXPECT_FALSE(s.Channels[2].looping);
  EXPECT_EQ(s.Channels[2].wave->File, "voice.wav");
  s.Row(Row(77, 2, "", 0), false); // the loaded voice, played in a loop
  EXPECT_TRUE(s.Channels[2].looping);
  s.Row(Row(78, 0), false); // stopped, the wave kept
  EXPECT_FALSE(s.Channels[0].looping);
  EXPECT_TRUE(s.Channels[0].wave);
  // Unlike 78, command 74 drops the wave as well, even from a looping channel.
  s.Row(Row(74, 2), false);
  EXPECT_EQ(s.Channels[2], TSoundState::TChannel{});
  s.Row(Row(72, 0), false);
  EXPECT_EQ(s.Track, 0);
  s.Row(Row(73, 9, "x.wav"), false); // no such channel
  // Channel 0 still holds its stopped wave here, so equality with a new state shows that StopAll
  // clears kept waves too.
  s.StopAll();
  EXPECT_EQ(s, TSoundState{});
}

TEST(SoundState, StartsTheLoopsAndLoadsTheWavesOnTheDevice) {
  TAudioDriver driver("dummy");
  TSoundFolder folder;
  // The archive has the name Row puts in LabelName, and it lacks missing.wav on purpose.
  folder.Write("se.qda", PackQDA({{"wind.wav", ToneWave({.Seconds = 0.3})},
                                  {"voice.wav", ToneWave({.Seconds = 0.2})}},
                                 false));
  std::vector<std::string> messages;
  TSoundSystem sound(folder.Root(), [&](const std::string& m) { messages.push_back(m); });
  sound.SetPrimaryBufferFotmat(44100, 16, true);
  ASSERT_TRUE(sound.DDSD1.Initialized());
  TSoundState s;
  s.Row(Row(73, 0, "wind.wav", 0, 300), false);
  s.Row(Row(75, 2, "voice.wav"), false);
  s.Row(Row(75, 4, "missing.wav"), false);
  s.Row(Row(73, 5, "voice.wav", 1), false); // played once: over
  // Starts at a value other than 0, so the check shows that Apply wrote it; the state has no
  // track.
  int32_t cd = 7;
  s.Apply(sound, cd);
  EXPECT_EQ(cd, 0);
  EXPECT_NE(sound.DDSD1.GetChannels(0)->getStatus(), 0);
  EXPECT_EQ(sound.DDSD1.GetChannels(0)->getVolume(), -200);
  // Loaded but not started: the channel is silent while its wave data is there.
  EXPECT_EQ(sound.DDSD1.GetChannels(2)->getStatus(), 0);
  EXPECT_NE(sound.WaveData[2], nullptr);
  EXPECT_EQ(sound.WaveData[4], nullptr);
  EXPECT_EQ(sound.DDSD1.GetChannels(5)->getStatus(), 0);
  // Exactly one message, for channel 4; the missing wave did not keep the other channels from
  // being set up.
  EXPECT_EQ(messages, std::vector<std::string>{"サウンドファイルが見つかりません"});
}
