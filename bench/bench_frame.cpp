// Composing one heavy frame through the layers and the kernels, against one memcpy of the frame:
// a 640 × 480 background, three 300 × 400 alpha-channel figures, a 600 × 150 colour-key text
// window and one afterimage layer (a full-screen blend of the frame on the screen, then its copy).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <random>
#include <vector>

#include "scene/Scene.h"

namespace {

constexpr size_t kFrameBytes = 640 * 480 * 4;

TImageID* AddLayer(TScene& scene, int32_t id, int w, int h, int x, int y) {
  TWImage* image = nullptr;
  scene.CreateWImage(id, image);
  image->SetSize(w, h);
  TImageID* layer = nullptr;
  scene.CreateImageID(id, layer);
  layer->File_id = id;
  layer->SrcImage = image;
  layer->left = x * 1024;
  layer->top = y * 1024;
  layer->width = w * 1024;
  layer->height = h * 1024;
  layer->Setvisible(true);
  return layer;
}

void Noise(TWImage& image, std::mt19937& rng) {
  for (int y = 0; y < image.Height(); ++y) {
    uint8_t* row = image.ScanLine(y);
    for (int i = 0; i < image.Width() * 4; ++i)
      row[i] = static_cast<uint8_t>(rng());
  }
}

// A figure: opaque inside an ellipse, clear outside, a soft edge between, like a cut-out sprite.
void Figure(TWImage& image, std::mt19937& rng) {
  Noise(image, rng);
  const double cx = image.Width() / 2.0, cy = image.Height() / 2.0;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) {
      const double dx = (x - cx) / cx, dy = (y - cy) / cy;
      const double r = dx * dx + dy * dy;
      const int t = r < 0.8 ? 0 : r > 1.0 ? 255 : static_cast<int>((r - 0.8) / 0.2 * 255);
      image.ScanLine(y)[x * 4 + 3] = static_cast<uint8_t>(t);
    }
}

// A text window: the key grey with strokes of glyph colour over about a fifth of it.
void TextWindow(TWImage& image, std::mt19937& rng) {
  image.Fill(KeyColor);
  for (int y = 10; y < image.Height() - 10; ++y)
    for (int x = 10; x < image.Width() - 10; ++x)
      if (rng() % 5 == 0)
        image.SetPixel(x, y, 0xF0F0F0);
}

void MakeHeavyScene(TScene& scene) {
  scene.ResetObjects();
  std::mt19937 rng(7);
  Noise(*AddLayer(scene, 10, 640, 480, 0, 0)->SrcImage, rng);
  for (int i = 0; i < 3; ++i) {
    TImageID* figure = AddLayer(scene, 20 + i, 300, 400, 20 + i * 160, 40);
    figure->win_mode = 2;
    Figure(*figure->SrcImage, rng);
  }
  TImageID* afterimage = AddLayer(scene, 30, 160, 120, 240, 180);
  afterimage->EFX = 20;
  Noise(*afterimage->SrcImage, rng);
  TImageID* text = AddLayer(scene, 40, 600, 150, 20, 320);
  text->Transparent = true;
  TextWindow(*text->SrcImage, rng);
  Noise(*scene.PastEfxID->SrcImage, rng);
}

// Median time of one frame-sized memcpy, in microseconds, measured where the frame is measured.
double MemcpyMicros() {
  std::vector<uint8_t> from(kFrameBytes, 1), to(kFrameBytes);
  std::vector<double> runs;
  for (int i = 0; i < 301; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    std::memcpy(to.data(), from.data(), kFrameBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
    runs.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  std::nth_element(runs.begin(), runs.begin() + runs.size() / 2, runs.end());
  return runs[runs.size() / 2];
}

void BM_FrameMemcpy(benchmark::State& state) {
  std::vector<uint8_t> from(kFrameBytes, 1), to(kFrameBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kFrameBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFrameBytes));
}
BENCHMARK(BM_FrameMemcpy)->Unit(benchmark::kMicrosecond);

void BM_HeavyFrame(benchmark::State& state) {
  TScene scene;
  MakeHeavyScene(scene);
  const double memcpyUs = MemcpyMicros();
  int64_t frames = 0;
  const auto t0 = std::chrono::steady_clock::now();
  for (auto _ : state) {
    scene.ComposeLayers();
    benchmark::DoNotOptimize(scene.FinalEfxID->SrcImage->Bits());
    ++frames;
  }
  const double frameUs =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() /
      static_cast<double>(std::max<int64_t>(frames, 1));
  state.counters["frame_us"] = frameUs;
  state.counters["memcpy_us"] = memcpyUs;
  state.counters["x_memcpy"] = frameUs / memcpyUs;
}
BENCHMARK(BM_HeavyFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
