// The blend kernels, the block copy and one whirl tick on a 640 × 480 frame, each in Mpixel/s and
// as a multiple of a memcpy of the same frame (x_copy), beside pixman's nearest operations:
// OVER with a solid mask for the constant-alpha blends, ADD with a solid mask for the additive
// ones, OVER of a premultiplied picture for the alpha-channel ones and SRC for the straight copy.
// The frame's random fourth bytes are uniform alpha; the sprite benchmarks draw the heavy frame's
// figure (runs of clear and opaque pixels). Every ratio is to a memcpy timed interleaved with it.
// Run on one core: taskset -c 2 bench_kernels
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <random>
#include <vector>

#include "Figure.h"
#include "Yardstick.h"
#include "graphics/Kernels.h"
#include "graphics/WImage.h"
#include "graphics/Whirl.h"

namespace {

constexpr int W = 640, H = 480;
constexpr double FramePixels = double{W} * H;
constexpr size_t FrameBytes = size_t{W} * H * 4;

TWImage RandomFrame(unsigned seed, bool keyPixels) {
  std::mt19937 rng(seed);
  TWImage image(W, H);
  for (size_t i = 0; i < FrameBytes; ++i)
    image.Bits()[i] = static_cast<uint8_t>(rng());
  if (keyPixels) // a quarter of the pixels in the key colour of the bottom-left one
    for (int i = 0; i < W * H; i += 4)
      std::memcpy(image.Bits() + 4 * i, image.ScanLine(H - 1), 3);
  return image;
}

// Runs body against a memcpy of the frame, interleaved (see Yardstick.h), with Mpixel/s.
template <class Body> void Measure(benchmark::State& state, Body&& body) {
  yardstick::Paired(state, FrameBytes, body);
  state.counters["Mpix_per_s"] = FramePixels / state.counters["us_med"];
}

struct TFrames {
  TWImage src = RandomFrame(2, true);
  TWImage dst = RandomFrame(3, false);
  TWImage mask = RandomFrame(4, false);
  TFrames() { mask.SetPixelFormat(TPixelFormat::pf8bit); }
};

void BM_FrameCopy(benchmark::State& state) {
  TFrames f;
  Measure(state, [&] { std::memcpy(f.dst.Bits(), f.src.Bits(), FrameBytes); });
}

void RunKernelBench(benchmark::State& state, KernelId id, KernelPath path) {
  TFrames f;
  // The alpha comes from the run's arguments, so no loop can be specialised for it.
  const auto alpha = static_cast<uint32_t>(state.range(0));
  Measure(state, [&] { RunKernel(path, id, f.src, alpha, 0, 0, W, H, 0, 0, f.dst, &f.mask); });
}

void BM_Kernel(benchmark::State& state, KernelId id) {
  RunKernelBench(state, id, BestKernelPath());
}
void BM_Sse2(benchmark::State& state, KernelId id) { RunKernelBench(state, id, KernelPath::Sse2); }
void BM_Avx2(benchmark::State& state, KernelId id) { RunKernelBench(state, id, KernelPath::Avx2); }
void BM_Scalar(benchmark::State& state, KernelId id) {
  RunKernelBench(state, id, KernelPath::Scalar);
}

void BM_BlockCopy(benchmark::State& state) {
  TFrames f;
  Measure(state, [&] { f.src.BlockCopy(0, 0, W, H, 0, 0, f.dst); });
}

void BM_WhirlTick(benchmark::State& state) {
  TWhirl whirl;
  whirl.Whirl_Deafault();
  TWImage frame = RandomFrame(5, false);
  Measure(state, [&] {
    // One tick of the transition: remap into a new picture, copy it back, release it.
    const auto twisted = whirl.WhirlBitmap(frame);
    std::memcpy(frame.Bits(), twisted->Bits(), FrameBytes);
  });
}

// ---- pixman --------------------------------------------------------------------------------

pixman_image_t* Wrap(TWImage& image, pixman_format_code_t format) {
  return pixman_image_create_bits(format, W, H, reinterpret_cast<uint32_t*>(image.Bits()),
                                  image.Stride());
}

// The straight-alpha source made premultiplied, so that OVER does what an alpha channel asks.
TWImage Premultiplied(const TWImage& image) {
  TWImage out = image;
  for (int i = 0; i < W * H; ++i) {
    uint8_t* p = out.Bits() + 4 * i;
    for (int c = 0; c < 3; ++c)
      p[c] = static_cast<uint8_t>(p[c] * p[3] / 255);
  }
  return out;
}

void BM_Pixman(benchmark::State& state, pixman_op_t op, bool solidMask, bool alphaSource) {
  TFrames f;
  TWImage src = alphaSource ? Premultiplied(f.src) : f.src;
  pixman_image_t* s = Wrap(src, alphaSource ? PIXMAN_a8r8g8b8 : PIXMAN_x8r8g8b8);
  const bool alphaDst = alphaSource || op == PIXMAN_OP_ADD;
  pixman_image_t* d = Wrap(f.dst, alphaDst ? PIXMAN_a8r8g8b8 : PIXMAN_x8r8g8b8);
  const pixman_color_t level = {0, 0, 0, static_cast<uint16_t>(200 * 257)};
  pixman_image_t* m = solidMask ? pixman_image_create_solid_fill(&level) : nullptr;
  Measure(state, [&] { pixman_image_composite32(op, s, m, d, 0, 0, 0, 0, 0, 0, W, H); });
  if (m)
    pixman_image_unref(m);
  pixman_image_unref(s);
  pixman_image_unref(d);
}

// ---- the figure sprite ------------------------------------------------------------------------
// The heavy frame's 300 × 400 figure drawn onto a background, against a memcpy of the sprite's
// bytes, a copy of its rows one by one into the same place, and pixman's OVER of the same sprite
// premultiplied (alpha = 255 − transparency). The sprite has its runs, as after loading, unless
// the case says "noruns".

constexpr int SW = 300, SH = 400;
constexpr size_t SpriteBytes = size_t{SW} * SH * 4;

struct TSprite {
  TWImage sprite{SW, SH};
  TWImage dst = RandomFrame(3, false);
  explicit TSprite(bool runs = true) {
    std::mt19937 rng(7);
    Figure(sprite, rng);
    if (runs)
      sprite.FindAlphaRuns();
  }
};

void BM_Sprite(benchmark::State& state, KernelId id, KernelPath path, bool runs) {
  TSprite f(runs);
  const auto alpha = static_cast<uint32_t>(state.range(0));
  yardstick::Paired(state, SpriteBytes,
                    [&] { RunKernel(path, id, f.sprite, alpha, 0, 0, SW, SH, 170, 40, f.dst); });
}

// AlphaCh on the sprite against a copy of its rows into the same place: faster_than_rowcopy is
// the copy's time over the kernel's.
void BM_SpriteVsRowCopy(benchmark::State& state, bool runs) {
  TSprite f(runs);
  TWImage copied = f.dst;
  yardstick::Versus(
      state, "rowcopy",
      [&] {
        RunKernel(BestKernelPath(), KernelId::AlphaCh, f.sprite, 0, 0, 0, SW, SH, 170, 40, f.dst);
      },
      [&] {
        for (int y = 0; y < SH; ++y)
          std::memcpy(copied.ScanLine(40 + y) + 4 * 170, f.sprite.ScanLine(y), 4 * SW);
      });
}

// The sprite premultiplied for pixman, with alpha = 255 − transparency.
TWImage PremultipliedSprite(const TWImage& sprite) {
  TWImage pre = sprite;
  for (int i = 0; i < SW * SH; ++i) {
    uint8_t* p = pre.Bits() + 4 * i;
    const int alpha = 255 - p[3];
    for (int c = 0; c < 3; ++c)
      p[c] = static_cast<uint8_t>(p[c] * alpha / 255);
    p[3] = static_cast<uint8_t>(alpha);
  }
  return pre;
}

// Our kernel and pixman's OVER of the same sprite, timed interleaved; AlphaChAlpha's constant
// alpha is pixman's solid mask.
void BM_SpriteVsPixman(benchmark::State& state, KernelId id) {
  TSprite f;
  TWImage pre = PremultipliedSprite(f.sprite);
  TWImage theirs = f.dst;
  pixman_image_t* s = pixman_image_create_bits(
      PIXMAN_a8r8g8b8, SW, SH, reinterpret_cast<uint32_t*>(pre.Bits()), pre.Stride());
  pixman_image_t* d = Wrap(theirs, PIXMAN_x8r8g8b8);
  const auto alpha = static_cast<uint32_t>(state.range(0));
  const pixman_color_t level = {0, 0, 0, static_cast<uint16_t>(std::min(alpha, 255u) * 257)};
  pixman_image_t* m =
      id == KernelId::AlphaChAlpha ? pixman_image_create_solid_fill(&level) : nullptr;
  yardstick::Versus(
      state, "pixman",
      [&] { RunKernel(BestKernelPath(), id, f.sprite, alpha, 0, 0, SW, SH, 170, 40, f.dst); },
      [&] { pixman_image_composite32(PIXMAN_OP_OVER, s, m, d, 0, 0, 0, 0, 170, 40, SW, SH); });
  if (m)
    pixman_image_unref(m);
  pixman_image_unref(s);
  pixman_image_unref(d);
}

} // namespace

