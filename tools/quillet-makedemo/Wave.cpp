// The RIFF WAVE writer: 16-bit PCM at SampleRate, mono or stereo.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "Sounds.h"

namespace {
constexpr size_t HeaderBytes = 44;

// Writes the low bytes of v least significant first, the order RIFF needs whatever the host's own;
// 0x1234 in two bytes becomes 34 12. It overwrites in place, so the caller must size the buffer
// beforehand.
void Put(std::vector<uint8_t>& out, size_t at, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i)
    out[at + size_t(i)] = uint8_t(v >> (8 * i));
}
void Tag(std::vector<uint8_t>& out, size_t at, const char* tag) { std::memcpy(&out[at], tag, 4); }
} // namespace

std::vector<uint8_t> WaveFileBytes(const TSound& sound) {
  if (sound.Channels != 1 && sound.Channels != 2)
    throw std::invalid_argument("wave: 1 or 2 channels");
  const uint32_t frameBytes = uint32_t(sound.Channels) * 2;
  const uint32_t dataBytes = uint32_t(sound.Frames()) * frameBytes;
  std::vector<uint8_t> out(HeaderBytes + dataBytes);
  Tag(out, 0, "RIFF");
  // The RIFF size leaves out its own tag and size field: 44 - 8 = 36, plus the samples.
  Put(out, 4, 36 + dataBytes, 4);
  Tag(out, 8, "WAVE");
  Tag(out, 12, "fmt ");
  Put(out, 16, 16, 4);
  Put(out, 20, 1, 2); // PCM
  Put(out, 22, uint32_t(sound.Channels), 2);
  Put(out, 24, SampleRate, 4);
  Put(out, 28, SampleRate * frameBytes, 4);
  Put(out, 32, frameBytes, 2);
  Put(out, 34, 16, 2);
  Tag(out, 36, "data");
  Put(out, 40, dataBytes, 4);
  for (size_t i = 0; i < sound.Frames() * size_t(sound.Channels); ++i) {
    // Clamping before scaling keeps the value within int16_t: 1.5 gives 32767, -2 gives -32767,
    // and -32768 is never written.
    const long v = std::lround(std::clamp(sound.Samples[i], -1.f, 1.f) * 32767.f);
    Put(out, HeaderBytes + 2 * i, uint32_t(int16_t(v)) & 0xFFFF, 2);
  }
  return out;
}
