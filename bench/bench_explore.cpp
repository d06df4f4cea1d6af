// The story explorer on the demo: every route with every core, beside one route alone (the
// first branch of every choice, as long as the demo's longest). The goal: every route in under
// twice the time of one route for each route a core plays.

#include <benchmark/benchmark.h>

#include <thread>

#include "authoring/StoryExplorer.h"

namespace {
TExploreOptions DemoOptions(int jobs, int maxRoutes) {
  TExploreOptions options;
  options.root = QUILLET_DEMO_DIR;
  options.jobs = jobs;
  options.maxRoutes = maxRoutes;
  return options;
}

void BM_ExploreOneRoute(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(ExploreStory(DemoOptions(1, 1)).segments.size());
}
BENCHMARK(BM_ExploreOneRoute)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExploreEveryRoute(benchmark::State& state) {
  size_t segments = 0;
  for (auto _ : state)
    segments = ExploreStory(DemoOptions(0, 10000)).segments.size();
  state.counters["segments"] = static_cast<double>(segments);
  state.counters["cores"] = std::thread::hardware_concurrency();
}
BENCHMARK(BM_ExploreEveryRoute)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

BENCHMARK_MAIN();
