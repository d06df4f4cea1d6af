// The script grid over a 100,000-row table: opening it (the recordset's snapshot and the view),
// scrolling from the top to the end page by page with every page painted, and editing a row
// near the end through the grid (undo step, Edit/Post by rowid, repaint).

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QApplication>
#include <QScrollBar>
#include <QTableView>

#include <filesystem>
#include <memory>

#include "database/DataModule.h"
#include "ui/workbench/GridPages.h"
#include "ui/workbench/ScriptGrid.h"
#include "ui/workbench/ScriptGridModel.h"

namespace {
constexpr int kRows = 100000;

std::string MakeTable() {
  static const std::string path = [] {
    std::string dir = (std::filesystem::temp_directory_path() / "quillet-bench-XXXXXX").string();
    if (!mkdtemp(dir.data()))
      std::abort();
    const std::string file = dir + "/quillet.dat";
    auto db = TDatabase::CreateNew(file);
    db->Exec("BEGIN");
    sqlite3_stmt* s = db->Prepare(
        "INSERT INTO Script (seq_no, ExecTime, TickCount, label, command, ID1, text_exec, "
        "text_view, c1, c2, c3, c4) VALUES (?, 1, -1, ?, 22, 18, ?, ?, 0, 0, 0, 0)");
    for (int i = 0; i < kRows; ++i) {
      const std::string text = "第" + std::to_string(i) + "行の文章、森の朝。";
      sqlite3_bind_int(s, 1, i * 10);
      sqlite3_bind_text(s, 2, i % 100 == 0 ? "label" : "", -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 3, text.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 4, text.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_step(s);
      sqlite3_reset(s);
    }
    db->Exec("COMMIT");
    return file;
  }();
  return path;
}

struct TOpenGrid {
  TOpenGrid() : data(MakeTable()), pages(data) {
    pages.resize(1000, 700);
    pages.show();
    QApplication::processEvents();
  }
  TDataModule1 data;
  TGridPages pages;
};

void BM_GridOpen(benchmark::State& state) {
  MakeTable();
  for (auto _ : state) {
    TOpenGrid grid;
    benchmark::DoNotOptimize(grid.pages.Main().Model().rowCount());
  }
}
BENCHMARK(BM_GridOpen)->Unit(benchmark::kMillisecond);

// The data module alone: every query that reads Script at start-up, without a view.
void BM_RecordsetOpen(benchmark::State& state) {
  const std::string file = MakeTable();
  for (auto _ : state) {
    TDataModule1 data(file);
    benchmark::DoNotOptimize(data.adoMAIN.RecordCount());
  }
}
BENCHMARK(BM_RecordsetOpen)->Unit(benchmark::kMillisecond);

void BM_GridScrollToEnd(benchmark::State& state) {
  TOpenGrid grid;
  QTableView& view = grid.pages.Main().View();
  QScrollBar* bar = view.verticalScrollBar();
  int pages = 0;
  for (auto _ : state) {
    bar->setValue(0);
    pages = 0;
    while (bar->value() < bar->maximum()) {
      bar->setValue(bar->value() + bar->pageStep());
      view.viewport()->repaint();
      ++pages;
    }
  }
  state.counters["pages"] = pages; // time per painted page = Time / pages
}
BENCHMARK(BM_GridScrollToEnd)->Unit(benchmark::kMillisecond);

void BM_GridEditRow(benchmark::State& state) {
  TOpenGrid grid;
  TScriptGridModel& model = grid.pages.Main().Model();
  QTableView& view = grid.pages.Main().View();
  view.scrollToBottom();
  const QModelIndex cell = model.index(kRows - 2, 10); // text_view near the end
  int n = 0;
  for (auto _ : state) {
    model.setData(cell, QStringLiteral("書き直し %1").arg(n++), Qt::EditRole);
    view.viewport()->repaint();
  }
}
BENCHMARK(BM_GridEditRow)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
