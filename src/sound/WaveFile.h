#pragma once
// The RIFF WAVE reader: finds the "fmt " and "data" chunks of a wave held in memory and checks
// that the samples are plain PCM the sound device can take (8 or 16 bits, mono or stereo).

#include <cstdint>
#include <span>
#include <stdexcept>

/// A wave that cannot be read: not RIFF WAVE, a missing or broken chunk, an unsupported format.
class EWaveError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct TWaveFormat {
  uint16_t Channels = 0;      // 1 or 2
  uint32_t SamplesPerSec = 0; // frames per second
  uint16_t BitsPerSample = 0; // 8 (unsigned) or 16 (signed, little-endian)
  uint32_t FrameBytes() const { return uint32_t(Channels) * (BitsPerSample / 8u); }
};

/// A parsed wave: its format and its samples, a view into the bytes that were parsed.
struct TWaveImage {
  TWaveFormat Format;
  std::span<const uint8_t> Samples; // whole frames only
  uint32_t Frames() const { return uint32_t(Samples.size() / Format.FrameBytes()); }
};

/// Lowest and highest sample rate accepted; outside it conversion would be absurdly large or small.
inline constexpr uint32_t kMinWaveRate = 1000;
inline constexpr uint32_t kMaxWaveRate = 384000;

/// Parses RIFF WAVE bytes; throws EWaveError with a clear reason for anything else.
TWaveImage ParseWave(std::span<const uint8_t> bytes);
