#include "sound/DDSD.h"

#include "base/Saying.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

// About 23 ms at 44.1 kHz: short enough that volume changes and stops are heard at once.
static constexpr int kMixChunkFrames = 1024;

TDDSD::TDDSD(TMessageFn message) : Message(std::move(message)) {
  for (int i = 0; i < ChannelCount; ++i)
    Channels[size_t(i)] = std::make_unique<TDDSDChannel>(*this, i);
  Replay = std::make_unique<TDDSDChannel>(*this, ReplayVoiceChannel);
}

TDDSD::~TDDSD() { CloseDevice(); }

void TDDSD::SetPrimaryBufferFotmat(int frequency, int bitsPerSample, bool stereo) {
  if (FInitialized)
    return; // waves are already converted to the open format
  // SDL would turn SIGINT and SIGTERM into quit events nobody reads; the programs handle them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
    FOpenError = SDL_GetError();
    return;
  }
  Uint16 format = bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16SYS;
  if (Mix_OpenAudio(frequency, format, stereo ? 2 : 1, kMixChunkFrames) < 0) {
    FOpenError = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_QuerySpec(&FSpec.Freq, &FSpec.Format, &FSpec.Channels);
  Mix_AllocateChannels(ReplayVoiceChannel + 1);
  Mix_ReserveChannels(ReplayVoiceChannel + 1); // nothing may pick a channel by itself
  // Decoders for CD tracks and sound files; whichever are missing simply fail to load later.
  Mix_Init(MIX_INIT_OGG | MIX_INIT_FLAC | MIX_INIT_MP3);
  FOpenError.clear();
  FInitialized = true;
}

std::string TDDSD::DeviceDescription() const {
  if (!FInitialized)
    return FOpenError.empty() ? "none" : "none (" + FOpenError + ")";
  const char* driver = SDL_GetCurrentAudioDriver();
  return std::string(driver ? driver : "?") + ", " + std::to_string(FSpec.Freq) + " Hz, " +
         std::to_string(FSpec.Channels) + " ch";
}

void TDDSD::CloseDevice() {
  if (!FInitialized)
    return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  FInitialized = false;
}

TDDSDChannel* TDDSD::GetChannels(int index) {
  if (index < 0 || index >= ChannelCount) {
    if (Message)
      Message(Say("Quillet", "チャンネル番号%1は無効です、0～%2の範囲で指定してください")
                  .arg(index)
                  .arg(ChannelCount - 1));
    return nullptr;
  }
  return Channels[size_t(index)].get();
}
