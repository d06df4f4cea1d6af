// Loop-mode throughput: rows per second over a 100,000-row table of rows that do nothing,
// TickCount write-back included, beside a bare SQLite loop of prepared updates by rowid.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "BenchHost.h"
#include "app/Host.h"
#include "app/MainForm.h"
#include "database/DataModule.h"

namespace {
constexpr int kRows = 100000;

// A database of its own for one benchmark, deleted with its directory when the object goes. Both
// benchmarks declare it first, so it is destroyed last, after the objects that were given its
// path.
struct Folder {
  std::filesystem::path path;
  Folder() {
    std::string templ = (std::filesystem::temp_directory_path() / "quillet-bench-XXXXXX").string();
    path = mkdtemp(templ.data());
    auto db = TDatabase::CreateNew((path / "quillet.dat").string());
    // The recursion stops once v reaches kRows: 99,999 still passes the test and yields 100,000,
    // so this one statement inserts exactly kRows rows.
    db->Exec("WITH RECURSIVE n(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM n WHERE v < " +
             std::to_string(kRows) + ") INSERT INTO Script (seq_no, command) SELECT v, 84 FROM n");
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::string Database() const { return (path / "quillet.dat").string(); }
};

void BM_LoopMode(benchmark::State& state) {
  Folder folder;
  TBenchHost host;
  TMainForm form(host, nullptr, nullptr, {folder.path.string() + "/", true});
  form.FormCreate();
  TDataModule1 data(folder.Database());
  form.SetDataModule(&data);
  for (auto _ : state) {
    form.Win_img_default();
    data.adoMAIN.First();
    form.SequenceStart(2);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_LoopMode)->Unit(benchmark::kMillisecond);

void BM_BareSqliteUpdates(benchmark::State& state) {
  Folder folder;
  TDatabase db(folder.Database());
  for (auto _ : state) {
    // One transaction around all the updates; in autocommit mode SQLite would commit each of them
    // on its own, and the commits would dominate the time.
    db.Exec("BEGIN");
    sqlite3_stmt* stmt = db.Prepare("UPDATE Script SET TickCount = ? WHERE rowid = ?");
    for (int i = 1; i <= kRows; ++i) {
      sqlite3_bind_int64(stmt, 1, i & 7);
      sqlite3_bind_int64(stmt, 2, i);
      sqlite3_step(stmt);
      // A stepped statement must be reset before values are bound to it again.
      sqlite3_reset(stmt);
    }
    db.Exec("COMMIT");
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_BareSqliteUpdates)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
