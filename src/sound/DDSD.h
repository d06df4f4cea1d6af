#pragma once
// TDDSD: the sound device — eight wave channels mixed by SDL2_mixer. It opens the output once,
// when start-up sets the primary format; a device that cannot open leaves it uninitialised, and
// the program then runs silently: no sound buffers are made and channel operations do nothing.
// SDL_mixer is process-wide, so only one TDDSD may be open at a time.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "sound/AudioSpec.h"
#include "sound/DDSDChannel.h"

class TDDSD {
public:
  using TMessageFn = std::function<void(const std::string&)>;
  static constexpr int ChannelCount = 8;
  /// A mixer channel past the wave channels, kept for the media-player sound.
  static constexpr int SoundFileChannel = ChannelCount;
  /// The mixer channel after it, kept for voices replayed from the backlog: no script reaches it.
  static constexpr int ReplayVoiceChannel = ChannelCount + 1;

  /// `message` shows the device's reports (an invalid channel number) to the player.
  explicit TDDSD(TMessageFn message);
  ~TDDSD();
  TDDSD(const TDDSD&) = delete;
  TDDSD& operator=(const TDDSD&) = delete;

  /// Opens the output at this format (44100, 16, true at start-up); later calls are ignored.
  void SetPrimaryBufferFotmat(int frequency, int bitsPerSample, bool stereo);
  /// Channel `index`, or null after reporting an index outside 0..ChannelCount−1.
  TDDSDChannel* GetChannels(int index);
  /// The channel that replays voices outside the numbered ones.
  TDDSDChannel& ReplayVoice() { return *Replay; }

  bool Initialized() const { return FInitialized; }
  /// The format the device really mixes in; meaningful once Initialized().
  const TAudioSpec& Spec() const { return FSpec; }
  /// The output as the player sees it: the system's driver and the format mixed in, or why
  /// there is none.
  std::string DeviceDescription() const;
  /// Why the device did not open (SDL's text), empty when it did or was never asked to.
  const std::string& OpenError() const { return FOpenError; }

private:
  void CloseDevice();

  TMessageFn Message;
  bool FInitialized = false;
  TAudioSpec FSpec;
  std::string FOpenError;
  std::array<std::unique_ptr<TDDSDChannel>, ChannelCount> Channels;
  std::unique_ptr<TDDSDChannel> Replay;
};
