// Reading RIFF WAVE bytes: the formats the device plays are found whatever the chunk layout, and
// everything else is refused with a reason.

#include <gtest/gtest.h>

#include <SDL2/SDL_audio.h>

#include "SoundTestFiles.h"
#include "sound/WaveConvert.h"
#include "sound/WaveFile.h"

namespace {

TBytes Bytes(std::initializer_list<uint8_t> b) { return TBytes(b); }

TBytes Extensible(uint16_t channels, uint32_t rate, uint16_t bits, uint8_t subFormat) {
  TBytes f = PcmFormat(channels, rate, bits, 0xFFFE);
  TBytes ext = {22, 0, uint8_t(bits), 0, 3,    0, 0, 0,    subFormat, 0,    0,    0,
                0,  0, 0x10,          0, 0x80, 0, 0, 0xAA, 0,         0x38, 0x9B, 0x71};
  f.insert(f.end(), ext.begin(), ext.end());
  return f;
}

TEST(WaveFile, ReadsEveryPlayableFormat) {
  struct Case {
    uint16_t channels, bits;
    uint32_t rate;
  };
  for (Case c : {Case{1, 8, 11025}, Case{2, 8, 22050}, Case{1, 16, 44100}, Case{2, 16, 48000}}) {
    TTone tone{.Seconds = 0.01, .Rate = c.rate, .Channels = c.channels, .Bits = c.bits};
    TBytes samples = ToneSamples(tone);
    TBytes file = ToneWave(tone); // the parsed wave is a view into these bytes
    TWaveImage w = ParseWave(file);
    EXPECT_EQ(w.Format.Channels, c.channels);
    EXPECT_EQ(w.Format.BitsPerSample, c.bits);
    EXPECT_EQ(w.Format.SamplesPerSec, c.rate);
    EXPECT_EQ(TBytes(w.Samples.begin(), w.Samples.end()), samples);
  }
}

TEST(WaveFile, FindsChunksInAnyOrderPastOthersAndPadding) {
  TBytes samples = {1, 2, 3, 4, 5, 6};
  // An odd-sized chunk first (padded to even), the data before the format, a trailing chunk.
  TBytes wave = Riff({{"LIST", Bytes({'a', 'b', 'c'})},
                      {"data", samples},
                      {"fmt ", PcmFormat(1, 8000, 16)},
                      {"cue ", Bytes({0, 0, 0, 0})}});
  TWaveImage w = ParseWave(wave);
  EXPECT_EQ(w.Format.SamplesPerSec, 8000u);
  EXPECT_EQ(TBytes(w.Samples.begin(), w.Samples.end()), samples);
  EXPECT_EQ(w.Frames(), 3u);
}

TEST(WaveFile, KeepsWholeFramesOfACutOffDataChunk) {
  TBytes wave = Riff({{"fmt ", PcmFormat(2, 8000, 16)}, {"data", TBytes(16, 7)}});
  wave.resize(wave.size() - 6); // the data chunk still claims 16 bytes; 10 remain
  TWaveImage w = ParseWave(wave);
  EXPECT_EQ(w.Samples.size(), 8u);
  EXPECT_EQ(w.Frames(), 2u);
}

TEST(WaveFile, ReadsExtensiblePcm) {
  TBytes file = Riff({{"fmt ", Extensible(2, 44100, 16, 1)}, {"data", TBytes(8)}});
  TWaveImage w = ParseWave(file);
  EXPECT_EQ(w.Format.Channels, 2);
  EXPECT_EQ(w.Frames(), 2u);
}

TEST(WaveFile, RefusesWhatIsNotPlayablePcm) {
  TBytes data(8);
  TBytes shortFmt = PcmFormat(1, 8000, 16);
  shortFmt.resize(14);
  struct Case {
    const char* what;
    TBytes bytes;
  };
  Case cases[] = {
      {"empty", {}},
      {"text", Bytes({'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'})},
      {"RIFF but not WAVE", [] {
         TBytes b = Riff({});
         b[8] = 'A';
         return b;
       }()},
      {"no fmt", Riff({{"data", data}})},
      {"no data", Riff({{"fmt ", PcmFormat(1, 8000, 16)}})},
      {"fmt too short", Riff({{"fmt ", shortFmt}, {"data", data}})},
      {"ADPCM", Riff({{"fmt ", PcmFormat(1, 8000, 4, 2)}, {"data", data}})},
      {"float", Riff({{"fmt ", PcmFormat(1, 8000, 32, 3)}, {"data", data}})},
      {"extensible float", Riff({{"fmt ", Extensible(2, 8000, 32, 3)}, {"data", data}})},
      {"24 bits", Riff({{"fmt ", PcmFormat(1, 8000, 24)}, {"data", data}})},
      {"no channels", Riff({{"fmt ", PcmFormat(0, 8000, 16)}, {"data", data}})},
      {"six channels", Riff({{"fmt ", PcmFormat(6, 8000, 16)}, {"data", data}})},
      {"rate 0", Riff({{"fmt ", PcmFormat(1, 0, 16)}, {"data", data}})},
      {"rate too high", Riff({{"fmt ", PcmFormat(1, 10000000, 16)}, {"data", data}})},
      {"chunk past the end", [&] {
         TBytes b = Riff({{"LIST", data}, {"fmt ", PcmFormat(1, 8000, 16)}, {"data", data}});
         b[16] = 0xFF;  // LIST claims far more than the file holds
         return b;
       }()},
  };
  for (const Case& c : cases)
    EXPECT_THROW(ParseWave(c.bytes), EWaveError) << c.what;
}

TEST(WaveConvert, ResamplesToTheDeviceFormat) {
  TAudioSpec device{44100, AUDIO_S16SYS, 2};
  // 8-bit mono at half the rate: twice the frames, four bytes a frame.
  TBytes half = ToneWave({.Seconds = 0.1, .Rate = 22050, .Channels = 1, .Bits = 8});
  TWaveImage w = ParseWave(half);
  TBytes pcm = ConvertWave(w, device);
  EXPECT_NEAR(double(pcm.size()) / 4, 2.0 * w.Frames(), 64.0);
  // Already in the device format: the bytes pass unchanged.
  TBytes same = ToneSamples({.Seconds = 0.01, .Channels = 2});
  TBytes stereo = ToneWave({.Seconds = 0.01, .Channels = 2});
  EXPECT_EQ(ConvertWave(ParseWave(stereo), device), same);
  // A wave without samples converts to nothing.
  TBytes empty = Riff({{"fmt ", PcmFormat(1, 8000, 16)}, {"data", {}}});
  EXPECT_TRUE(ConvertWave(ParseWave(empty), device).empty());
}

} // namespace
