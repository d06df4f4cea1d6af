#pragma once
// Fixtures for the sound tests: sine tones written as RIFF WAVE bytes, RIFF files built chunk by
// chunk, a throw-away game folder, and capture of the mixed output through SDL's disk driver.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "database/ScriptRow.h"

using TBytes = std::vector<uint8_t>;

struct TTone {
  double Seconds = 0.2;
  double Hz = 1000;
  uint32_t Rate = 44100;
  uint16_t Channels = 1;
  uint16_t Bits = 16;
  double Amplitude = 0.5; // of full scale
};

/// PCM samples of a sine tone, the same in every channel.
TBytes ToneSamples(const TTone& tone);
/// A plain PCM "fmt " chunk body.
TBytes PcmFormat(uint16_t channels, uint32_t rate, uint16_t bits, uint16_t formatTag = 1);
/// A RIFF WAVE file made of these chunks in order.
TBytes Riff(const std::vector<std::pair<std::string, TBytes>>& chunks);
/// A complete wave file of a tone.
TBytes ToneWave(const TTone& tone);

/// A temporary game folder, removed with its contents.
class TSoundFolder {
public:
  TSoundFolder();
  ~TSoundFolder();
  /// The folder with a trailing separator, as strExecPath holds it.
  std::string Root() const { return Dir.string() + "/"; }
  void Write(const std::string& name, std::span<const uint8_t> bytes) const;
  void WriteText(const std::string& name, const std::string& text) const;

private:
  std::filesystem::path Dir;
};

/// A script row for the sound commands.
TScriptRow SoundRow(int32_t channel, std::string file, int32_t c1 = 500, int32_t c2 = 0,
                    int32_t mode = 0, std::string archive = "");

/// Chooses SDL's audio driver for the devices opened while it lives; restores the old choice.
class TAudioDriver {
public:
  explicit TAudioDriver(const char* name);
  ~TAudioDriver();

private:
  std::string Saved;
  bool HadSaved = false;
};

/// Sends the device's output to a raw file (16-bit stereo at the device rate, written in real
/// time) and reads it back once the device is closed.
class TDiskCapture {
public:
  TDiskCapture();
  ~TDiskCapture();
  /// Interleaved left/right samples written so far.
  std::vector<int16_t> Samples() const;
  size_t FramesWritten() const;
  /// Waits until `frames` more frames are in the file (the mixer may lag under load); false
  /// after ten seconds.
  bool WaitForFrames(size_t frames) const;

private:
  TAudioDriver Driver{"disk"};
  std::filesystem::path File;
};

/// Peak absolute sample of one side (0 left, 1 right) over frames [from, to).
int PeakOf(const std::vector<int16_t>& stereo, int side, size_t from = 0, size_t to = SIZE_MAX);
/// Frames that lie in 10 ms windows whose level is clearly above silence.
size_t SoundingFrames(const std::vector<int16_t>& stereo);
/// One past the last frame of the last sounding 10 ms window, 0 when all is silent.
size_t EndOfSound(const std::vector<int16_t>& stereo);
/// The stretches [first, end) of frames that sound, split by silence of 30 ms or more.
std::vector<std::pair<size_t, size_t>> SoundingRuns(const std::vector<int16_t>& stereo);

/// Sleeps on the test's thread while the mixer plays in real time.
void WaitMs(int ms);
/// Waits until `busy` turns false; false after ten seconds.
bool WaitWhile(const std::function<bool()>& busy);
