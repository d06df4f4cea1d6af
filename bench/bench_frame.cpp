// Composing one heavy frame through the layers and the kernels, against one memcpy of the frame:
// a 640 × 480 background, three 300 × 400 alpha-channel figures, a 600 × 150 colour-key text
// window and one afterimage layer (a full-screen blend of the frame on the screen, then its copy).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "Figure.h"
#include "Yardstick.h"
#include "scene/Scene.h"

namespace {

constexpr size_t kFrameBytes = 640 * 480 * 4;

TImageID* AddLayer(TScene& scene, int32_t id, int w, int h, int x, int y) {
  TWImage* image = nullptr;
  scene.CreateWImage(id, image);
  image->SetSize(w, h);
  TImageID* layer = nullptr;
  scene.CreateImageID(id, layer);
  layer->Bind(id, image);
  layer->left = x * 1024;
  layer->top = y * 1024;
  layer->width = w * 1024;
  layer->height = h * 1024;
  layer->Setvisible(true);
  return layer;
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

void BM_HeavyFrame(benchmark::State& state) {
  TScene scene;
  MakeHeavyScene(scene);
  yardstick::Paired(state, kFrameBytes, [&] {
    scene.ComposeLayers();
    benchmark::DoNotOptimize(scene.FinalEfxID->SrcImage->Bits());
  });
}
BENCHMARK(BM_HeavyFrame)->Iterations(31)->Unit(benchmark::kMillisecond);

// A plain text scene: the background and one colour-key text window.
void BM_TextFrame(benchmark::State& state) {
  TScene scene;
  scene.ResetObjects();
  std::mt19937 rng(8);
  Noise(*AddLayer(scene, 10, 640, 480, 0, 0)->SrcImage, rng);
  TImageID* text = AddLayer(scene, 40, 600, 150, 20, 320);
  text->Transparent = true;
  TextWindow(*text->SrcImage, rng);
  yardstick::Paired(state, kFrameBytes, [&] {
    scene.ComposeLayers();
    benchmark::DoNotOptimize(scene.FinalEfxID->SrcImage->Bits());
  });
}
BENCHMARK(BM_TextFrame)->Iterations(31)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
