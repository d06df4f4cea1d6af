#include "sound/CDPlayer.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "base/GamePath.h"
#include "sound/DDSD.h"

std::optional<std::filesystem::path> FindTrackFile(const std::string& gameFolder, int32_t track) {
  char name[32];
  for (const char* ext : {"ogg", "flac", "wav", "mp3"}) {
    std::snprintf(name, sizeof name, "CD/track%02d.%s", int(track), ext);
    if (auto path = ResolveGamePath(gameFolder, name))
      return path;
  }
  return std::nullopt;
}

TCDPlayer::TCDPlayer(const TDDSD& dsd, std::string gameFolder)
    : DSD(dsd), GameFolder(std::move(gameFolder)) {}

TCDPlayer::~TCDPlayer() { FreeMusic(); }

void TCDPlayer::Open() { FOpen = true; }

void TCDPlayer::Close() {
  FreeMusic();
  FOpen = false;
}

void TCDPlayer::Stop() {
  if (DSD.Initialized() && FPlaying)
    Mix_HaltMusic();
  FPlaying = false;
}

bool TCDPlayer::IsPlaying() const { return FPlaying && DSD.Initialized() && Mix_PlayingMusic(); }

void TCDPlayer::FreeMusic() {
  Stop();
  if (Music)
    Mix_FreeMusic(Music);
  Music = nullptr;
}

void TCDPlayer::PlayTrack(int32_t track) {
  if (!FOpen)
    throw std::runtime_error("CD: the player is not open");
  auto file = FindTrackFile(GameFolder, track);
  if (!file)
    throw std::runtime_error("CD: no file for track " + std::to_string(track) +
                             " (CD/trackNN.ogg, .flac, .wav or .mp3)");
  FreeMusic();
  FTrack = track;
  if (!DSD.Initialized())
    return; // silent run: the track is found but not heard
  Music = Mix_LoadMUS(file->c_str());
  if (!Music)
    throw std::runtime_error("CD: cannot play " + file->string() + ": " + Mix_GetError());
  SetVolume(FVolume);
  if (Mix_PlayMusic(Music, 1) < 0)
    throw std::runtime_error("CD: cannot play " + file->string() + ": " + Mix_GetError());
  FPlaying = true;
  ++FPlayCount;
}

void TCDPlayer::SetVolume(float gain) {
  FVolume = std::clamp(gain, 0.0f, 1.0f);
  if (DSD.Initialized())
    Mix_VolumeMusic(static_cast<int>(std::lround(FVolume * MIX_MAX_VOLUME)));
}

void TCDPlayer::Poll() {
  if (!FPlaying || Mix_PlayingMusic())
    return;
  // Only our own Stop and PlayTrack end a play early, and both clear FPlaying first: a play
  // seen ended here ran to its end.
  FPlaying = false;
  if (Notify && OnNotify)
    OnNotify(TMPNotifyValue::nvSuccessful);
}
