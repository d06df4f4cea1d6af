// The reference of the CD and wave commands (71–78).

#include "authoring/CommandHelpParts.h"
#include "interpreter/CommandCodes.h"

namespace {
// Fixes the column, heading and range for all channel commands, and leaves only the meaning to the
// caller, since some commands act on a playing channel and others do nothing while it plays. The
// range allows eight channels.
TColumnHelp Channel(TTwoLanguages meaning) {
  return {"ID1", {"チャンネル", "channel"}, meaning, {"0〜7", "0–7"}};
}

// Belongs with kWaveFile: when playing, label names the archive and text_exec an entry in it,
// while in development mode label is ignored. The commands that list one list the other too.
const TColumnHelp kArchive = {"label",
                              {"アーカイブ", "archive"},
                              {"音を収めた QDA アーカイブ（プレイ時。開発モードでは読みません）",
                               "QDA archive holding the wave (when playing; development mode "
                               "does not read it)"},
                              {"ゲームフォルダ内のファイル名", "file name in the game folder"}};

// The same name thus has to exist both as a loose file and as an archive entry if a row is to work
// in both modes.
const TColumnHelp kWaveFile = {
    "text_exec",
    {"ファイル", "file"},
    {"WAVE ファイルの名前", "name of the wave file"},
    {"開発モードではゲームフォルダのファイル、プレイ時は label のアーカイブの中の名前",
     "a loose file of the game folder in development mode, else an "
     "entry of the archive in label"}};

// Zero is the repeating case here, the opposite of what a column headed "loop" suggests, so the
// values text must keep spelling it out.
const TColumnHelp kLoop = {"command_mode",
                           {"繰り返し", "loop"},
                           {"繰り返して鳴らすか", "whether the wave repeats"},
                           {"0 = 繰り返す、ほか = 一度だけ", "0 loops, other values play once"}};

// The scale ends at 500 and counts hundredths of a decibel below it: c1 = 300 gives 500 − 300 =
// 200 hundredths, which is 2 dB down. Values above 500 are no louder than 500.
const TColumnHelp kVolume = {
    "c1",
    {"音量", "volume"},
    {"音の大きさ", "loudness"},
    {"500 以上で最大。500 より小さいと (500 − c1) × 0.01 dB 下がります（0 で −5 dB）",
     "500 or more is full volume; below it, (500 − c1) hundredths of a "
     "decibel down (0 is −5 dB)"}};

// Uses the same unit as kVolume but is centred on 0, so −600 means a balance of 6 dB towards the
// left and either end stands for 100 dB.
const TColumnHelp kPan = {"c2",
                          {"定位", "pan"},
                          {"左右の位置", "left–right balance"},
                          {"−10000（左）〜 0（中央）〜 10000（右）、0.01 dB 単位",
                           "−10000 (left) … 0 (centre) … 10000 (right), in hundredths of a "
                           "decibel"}};
} // namespace

// The eight entries follow the numbers 71 to 78, and the text of cmdStopWave refers to
// cmdReplayWave by its number, 77; renumbering the commands means changing that text as well. An
// empty column list, as for cmdStopCD, tells the writer that the command has no columns of its
// own.
std::vector<TCommandHelp> SoundCommandHelp() {
  return {
      {Code::cmdPlayCD,
       "cmdPlayCD",
       {"CD の曲 ID1 を繰り返し演奏します", "plays CD track ID1 and repeats it"},
       {{"ID1",
         {"曲", "track"},
         {"演奏する曲", "track played"},
         {"曲番号 NN（ゲームフォルダの CD/trackNN.ogg・.flac・.wav・.mp3）",
          "track number NN (CD/trackNN.ogg, .flac, .wav or .mp3 in the game folder)"}}}},
      {Code::cmdStopCD, "cmdStopCD", {"CD の演奏を止めます", "stops the CD"}, {}},
      {Code::cmdPlayWave,
       "cmdPlayWave",
       {"チャンネル ID1 で音 text_exec を鳴らします。鳴っているチャンネルには何もしません",
        "plays wave text_exec on channel ID1; a channel that is playing is left alone"},
       {kArchive, kLoop, Channel({"鳴らすチャンネル", "channel played on"}), kWaveFile, kVolume,
        kPan}},
      {Code::cmdStopFreeWave,
       "cmdStopFreeWave",
       {"チャンネル ID1 を止め、その音を解放します", "stops channel ID1 and frees its wave"},
       {Channel({"止めるチャンネル", "channel stopped"})}},
      {Code::cmdLoadWave,
       "cmdLoadWave",
       {"鳴っていないチャンネル ID1 に音 text_exec を読み込みます（鳴らしません）",
        "loads wave text_exec into idle channel ID1 without playing it"},
       {kArchive,
        Channel({"読み込むチャンネル（鳴っていれば何もしません）",
                 "channel loaded (nothing happens while it plays)"}),
        kWaveFile}},
      {Code::cmdFreeIdleWave,
       "cmdFreeIdleWave",
       {"鳴っていないチャンネル ID1 の音を解放します", "frees the wave of idle channel ID1"},
       {Channel({"解放するチャンネル（鳴っていれば何もしません）",
                 "channel freed (nothing happens while it plays)"})}},
      {Code::cmdReplayWave,
       "cmdReplayWave",
       {"鳴っていないチャンネル ID1 が持つ音を鳴らします", "plays the wave idle channel ID1 holds"},
       {kLoop,
        Channel({"鳴らすチャンネル（鳴っていれば何もしません）",
                 "channel played (nothing happens while it plays)"}),
        kVolume, kPan}},
      {Code::cmdStopWave,
       "cmdStopWave",
       {"チャンネル ID1 を止めます。音は残り、77 でまた鳴らせます",
        "stops channel ID1; its wave stays, for 77 to play again"},
       {Channel({"止めるチャンネル", "channel stopped"})}},
  };
}
