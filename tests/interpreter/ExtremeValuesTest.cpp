// Extreme numbers in any column of any command run with defined arithmetic: 32-bit geometry and
// levels wrap as the old program's did, the wave volume saturates, and a tick length of 0 or
// less never divides. Under UBSan without recovery (the sanitizer build the test command runs)
// the sweep aborts on any overflow; in every build each row goes on where its command says, or
// says why not.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <optional>

#include "GameFolder.h"
#include "SoundTestFiles.h"
#include "base/WrapInt.h"
#include "graphics/Bmp.h"
#include "interpreter/EfxSetup.h"
#include "interpreter/SoundCommands.h"
#include "sound/SoundSystem.h"
#include "text/GlyphRenderer.h"

namespace {
// Numeric columns the sweep overwrites one at a time. Each name goes straight into an UPDATE
// statement, so it has to be a column of the script table. The command column is left out because
// the test parameter picks the command.
const char* const kColumns[] = {"seq_no", "ExecTime", "TickCount", "Image_ID", "command_mode",
                                "ID1",    "c1",       "c2",        "c3",       "c4",
                                "c5",     "c6",       "c7",        "Effect",   "e_time",
                                "e_mode", "e_start",  "e_end",     "e_FileID"};
// The numbers as SQL literals; 1e300 stays a REAL in an integer column.
const char* const kValues[] = {"2147483647", "-2147483648", "-2147483647", "0", "-1", "1e300"};

constexpr int kTestRow = 100;
constexpr int kNextRow = 101; // a row that does nothing, right after the row under test
constexpr int kEnded = 0;     // no row ran after it: the run ended

// A working row of each command, so that the command gets past its early checks.
TRowSpec BaseRow(int64_t command) {
  TRowSpec row = {{"seq_no", kTestRow}, {"command", command}, {"ExecTime", 0}};
  const auto add = [&row](TRowSpec more) { row.insert(row.end(), more.begin(), more.end()); };
  const std::string picture = "a.bmp", wave = "w.wav";
  switch (command) {
  case 0:
    add({{"ID1", 1}});
    break;
  case 1:
    add({{"ID1", 3}, {"Image_ID", 30}, {"text_exec", picture}});
    break;
  case 11:
    add({{"ID1", 1}, {"Image_ID", 31}});
    break;
  case 12:
  case 13:
  case 14:
  case 19:
    add({{"ID1", 1},
         {"Image_ID", 10},
         {"command_mode", command == 19 ? 1 : 0},
         {"c1", 7},
         {"c2", 9},
         {"c3", 4},
         {"c4", 4},
         {"c7", command == 13 ? 1000 : 0}, // the move's time; the others draw onto the screen
         {"Effect", 2},
         {"e_time", 10},
         {"e_mode", 1},
         {"e_end", 255}});
    break;
  case 21:
    add({{"ID1", 2}, {"Image_ID", 21}, {"c3", 40}, {"c4", 200}, {"c5", 12}, {"c7", 4}});
    break;
  case 22:
  case 23:
    add({{"ID1", 1},
         {"text_exec", std::string("あいう")},
         {"c1", 1},
         {"c2", 1},
         {"c3", 1},
         {"c5", 12},
         {"c6", 10},
         {"c7", 1}});
    break;
  case 24:
  case 29:
    add({{"ID1", 1}, {"c1", 1}, {"c2", 1}, {"c5", 12}});
    break;
  case 71:
    add({{"ID1", 2}});
    break;
  case 73:
  case 74:
  case 75:
  case 76:
  case 77:
  case 78:
    add({{"ID1", 0}, {"text_exec", wave}, {"c1", 300}});
    break;
  case 82:
    add({{"c3", 1}});
    break;
  case 85:
  case 86:
    add({{"c1", 1}, {"c2", 0}, {"c7", 1}});
    break;
  case 87:
    add({{"ID1", 1}, {"Image_ID", 1}});
    break;
  case 91:
    add({{"ID1", 1}, {"text_exec", std::string("Script")}});
    break;
  default:
    break;
  }
  return row;
}

// A game on the test host with sound (silent), the real font and loose files.
class ExtremeGame {
public:
  ExtremeGame() {
    static const std::unique_ptr<TGlyphRenderer> glyphs = TGlyphRenderer::Create();
    TWImage picture(4, 4);
    picture.Fill(0x123456);
    WriteBmpFile(picture, (folder.Path() / "a.bmp").string());
    const TBytes wave = ToneWave({.Seconds = 0.05});
    std::ofstream(folder.Path() / "w.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wave.data()), std::streamsize(wave.size()));
    // The objects the commands act on: a picture on a placed layer, a text window, a wave.
    folder.AddScriptRow({{"seq_no", 1},
                         {"command", 1},
                         {"ID1", 1},
                         {"Image_ID", 10},
                         {"text_exec", std::string("a.bmp")}});
    folder.AddScriptRow(
        {{"seq_no", 2}, {"command", 12}, {"ID1", 1}, {"Image_ID", 10}, {"c3", 4}, {"c4", 4}});
    folder.AddScriptRow({{"seq_no", 3},
                         {"command", 21},
                         {"ID1", 1},
                         {"Image_ID", 20},
                         {"c3", 40},
                         {"c4", 200},
                         {"c5", 12},
                         {"c7", 2}});
    folder.AddScriptRow(
        {{"seq_no", 4}, {"command", 75}, {"ID1", 0}, {"text_exec", std::string("w.wav")}});
    std::filesystem::current_path(folder.Path());
    const std::string root = folder.Path().string() + "/";
    sound = std::make_unique<TSoundSystem>(
        root, [this](const std::string& m) { host.messages.push_back(m); });
    form = std::make_unique<TMainForm>(host, sound.get(), glyphs.get(),
                                       TMainForm::Options{root, true});
    form->FormCreate();
    data = std::make_unique<TDataModule1>(folder.DatabasePath());
    form->SetDataModule(data.get());
    form->TraceRow = [this](const TScriptRow& r) { ran.push_back({r.seq_no, r.command}); };
  }
  ~ExtremeGame() { form->FormClose(); }

  /// Replaces the row under test, which the row kNextRow follows.
  void SetTestRow(const TRowSpec& row) {
    data->Database().Exec("delete from Script where seq_no >= " + std::to_string(kTestRow) +
                          " or seq_no < 1");
    folder.AddScriptRow(row);
    folder.AddScriptRow({{"seq_no", kNextRow}, {"command", 84}});
  }
  void Exec(const std::string& sql) { data->Database().Exec(sql); }

  /// Runs from the first row for a bounded number of loop passes, clicking through waits.
  void Run(const std::string& d_time = "50") {
    ran.clear();
    host.messages.clear();
    form->RunPanel.edtDTime = d_time;
    form->table_name = "Script";
    form->ScriptRead();
    form->Win_img_default();
    form->SequenceStart(0);
    const int until = host.passes + 30;
    std::function<void()> stop = [&] {
      if (host.passes >= until)
        form->SequenceStop();
      else
        host.AtNextPump(stop);
    };
    host.AtNextPump(stop);
    for (int tick = 0; tick < 30 && host.timerEnabled; ++tick) {
      form->Timer1Timer();
      form->NextStep();
    }
    form->SequenceStop();
    host.pending.clear();
  }

  TImageID* Layer(int32_t id) {
    TImageID* layer = nullptr;
    return form->Scene.GetImageID(id, layer) ? layer : nullptr;
  }

  /// The row that ran right after the first run of `command` outside rows 1–4: its seq_no,
  /// kEnded when none did, or nullopt when that command never ran.
  std::optional<int32_t> RowAfter(int32_t command) const {
    for (size_t i = 0; i < ran.size(); ++i)
      if (ran[i].command == command && (ran[i].seq_no < 1 || ran[i].seq_no > 4))
        return i + 1 < ran.size() ? ran[i + 1].seq_no : kEnded;
    return std::nullopt;
  }

  struct TRan {
    int32_t seq_no, command;
  };
  TGameFolder folder;
  TTestHost host;
  std::unique_ptr<TSoundSystem> sound;
  std::unique_ptr<TMainForm> form;
  std::unique_ptr<TDataModule1> data;
  std::vector<TRan> ran; // every row the last Run executed, in order
};

// Where a run goes after the row under test when the row says nothing: the next row in seq_no
// order; a jump to row 1 (when it jumps) and a switch to Script from row 1 go on after row 1,
// and a switch beyond the table's last row ends the run.
std::vector<int32_t> QuietSuccessors(int command, int32_t nextInOrder) {
  switch (command) {
  case 82:
  case 85:
    return {nextInOrder, 2};
  case 91:
    return {2, kEnded};
  default:
    return {nextInOrder};
  }
}

class ExtremeValues : public ::testing::TestWithParam<int> {};
} // namespace

TEST_P(ExtremeValues, InEveryColumnRunClean) {
  ExtremeGame game;
  for (const char* column : kColumns)
    for (const char* value : kValues) {
      SCOPED_TRACE(std::string(column) + " = " + value);
      game.SetTestRow(BaseRow(GetParam()));
      game.Exec(std::string("update Script set ") + column + " = " + value +
                " where seq_no = " + std::to_string(kTestRow));
      game.Run();
      const std::string name = column;
      // A row whose time never comes within the run, or that lies past the stop line, waits.
      const bool neverDue = (name == "ExecTime" || name == "seq_no") && value == kValues[0];
      const std::optional<int32_t> after = game.RowAfter(GetParam());
      if (neverDue) {
        EXPECT_EQ(after, std::nullopt);
        EXPECT_EQ(game.host.messages, std::vector<std::string>{});
      } else if (game.host.messages.empty()) {
        // Moved above row 1, the row is followed by row 1.
        const int32_t next = name == "seq_no" ? 1 : kNextRow;
        ASSERT_NE(after, std::nullopt) << "the row neither ran nor said why";
        EXPECT_THAT(QuietSuccessors(GetParam(), next), ::testing::Contains(*after));
      }
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, ExtremeValues,
                         ::testing::Values(0, 1, 11, 12, 13, 14, 19, 21, 22, 23, 24, 29, 71, 72, 73,
                                           74, 75, 76, 77, 78, 80, 81, 82, 83, 85, 86, 87, 91, 200),
                         [](const auto& info) { return "Command" + std::to_string(info.param); });

TEST(ExtremeArithmetic, WrapsGeometryAndLevelsAndSaturatesTheVolume) {
  ExtremeGame game;
  TRowSpec place = BaseRow(12);
  for (auto& [name, value] : place) {
    if (name == "c1")
      value = int64_t{INT32_MAX};
    if (name == "c2")
      value = int64_t{INT32_MIN};
    if (name == "e_start")
      value = int64_t{INT32_MAX};
    if (name == "e_end")
      value = int64_t{INT32_MIN};
    if (name == "e_time")
      value = int64_t{1000};
  }
  game.SetTestRow(place);
  // Command 80 waits for a click. Row 4 therefore holds the script before the test row, and row
  // 101 holds it right after, so the layer can be examined before anything else changes it.
  game.Exec("update Script set command = 80 where seq_no = 4"); // stop right after the row
  game.Exec("insert into Script (seq_no, command) values (" + std::to_string(kTestRow + 1) +
            ", 80)");
  game.form->RunPanel.edtDTime = "50";
  game.form->table_name = "Script";
  game.form->ScriptRead();
  game.form->Win_img_default();
  game.form->SequenceStart(0);
  // Ticks until setup row 2 has made layer 10. NextStep then clicks past the wait in row 4, and
  // one more tick runs row 100.
  for (int i = 0; i < 5 && !game.Layer(10); ++i)
    game.form->Timer1Timer();
  game.form->NextStep();
  game.form->Timer1Timer();
  const TImageID* layer = game.Layer(10);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->top, -1024); // (2^31 − 1) × 1024 wrapped to 32 bits
  EXPECT_EQ(layer->left, 0);    // −2^31 × 1024

  // Levels: start and end wrap like the geometry, and so do the difference and the step.
  struct Fade {
    int32_t e_time, e_start, e_end, level, step, frames;
  };
  for (const Fade& f : {Fade{1000, INT32_MAX, INT32_MIN, -1024, 2, 1000},
                        Fade{1, 0, -2097152, 0, INT32_MAX, 1}, // q = −2^31, one less wraps
                        Fade{INT32_MIN, 0, 255, 0, 0, INT32_MIN}}) {
    // First case: the start wraps to -1024 and the end to 0, a difference of 1024. Over 1000
    // frames the whole quotient is 1, and the step is one further from zero, 2.
    EFX_Setup(game.form->Scene, 2, f.e_time, 1, f.e_start, f.e_end, 0, *game.Layer(10));
    EXPECT_EQ(layer->E_Now, f.level) << f.e_start;
    // The same layer is set up three times; a new fade takes the place of the last one instead of
    // joining it.
    ASSERT_EQ(layer->EfxList.size(), 1u);
    EXPECT_EQ(layer->EfxList[0]->dData1, f.step) << f.e_start << " " << f.e_end;
    EXPECT_EQ(layer->EfxList[0]->EndTime, f.frames) << f.e_time;
  }

  struct Volume {
    int32_t c1, volume;
  };
  // The volume is c1 − 500, capped at 0: 300 gives -200, while 900 would give 400 and becomes 0.
  // INT32_MIN + 500 is the lowest c1 that reaches INT32_MIN without saturating.
  for (const Volume& v : {Volume{300, -200}, Volume{900, 0}, Volume{INT32_MAX, 0},
                          Volume{INT32_MIN, INT32_MIN}, Volume{INT32_MIN + 500, INT32_MIN}})
    EXPECT_EQ(VolumeFromC1(v.c1), v.volume) << v.c1;
}

TEST(ExtremeArithmetic, ATickOfNoLengthMovesAtOnce) {
  for (const char* d_time : {"0", "-1", "-2147483648"}) {
    SCOPED_TRACE(d_time);
    ExtremeGame game;
    // To (7, 9) in 1000 ms; the row is due on any clock, which a negative tick runs backwards.
    TRowSpec move = BaseRow(13);
    for (auto& [name, value] : move) {
      if (name == "ExecTime")
        value = int64_t{INT32_MIN};
      // c7 is the end time on the clock, 1000 after the ExecTime set above.
      if (name == "c7")
        value = int64_t{INT32_MIN} + 1000;
    }
    game.SetTestRow(move);
    game.Run(d_time);
    const TImageID* layer = game.Layer(10);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->top, 7 * 1024);
    EXPECT_EQ(layer->left, 9 * 1024);
    // No movement is left pending: the layer has arrived instead of waiting for further ticks.
    EXPECT_TRUE(layer->VarList.empty());
  }
}
