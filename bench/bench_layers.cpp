// Creating N layers the way the place command does (a picture, a layer bound to it, its caption,
// shown: both layer views move a node), for 10,000 and 100,000 layers in ascending, descending
// and shuffled ID order. Reports ms for all N and ns per layer; with O(N log N) creation the cost
// per layer grows only with log N from 10,000 to 100,000.
// Freeing them again one by one as the free command does (the picture goes, its layer is hidden),
// for 1,000, 10,000 and 100,000 pictures: each free is O(log N), so only the caches make the
// cost per free grow with N.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>
#include <vector>

#include "scene/Scene.h"

namespace {

std::vector<int32_t> Order(int n, int kind) {
  std::vector<int32_t> ids(static_cast<size_t>(n));
  std::iota(ids.begin(), ids.end(), 100);
  if (kind == 1)
    std::reverse(ids.begin(), ids.end());
  if (kind == 2)
    std::shuffle(ids.begin(), ids.end(), std::mt19937(5));
  return ids;
}

void CreateLayers(TScene& scene, const std::vector<int32_t>& ids) {
  for (int32_t id : ids) {
    TWImage* image = nullptr;
    scene.CreateWImage(id, image);
    image->SetSize(1, 1);
    image->SetFileName("bg" + std::to_string(id) + ".bmp");
    TImageID* layer = nullptr;
    scene.CreateImageID(id, layer);
    TWImage* bound = nullptr;
    scene.GetWImage(id, bound);
    layer->Bind(id, bound);
    layer->Settext(bound->FileName());
    layer->Setvisible(true);
    TImageID* found = nullptr;
    scene.GetImageID(id, found);
    benchmark::DoNotOptimize(found);
  }
}

void BM_CreateLayers(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::vector<int32_t> ids = Order(n, static_cast<int>(state.range(1)));
  std::vector<double> ms;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<TScene>();
    scene->ResetObjects();
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    CreateLayers(*scene, ids);
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
  std::sort(ms.begin(), ms.end());
  state.counters["ms_min"] = ms.front();
  state.counters["ms_med"] = ms[ms.size() / 2];
  state.counters["ns_per_layer_med"] = ms[ms.size() / 2] * 1e6 / n;
}

void BM_FreePictures(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::vector<int32_t> ids = Order(n, static_cast<int>(state.range(1)));
  std::vector<double> ns;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<TScene>();
    scene->ResetObjects();
    CreateLayers(*scene, ids);
    for (const auto& layer : scene->ImageIDList) // settled, as after the frames that showed them
      benchmark::DoNotOptimize(layer.get());
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    for (int32_t id : ids)
      benchmark::DoNotOptimize(scene->FreeWImage(id));
    ns.push_back(
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() /
        n);
    state.PauseTiming();
    if (!scene->ImageFileList.empty())
      state.SkipWithError("pictures left after freeing every one");
    scene.reset();
    state.ResumeTiming();
  }
  std::sort(ns.begin(), ns.end());
  state.counters["ns_per_free_min"] = ns.front();
  state.counters["ns_per_free_med"] = ns[ns.size() / 2];
}

} // namespace

BENCHMARK(BM_FreePictures)
    ->ArgNames({"pictures", "order"})
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1, 2}})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateLayers)
    ->ArgNames({"layers", "order"}) // order 0 ascending, 1 descending, 2 shuffled
    ->ArgsProduct({{10000, 100000}, {0, 1, 2}})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
