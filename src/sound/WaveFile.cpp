/*
 * Parses a RIFF WAVE file held in memory into its format and samples. ParseWave walks the chunks,
 * keeps the first "fmt " and the first "data", then has ReadFormat check the format before the
 * samples are cut to whole frames. Bad input throws EWaveError. The byte readers check no bounds,
 * so callers must test lengths first.
 */
#include "sound/WaveFile.h"

#include <array>
#include <cstring>
#include <optional>
#include <string>

// Little-endian: the bytes 44 AC give 0xAC44, which is 44100.
static uint16_t Get16(std::span<const uint8_t> b, size_t at) {
  return uint16_t(b[at] | b[at + 1] << 8);
}

// Each byte is widened before shifting, since 0x80 or more shifted by 24 would overflow int.
static uint32_t Get32(std::span<const uint8_t> b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
         uint32_t(b[at + 3]) << 24;
}

// The [5] accepts just four-letter literals with their terminator, which is not compared.
static bool IsTag(std::span<const uint8_t> b, size_t at, const char (&tag)[5]) {
  return std::memcmp(b.data() + at, tag, 4) == 0;
}

static constexpr uint16_t kFormatPCM = 1;
static constexpr uint16_t kFormatExtensible = 0xFFFE;
// KSDATAFORMAT_SUBTYPE_PCM without its leading format code: 00000001-0000-0010-8000-00AA00389B71.
static constexpr std::array<uint8_t, 14> kPcmGuidTail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                         0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

static uint16_t FormatTag(std::span<const uint8_t> fmt) {
  uint16_t tag = Get16(fmt, 0);
  if (tag != kFormatExtensible)
    return tag;
  // Extensible headers name the real format in a GUID; only its first two bytes vary.
  if (fmt.size() < 40 || Get16(fmt, 16) < 22)
    throw EWaveError("wave: the extensible \"fmt \" chunk is too short");
  // The GUID starts at 24; its first two bytes are the format code returned below, so the fixed 14
  // bytes start at 26.
  if (std::memcmp(fmt.data() + 26, kPcmGuidTail.data(), kPcmGuidTail.size()) != 0)
    throw EWaveError("wave: the extensible format is not PCM");
  return Get16(fmt, 24);
}

static TWaveFormat ReadFormat(std::span<const uint8_t> fmt) {
  // The 16 bytes reach to the end of the last field read here, the bit depth at offset 14.
  if (fmt.size() < 16)
    throw EWaveError("wave: the \"fmt \" chunk is too short");
  if (uint16_t tag = FormatTag(fmt); tag != kFormatPCM)
    throw EWaveError("wave: the samples are not PCM (format " + std::to_string(tag) + ")");
  TWaveFormat f;
  f.Channels = Get16(fmt, 2);
  f.SamplesPerSec = Get32(fmt, 4);
  f.BitsPerSample = Get16(fmt, 14);
  if (f.Channels != 1 && f.Channels != 2)
    throw EWaveError("wave: " + std::to_string(f.Channels) + " channels (1 or 2 are supported)");
  if (f.BitsPerSample != 8 && f.BitsPerSample != 16)
    throw EWaveError("wave: " + std::to_string(f.BitsPerSample) +
                     " bits per sample (8 or 16 are supported)");
  if (f.SamplesPerSec < kMinWaveRate || f.SamplesPerSec > kMaxWaveRate)
    throw EWaveError("wave: sample rate " + std::to_string(f.SamplesPerSec) + " is out of range");
  return f;
}

TWaveImage ParseWave(std::span<const uint8_t> bytes) {
  if (bytes.size() < 12 || !IsTag(bytes, 0, "RIFF") || !IsTag(bytes, 8, "WAVE"))
    throw EWaveError("wave: not a RIFF WAVE file");
  std::optional<std::span<const uint8_t>> fmt, data;
  // The RIFF size field is not trusted: writers that stream often leave it wrong.
  size_t at = 12;
  // Needs a whole 8-byte chunk header to go on, and stops as soon as both chunks are found, so
  // damage after them goes unnoticed.
  while (at + 8 <= bytes.size() && !(fmt && data)) {
    size_t size = Get32(bytes, at + 4);
    size_t body = at + 8;
    size_t avail = bytes.size() - body;
    bool isData = IsTag(bytes, at, "data");
    if (size > avail) {
      if (!isData)
        throw EWaveError("wave: a chunk runs past the end of the file");
      size = avail; // a cut-off data chunk still plays what it has
    }
    if (isData && !data)
      data = bytes.subspan(body, size);
    else if (IsTag(bytes, at, "fmt ") && !fmt)
      fmt = bytes.subspan(body, size);
    // A 5-byte chunk at 12 has its body at 20, and the next header is at 20 + 5 + 1 = 26.
    at = body + size + (size & 1); // chunks are padded to even length
  }
  if (!fmt)
    throw EWaveError("wave: no \"fmt \" chunk");
  if (!data)
    throw EWaveError("wave: no \"data\" chunk");
  TWaveImage w;
  w.Format = ReadFormat(*fmt);
  size_t frame = w.Format.FrameBytes();
  // With 4-byte frames, 1003 bytes of data keep 1000, so a cut-off file does not end in a partial
  // frame.
  w.Samples = data->first(data->size() / frame * frame);
  return w;
}
