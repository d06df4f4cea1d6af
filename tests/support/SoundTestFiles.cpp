/*
 * Makes the input of the sound tests and measures their output. Tones become PCM samples, which
 * are wrapped in a format chunk and a RIFF container. On the output side, SDL's disk driver writes
 * the mix to a temporary file, which is read back as interleaved stereo. The measuring functions
 * then cut that into 10 ms windows and judge each as sounding or silent. The SDL choices are
 * environment variables, so they have to be in place before a device is opened.
 */
#include "SoundTestFiles.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

// Low byte first, as RIFF wants: 0x1234 is stored as 34 12. Bits above the sixteenth are dropped.
static void Put16(TBytes& b, uint32_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}

static void Put32(TBytes& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

TBytes ToneSamples(const TTone& tone) {
  TBytes out;
  // Rounded to the nearest frame: 0.01 s at 44100 gives 441.
  auto frames = size_t(std::lround(tone.Seconds * tone.Rate));
  for (size_t i = 0; i < frames; ++i) {
    double v = tone.Amplitude * std::sin(2 * M_PI * tone.Hz * double(i) / tone.Rate);
    for (int c = 0; c < tone.Channels; ++c) {
      // 8-bit wave samples are unsigned around 128, wider ones signed around 0. Amplitude 0.5
      // therefore peaks at 192 in 8 bits and 16384 in 16 bits.
      if (tone.Bits == 8)
        out.push_back(uint8_t(std::lround(128 + v * 127)));
      else
        Put16(out, uint16_t(int16_t(std::lround(v * 32767))));
    }
  }
  return out;
}

TBytes PcmFormat(uint16_t channels, uint32_t rate, uint16_t bits, uint16_t formatTag) {
  TBytes f;
  Put16(f, formatTag);
  Put16(f, channels);
  Put32(f, rate);
  // Bytes per second, then bytes per frame: 44100 Hz, two channels and 16 bits give 176400 and 4.
  Put32(f, rate * channels * bits / 8);
  Put16(f, uint16_t(channels * bits / 8));
  Put16(f, bits);
  return f;
}

TBytes Riff(const std::vector<std::pair<std::string, TBytes>>& chunks) {
  TBytes body{'W', 'A', 'V', 'E'};
  for (const auto& [tag, data] : chunks) {
    body.insert(body.end(), tag.begin(), tag.end());
    Put32(body, uint32_t(data.size()));
    body.insert(body.end(), data.begin(), data.end());
    // Chunks start at even offsets, but the pad byte is not counted in the chunk's own size: three
    // bytes of data say 3 and occupy 4.
    if (data.size() & 1)
      body.push_back(0);
  }
  TBytes file{'R', 'I', 'F', 'F'};
  // The RIFF size covers everything after this field, "WAVE" included, so it is the file's length
  // less 8.
  Put32(file, uint32_t(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

TBytes ToneWave(const TTone& tone) {
  return Riff(
      {{"fmt ", PcmFormat(tone.Channels, tone.Rate, tone.Bits)}, {"data", ToneSamples(tone)}});
}

TSoundFolder::TSoundFolder() {
  std::string templ = (std::filesystem::temp_directory_path() / "quillet-sound-XXXXXX").string();
  if (!mkdtemp(templ.data()))
    throw std::runtime_error("mkdtemp failed");
  Dir = templ;
}

TSoundFolder::~TSoundFolder() {
  std::error_code ec;
  std::filesystem::remove_all(Dir, ec);
}

void TSoundFolder::Write(const std::string& name, std::span<const uint8_t> bytes) const {
  std::filesystem::path p = Dir / name;
  // The name may contain subfolders, which are made on the way.
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void TSoundFolder::WriteText(const std::string& name, const std::string& text) const {
  Write(name, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

TScriptRow SoundRow(int32_t channel, std::string file, int32_t c1, int32_t c2, int32_t mode,
                    std::string archive) {
  TScriptRow r;
  r.ID1 = channel;
  r.text_file = std::move(file);
  r.c1 = c1;
  r.c2 = c2;
  r.Com_mode = mode;
  r.LabelName = std::move(archive);
  return r;
}

TAudioDriver::TAudioDriver(const char* name) {
  // The old value is copied, since setenv may invalidate the pointer getenv gave. HadSaved tells
  // an unset variable from an empty one, so the destructor can restore either state.
  if (const char* old = std::getenv("SDL_AUDIODRIVER")) {
    Saved = old;
    HadSaved = true;
  }
  setenv("SDL_AUDIODRIVER", name, 1);
}

TAudioDriver::~TAudioDriver() {
  if (HadSaved)
    setenv("SDL_AUDIODRIVER", Saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
}

// The Driver member is built before this body, so "disk" is already chosen here. mkstemp creates
// the file to reserve its name; the descriptor is closed because SDL opens the file by that name.
TDiskCapture::TDiskCapture() {
  std::string templ = (std::filesystem::temp_directory_path() / "quillet-disk-XXXXXX").string();
  int fd = mkstemp(templ.data());
  if (fd < 0)
    throw std::runtime_error("mkstemp failed");
  close(fd);
  File = templ;
  setenv("SDL_DISKAUDIOFILE", File.c_str(), 1);
}

TDiskCapture::~TDiskCapture() {
  unsetenv("SDL_DISKAUDIOFILE");
  std::error_code ec;
  std::filesystem::remove(File, ec);
}

std::vector<int16_t> TDiskCapture::Samples() const {
  std::ifstream in(File, std::ios::binary);
  TBytes raw{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // An odd last byte, possible while the file is still being written, is left out.
  std::vector<int16_t> out(raw.size() / 2);
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = int16_t(raw[2 * i] | raw[2 * i + 1] << 8);
  return out;
}

size_t TDiskCapture::FramesWritten() const {
  std::error_code ec;
  auto bytes = std::filesystem::file_size(File, ec);
  // Four bytes a frame: two channels of 16 bits. A file that cannot be measured counts as empty.
  return ec ? 0 : size_t(bytes / 4);
}

bool TDiskCapture::WaitForFrames(size_t frames) const {
  // The target is counted from what is in the file now, not from its start.
  size_t target = FramesWritten() + frames;
  return WaitWhile([&] { return FramesWritten() < target; });
}

int PeakOf(const std::vector<int16_t>& stereo, int side, size_t from, size_t to) {
  size_t frames = stereo.size() / 2;
  int peak = 0;
  // Clamping to the recorded frames lets the default upper bound mean "to the end".
  for (size_t f = from; f < std::min(to, frames); ++f)
    peak = std::max(peak, std::abs(int(stereo[2 * f + size_t(side)])));
  return peak;
}

static constexpr size_t kWindow = 441; // 10 ms at 44.1 kHz
// Roughly 1% of full scale. The default tone has an RMS near 11585, or near 8190 when only one
// side plays, so both lie far above it.
static constexpr double kSoundingRms = 300;

// The RMS is taken over both sides together. The caller must make sure that a whole window of
// frames follows first.
static bool WindowSounds(const std::vector<int16_t>& stereo, size_t first) {
  double sum = 0;
  for (size_t i = 2 * first; i < 2 * (first + kWindow); ++i)
    sum += double(stereo[i]) * stereo[i];
  return std::sqrt(sum / (2 * kWindow)) > kSoundingRms;
}

size_t SoundingFrames(const std::vector<int16_t>& stereo) {
  size_t n = 0;
  // Only whole windows count: of 1000 frames, the last 118 are not looked at.
  for (size_t f = 0; f + kWindow <= stereo.size() / 2; f += kWindow)
    n += WindowSounds(stereo, f) ? kWindow : 0;
  return n;
}

size_t EndOfSound(const std::vector<int16_t>& stereo) {
  size_t end = 0;
  for (size_t f = 0; f + kWindow <= stereo.size() / 2; f += kWindow)
    if (WindowSounds(stereo, f))
      end = f + kWindow;
  return end;
}

std::vector<std::pair<size_t, size_t>> SoundingRuns(const std::vector<int16_t>& stereo) {
  std::vector<std::pair<size_t, size_t>> runs;
  for (size_t f = 0; f + kWindow <= stereo.size() / 2; f += kWindow) {
    if (!WindowSounds(stereo, f))
      continue;
    // Up to two silent windows are bridged. After a run ending at frame 441, a sounding window at
    // 1323 extends it, while one at 1764 starts a new run.
    if (!runs.empty() && f <= runs.back().second + 2 * kWindow)
      runs.back().second = f + kWindow;
    else
      runs.emplace_back(f, f + kWindow);
  }
  return runs;
}

bool WaitWhile(const std::function<bool()>& busy) {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The condition is tested before the clock, so one that is already false returns true without
  // sleeping.
  while (busy()) {
    if (std::chrono::steady_clock::now() > end)
      return false;
    WaitMs(2);
  }
  return true;
}

void WaitMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