BENCHMARK(BM_FrameCopy)->Iterations(31);
BENCHMARK_CAPTURE(BM_Kernel, ScrollAlphaMMX, KernelId::ScrollAlpha)->Arg(200)->Iterations(31);
BENCHMARK_CAPTURE(BM_Kernel, ScrollAddMMX, KernelId::ScrollAdd)->Arg(200)->Iterations(31);
BENCHMARK_CAPTURE(BM_Kernel, ScrollSubMMX, KernelId::ScrollSub)->Arg(200)->Iterations(31);
BENCHMARK_CAPTURE(BM_Kernel, ScrollDark, KernelId::ScrollDark)->Arg(200)->Iterations(31);
BENCHMARK_CAPTURE(BM_Kernel, ScrollTransMMX, KernelId::ScrollTrans)->Arg(100)->Iterations(31);
BENCHMARK_CAPTURE(BM_Kernel, ColorKeyDraw, KernelId::ColorKeyDraw)->Arg(0)->Iterations(31);
BENCHMARK_CAPTURE(BM_Kernel, ColorKeyAlphaMMX, KernelId::ColorKeyAlpha)->Arg(200)->Iterations(31);
BENCHMARK_CAPTURE(BM_Kernel, ColorKeyAddMMX, KernelId::ColorKeyAdd)->Arg(200)->Iterations(31);
BENCHMARK_CAPTURE(BM_Kernel, ColorKeySubMMX, KernelId::ColorKeySub)->Arg(200)->Iterations(31);
BENCHMARK_CAPTURE(BM_Kernel, ColorKeyDark, KernelId::ColorKeyDark)->Arg(200)->Iterations(31);
BENCHMARK_CAPTURE(BM_Kernel, AlphaChMMX, KernelId::AlphaCh)->Arg(0)->Iterations(31);
BENCHMARK_CAPTURE(BM_Kernel, AlphaChAlphaMMX, KernelId::AlphaChAlpha)->Arg(200)->Iterations(31);
BENCHMARK(BM_BlockCopy)->Iterations(31);
BENCHMARK(BM_WhirlTick)->Iterations(31);
BENCHMARK_CAPTURE(BM_Avx2, ScrollAlphaMMX, KernelId::ScrollAlpha)->Arg(200)->Iterations(31);
BENCHMARK_CAPTURE(BM_Avx2, ScrollTransMMX, KernelId::ScrollTrans)->Arg(100)->Iterations(31);
BENCHMARK_CAPTURE(BM_Avx2, AlphaChMMX, KernelId::AlphaCh)->Arg(0)->Iterations(31);
BENCHMARK_CAPTURE(BM_Sse2, ScrollAlphaMMX, KernelId::ScrollAlpha)->Arg(200)->Iterations(31);
BENCHMARK_CAPTURE(BM_Sse2, AlphaChMMX, KernelId::AlphaCh)->Arg(0)->Iterations(31);
BENCHMARK_CAPTURE(BM_Scalar, ScrollAlphaMMX, KernelId::ScrollAlpha)->Arg(200)->Iterations(31);
BENCHMARK_CAPTURE(BM_Scalar, AlphaChMMX, KernelId::AlphaCh)->Arg(0)->Iterations(31);
BENCHMARK_CAPTURE(BM_Pixman, OVER_solid_mask, PIXMAN_OP_OVER, true, false)->Iterations(31);
BENCHMARK_CAPTURE(BM_Pixman, ADD_solid_mask, PIXMAN_OP_ADD, true, false)->Iterations(31);
BENCHMARK_CAPTURE(BM_Pixman, OVER_premultiplied, PIXMAN_OP_OVER, false, true)->Iterations(31);
BENCHMARK_CAPTURE(BM_Pixman, SRC, PIXMAN_OP_SRC, false, false)->Iterations(31);
BENCHMARK_CAPTURE(BM_Sprite, AlphaChMMX, KernelId::AlphaCh, BestKernelPath(), true)
    ->Arg(0)
    ->Iterations(31);
BENCHMARK_CAPTURE(BM_Sprite, AlphaChMMX_noruns, KernelId::AlphaCh, BestKernelPath(), false)
    ->Arg(0)
    ->Iterations(31);
BENCHMARK_CAPTURE(BM_Sprite, AlphaChAlphaMMX, KernelId::AlphaChAlpha, BestKernelPath(), true)
    ->Arg(200)
    ->Iterations(31);
BENCHMARK_CAPTURE(BM_Sprite, AlphaChMMX_scalar, KernelId::AlphaCh, KernelPath::Scalar, true)
    ->Arg(0)
    ->Iterations(31);
BENCHMARK_CAPTURE(BM_SpriteVsRowCopy, AlphaChMMX, true)->Iterations(31);
BENCHMARK_CAPTURE(BM_SpriteVsRowCopy, AlphaChMMX_noruns, false)->Iterations(31);
BENCHMARK_CAPTURE(BM_SpriteVsPixman, AlphaChMMX, KernelId::AlphaCh)->Arg(0)->Iterations(31);
BENCHMARK_CAPTURE(BM_SpriteVsPixman, AlphaChAlphaMMX, KernelId::AlphaChAlpha)
    ->Arg(200)
    ->Iterations(31);
BENCHMARK_MAIN();
