// The window's present path against a memcpy of the frame, timed interleaved: converting a frame
// for Qt, presenting frames that changed everywhere, presenting a frame where one glyph cell
// changed, presenting an unchanged frame, and the full-screen scale of the 640 × 480 picture to
// 1440 × 1080 (1920 × 1080 with the aspect kept), smooth and nearest, whole and for one glyph cell.
// Run on one core: taskset -c 2 bench_present
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstring>
#include <random>

#include "Figure.h"
#include "Yardstick.h"
#include "graphics/Scale.h"
#include "ui/FrameCopy.h"

namespace {

constexpr int W = 640, H = 480;
constexpr size_t FrameBytes = size_t{W} * H * 4;

TWImage NoiseFrame(unsigned seed) {
  std::mt19937 rng(seed);
  TWImage frame(W, H);
  Noise(frame, rng);
  return frame;
}

TPixels32 View(QImage& image) {
  return {image.bits(), image.width(), image.height(), static_cast<int>(image.bytesPerLine())};
}

// Converting one frame whole, as the copy of a changed frame does.
void BM_ConvertFrame(benchmark::State& state) {
  const TWImage a = NoiseFrame(1);
  QImage shown(W, H, QImage::Format_RGB32);
  yardstick::Paired(state, FrameBytes,
                    [&] { benchmark::DoNotOptimize(CopyToImage(a, shown, 0, 0)); });
}

// Every pixel of each new frame differs (two frames in turn): compared, then converted whole.
void BM_ConvertWholeFrame(benchmark::State& state) {
  const TWImage a = NoiseFrame(1), b = NoiseFrame(2);
  QImage shown(W, H, QImage::Format_RGB32);
  bool flip = false;
  yardstick::Paired(state, FrameBytes, [&] {
    benchmark::DoNotOptimize(CopyChanged(flip ? a : b, shown));
    flip = !flip;
  });
}

// One 24 × 24 glyph cell differs between the frames.
void BM_PresentGlyphCell(benchmark::State& state) {
  TWImage a = NoiseFrame(1), b = a;
  for (int y = 300; y < 324; ++y)
    for (int x = 200; x < 224; ++x)
      b.SetPixel(x, y, 0xF0F0F0);
  QImage shown = ToQImage(a);
  bool flip = false;
  yardstick::Paired(state, FrameBytes, [&] {
    const QRect r = CopyChanged(flip ? a : b, shown);
    if (r != QRect(200, 300, 24, 24))
      state.SkipWithError("the changed rectangle is not the glyph's cell");
    flip = !flip;
  });
}

void BM_PresentUnchanged(benchmark::State& state) {
  const TWImage a = NoiseFrame(1);
  QImage shown = ToQImage(a);
  yardstick::Paired(state, FrameBytes, [&] {
    if (!CopyChanged(a, shown).isEmpty())
      state.SkipWithError("an unchanged frame reported a change");
  });
}

// The Qt path this replaces: QImage's own smooth scaling of the whole picture.
void BM_QtSmoothScale(benchmark::State& state) {
  QImage shown = ToQImage(NoiseFrame(1));
  yardstick::Paired(state, FrameBytes, [&] {
    benchmark::DoNotOptimize(
        shown.scaled(1440, 1080, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).bits());
  });
}

void BM_Scale(benchmark::State& state) {
  const bool smooth = state.range(0) != 0, cell = state.range(1) != 0;
  QImage shown = ToQImage(NoiseFrame(1));
  QImage scaled(1440, 1080, QImage::Format_RGB32);
  const TPixels32 in = View(shown), out = View(scaled);
  const TSpanRect area =
      cell ? ScaledArea(in, out, {200, 300, 224, 324}) : TSpanRect{0, 0, 1440, 1080};
  yardstick::Paired(state, FrameBytes, [&] { ScalePixels(in, out, area, smooth); });
}

} // namespace

BENCHMARK(BM_ConvertFrame)->Iterations(31);
BENCHMARK(BM_ConvertWholeFrame)->Iterations(31);
BENCHMARK(BM_PresentGlyphCell)->Iterations(31);
BENCHMARK(BM_PresentUnchanged)->Iterations(31);
BENCHMARK(BM_QtSmoothScale)->Iterations(31);
BENCHMARK(BM_Scale)
    ->ArgNames({"smooth", "cell"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Iterations(31);
BENCHMARK_MAIN();
