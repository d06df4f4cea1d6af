// The compact script: µs per row of a loop-mode run over 10,000 and 100,000 rows with a jump
// every 100 rows; start to first frame and peak memory of a headless run of the 100,000-row
// folder (each run a child process of its own); and typing a text of many lines, whose cost per
// line must not grow with the text's length.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "BenchHost.h"
#include "Yardstick.h"
#include "app/Host.h"
#include "app/MainForm.h"
#include "app/Program.h"
#include "database/DataModule.h"
#include "interpreter/TextCommands.h"
#include "scene/Scene.h"
#include "text/GlyphRenderer.h"

namespace {
namespace fs = std::filesystem;

// A game folder whose script has `rows` rows: text rows, flag rows and labels, and every 100th
// row a jump over the label that follows it.
struct Folder {
  fs::path path;
  explicit Folder(int rows) {
    std::string templ = (fs::temp_directory_path() / "quillet-bench-XXXXXX").string();
    path = mkdtemp(templ.data());
    auto db = TDatabase::CreateNew((path / "quillet.dat").string());
    db->Exec("WITH RECURSIVE n(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM n WHERE v < " +
             std::to_string(rows) +
             ") INSERT INTO Script (seq_no, ExecTime, command, c1, c2, c3, label, text_exec, "
             "text_view) SELECT v, 0, CASE WHEN v % 100 = 0 THEN 82 WHEN v % 4 = 1 THEN 83 "
             "WHEN v % 4 = 2 THEN 86 ELSE 84 END, 1, v, v + 1, 'L' || v, "
             "'行 ' || v || ' の台詞はここに書かれています。', '行 ' || v FROM n");
  }
  ~Folder() { fs::remove_all(path); }
  std::string Database() const { return (path / "quillet.dat").string(); }
};

void BM_LoopRowsWithJumps(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  Folder folder(rows);
  TBenchHost host;
  TMainForm form(host, nullptr, nullptr, {folder.path.string() + "/", true});
  form.FormCreate();
  TDataModule1 data(folder.Database());
  form.SetDataModule(&data);
  const int executed = rows - rows / 100; // each jump lands on a row and skips it
  for (auto _ : state) {
    form.Win_img_default();
    data.adoMAIN.First();
    form.SequenceStart(2);
  }
  state.SetItemsProcessed(state.iterations() * executed);
  state.counters["us_per_row"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * executed,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_LoopRowsWithJumps)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Plays a folder as quillet-render does, in a child process of its own: the time from the start
// to the first presented frame, the time to the end of the script, and the peak resident set.
struct TStartFigures {
  double firstFrame = -1, wholeScript = -1, peakMiB = -1;
};

class TTimingHost : public TBenchHost {
public:
  std::chrono::steady_clock::time_point first{};
  bool presented = false;
  bool timerOn = false;
  void Present(const TWImage&) override {
    if (!presented)
      first = std::chrono::steady_clock::now();
    presented = true;
  }
  void SetTimer(bool enabled, int) override { timerOn = enabled; }
};

TStartFigures PlayInChild(const fs::path& root) {
  int fds[2];
  if (pipe(fds) != 0)
    return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const auto start = std::chrono::steady_clock::now();
    double figures[2] = {-1, -1};
    {
      TTimingHost host;
      TProgram program(host, {root.string(), false, true, 0});
      for (int ticks = 0; host.timerOn && ticks < 1000000; ++ticks)
        program.MainForm().Timer1Timer();
      figures[0] = std::chrono::duration<double>(host.first - start).count();
      figures[1] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    (void)!write(fds[1], figures, sizeof figures);
    _exit(0);
  }
  close(fds[1]);
  double figures[2] = {-1, -1};
  const bool read_ = read(fds[0], figures, sizeof figures) == sizeof figures;
  close(fds[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (!read_ || !WIFEXITED(status))
    return {};
  return {figures[0], figures[1], usage.ru_maxrss / 1024.0};
}

// Start to the first presented frame, headless, on a script of range(0) rows.
void BM_StartToFirstFrame(benchmark::State& state) {
  Folder folder(static_cast<int>(state.range(0)));
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  double peak = 0, whole = 0;
  for (auto _ : state) {
    const TStartFigures f = PlayInChild(folder.path);
    if (f.firstFrame < 0) {
      state.SkipWithError("the child run failed");
      return;
    }
    state.SetIterationTime(f.firstFrame);
    peak = std::max(peak, f.peakMiB);
    whole = std::max(whole, f.wholeScript);
  }
  state.counters["peak_MiB"] = peak;
  state.counters["whole_script_s"] = whole;
}
BENCHMARK(BM_StartToFirstFrame)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Start to the first frame of a 1,000-row and a 100,000-row script, run alternately, so a slow
// moment of the machine lands on both: the long script's time as a multiple of the short one's
// (min and median of the per-pair ratios), and the long one's peak memory.
void BM_StartLongVersusShort(benchmark::State& state) {
  const Folder shortScript(1000), longScript(100000);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::vector<double> shortMs, longMs, ratios;
  double peak = 0;
  bool longFirst = false;
  for (auto _ : state) {
    TStartFigures s, l;
    if (longFirst) {
      l = PlayInChild(longScript.path);
      s = PlayInChild(shortScript.path);
    } else {
      s = PlayInChild(shortScript.path);
      l = PlayInChild(longScript.path);
    }
    longFirst = !longFirst;
    if (s.firstFrame <= 0 || l.firstFrame <= 0) {
      state.SkipWithError("a child run failed");
      return;
    }
    shortMs.push_back(s.firstFrame * 1000);
    longMs.push_back(l.firstFrame * 1000);
    ratios.push_back(l.firstFrame / s.firstFrame);
    peak = std::max(peak, l.peakMiB);
  }
  const yardstick::TStats ss = yardstick::Stats(shortMs), ls = yardstick::Stats(longMs),
                          rs = yardstick::Stats(ratios);
  state.counters["short_ms_min"] = ss.min;
  state.counters["short_ms_med"] = ss.median;
  state.counters["long_ms_min"] = ls.min;
  state.counters["long_ms_med"] = ls.median;
  state.counters["x_short_min"] = rs.min;
  state.counters["x_short_med"] = rs.median;
  state.counters["long_peak_MiB"] = peak;
}
BENCHMARK(BM_StartLongVersusShort)->Iterations(9)->Unit(benchmark::kMillisecond);

// A text row of range(0) lines typed into a four-line window, frame by frame, scrolls included.
void BM_TypeManyLines(benchmark::State& state) {
  static const std::unique_ptr<TGlyphRenderer> renderer = TGlyphRenderer::Create();
  const int lines = static_cast<int>(state.range(0));
  std::string text;
  for (int i = 0; i < lines; ++i)
    text += "あいう\r\n";
  const TReport report = [](const std::string&) {};
  for (auto _ : state) {
    state.PauseTiming();
    TScene scene;
    scene.ResetObjects();
    scene.Glyphs = renderer.get();
    scene.bSeq_NoWait = true;
    TScriptRow open;
    open.command = 21;
    open.ID1 = 1;
    open.w_id = 20;
    open.c3 = 64;  // height: four lines of 16 pixels
    open.c4 = 160; // width
    open.c5 = 12;
    open.c7 = 5;
    cmdCreateTextWindow(scene, open, report);
    TScriptRow show;
    show.command = 22;
    show.ID1 = 1;
    show.text_file = text;
    show.c2 = 1;
    show.c5 = 12;
    show.c7 = 50; // glyphs per frame
    cmdShowText(scene, show, report);
    TImageID* layer = nullptr;
    TTextID* window = nullptr;
    scene.GetImageID(20, layer);
    scene.GetTextID(1, window);
    state.ResumeTiming();
    while (window->OutText && layer->TextOut)
      layer->TextOut_Draw();
  }
  state.counters["us_per_line"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * lines,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_TypeManyLines)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
