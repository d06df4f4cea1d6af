// Restoring a page by replay: a scene of 2,000 rows with 200 click waits — a background, a text
// window typing a line of 30 glyphs two a frame before each wait, flags counted between — played
// to its last page, whose position is then restored again and again. The goal is at most 100 ms
// a restore, headless. Beside it, what the history holds for the scene's pages.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "BenchHost.h"
#include "app/MainForm.h"
#include "database/DataModule.h"
#include "graphics/Bmp.h"
#include "shell/PlayHistory.h"
#include "text/GlyphRenderer.h"

namespace {
namespace fs = std::filesystem;

constexpr int kPages = 200;
constexpr int kRowsPerPage = 10;

// Rows 1–3 set the scene up; page p fills rows 10 + 10p … 19 + 10p.
struct Folder {
  fs::path path;
  Folder() {
    std::string templ = (fs::temp_directory_path() / "quillet-bench-XXXXXX").string();
    path = mkdtemp(templ.data());
    TWImage background(640, 480);
    background.Fill(0x406080);
    WriteBmpFile(background, (path / "bg.bmp").string());
    auto db = TDatabase::CreateNew((path / "quillet.dat").string());
    db->Exec("INSERT INTO Script (seq_no, command, label) VALUES (1, 83, 'scene')");
    db->Exec("INSERT INTO Script (seq_no, command, ID1, Image_ID, text_exec) "
             "VALUES (2, 1, 1, 10, 'bg.bmp')");
    db->Exec("INSERT INTO Script (seq_no, command, Image_ID) VALUES (3, 14, 10)");
    db->Exec("INSERT INTO Script (seq_no, command, command_mode, ID1, Image_ID, c1, c2, c3, c4, "
             "c5, c6, c7) VALUES (4, 21, 0, 1, 80, 358, 44, 100, 552, 16, 0, 90)");
    const std::string pages = "WITH RECURSIVE p(v) AS (SELECT 0 UNION ALL SELECT v + 1 FROM p "
                              "WHERE v < " +
                              std::to_string(kPages - 1) + ") ";
    // A line of 30 glyphs, two a frame; the empty row that waits; the clear; flag rows between.
    db->Exec(pages +
             "INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5, c7) SELECT "
             "10 + 10 * v, 22, 1, 'ページ' || v || 'の台詞はここに書かれていて、読み手を待つ。',"
             " 1, 16, 2 FROM p");
    db->Exec(pages + "INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5) SELECT "
                     "11 + 10 * v, 22, 1, '', 0, 16 FROM p");
    db->Exec(pages + "INSERT INTO Script (seq_no, command, ID1) SELECT 12 + 10 * v, 29, 1 FROM p");
    for (int row = 3; row < kRowsPerPage; ++row)
      db->Exec(pages + "INSERT INTO Script (seq_no, command, command_mode, c1, c2) SELECT " +
               std::to_string(row + 10) + " + 10 * v, 86, 1, " + std::to_string(row) +
               ", 1 FROM p");
  }
  ~Folder() { fs::remove_all(path); }
};

// The scene played to its last page with a click at every wait, as a player would.
struct Played {
  Folder folder;
  TBenchHost host;
  std::unique_ptr<TGlyphRenderer> glyphs = TGlyphRenderer::Create();
  TMainForm form{host, nullptr, glyphs.get(), {folder.path.string() + "/", true}};
  std::unique_ptr<TDataModule1> data;
  std::unique_ptr<TPlayHistory> history;
  int pages = 0;

  Played() {
    fs::current_path(folder.path);
    form.FormCreate();
    data = std::make_unique<TDataModule1>((folder.path / "quillet.dat").string());
    form.SetDataModule(data.get());
    history = std::make_unique<TPlayHistory>(form);
    history->SetMaxPages(kPages);
    form.Win_img_default();
    form.SequenceStart(0);
    for (int tick = 0; tick < 1000000 && pages < kPages; ++tick) {
      form.Timer1Timer();
      if (form.key_wait && !form.move_ck && ++pages < kPages)
        form.NextStep();
    }
  }
};

void BM_RestoreLastPage(benchmark::State& state) {
  Played played;
  const std::optional<TPosition> last = played.history->Here();
  if (played.pages != kPages || !last) {
    state.SkipWithError("the scene did not reach its last page");
    return;
  }
  for (auto _ : state)
    if (played.history->Load(*last) != TRestoreResult::Restored) {
      state.SkipWithError("the restore did not reach the page");
      return;
    }
  state.counters["passes"] = last->Passes;
  state.counters["inputs"] = static_cast<double>(last->Inputs.size());
  state.counters["position_bytes"] = static_cast<double>(EncodePosition(*last).size());
}
BENCHMARK(BM_RestoreLastPage)->Unit(benchmark::kMillisecond)->Iterations(20);
} // namespace

BENCHMARK_MAIN();
