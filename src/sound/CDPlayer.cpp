/*
 * Plays one track file at a time on SDL_mixer's music stream and detects its end by polling.
 * PlayTrack, which needs Open first, looks up the file, frees the old music, then loads and starts
 * the new. FPlaying marks a play under way; Poll compares it with the mixer and sends at most one
 * notice per play, so it has to be called regularly. Without an initialised device tracks are
 * still looked up but nothing is loaded.
 */
#include "sound/CDPlayer.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "base/GamePath.h"
#include "base/Saying.h"
#include "sound/DDSD.h"
#include "sound/GameFileRW.h"

std::optional<std::filesystem::path> FindTrackFile(const std::string& gameFolder, int32_t track) {
  char name[32];
  for (const char* ext : {"ogg", "flac", "wav", "mp3"}) {
    std::snprintf(name, sizeof name, "CD/track%02d.%s", int(track), ext);
    if (auto path = ResolveGamePath(gameFolder, name))
      return path;
  }
  return std::nullopt;
}

static std::string MissingTrackNotice(const std::string& gameFolder, int32_t track) {
  char name[32];
  std::snprintf(name, sizeof name, "track%02d", int(track));
  return Say("Quillet", "CDトラック%1の曲がありません。%2.ogg (.flac、.wav、.mp3 でも可) を置くと"
                        "流れます。音楽なしで続けます。")
      .arg(track)
      .arg(gameFolder + "CD/" + name);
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
  // The old track ends even when the new one has no file, so the previous music does not play on.
  FreeMusic();
  FTrack = track;
  if (!file) {
    // insert reports true only the first time a track number is added, which limits the notice to
    // once per track.
    if (FMissingTold.insert(track).second && OnMissingTrack)
      OnMissingTrack(MissingTrackNotice(GameFolder, track));
    return;
  }
  SDL_RWops* source = OpenGameFileRW(*file); // a FIFO or a folder is refused, loud or silent
  if (!DSD.Initialized()) {
    SDL_RWclose(source);
    return; // silent run: the track is found but not heard
  }
  // The 1 hands source over to the mixer, which closes it even if loading fails, so only the
  // silent path above closes it here.
  Music = Mix_LoadMUS_RW(source, 1);
  if (!Music)
    throw std::runtime_error("CD: cannot play " + file->string() + ": " + Mix_GetError());
  SetVolume(FVolume);
  // For music, 1 means one play through; it is not a count of extra repeats as in Mix_PlayChannel.
  if (Mix_PlayMusic(Music, 1) < 0)
    throw std::runtime_error("CD: cannot play " + file->string() + ": " + Mix_GetError());
  FPlaying = true;
  ++FPlayCount;
}

void TCDPlayer::SetVolume(float gain) {
  FVolume = std::clamp(gain, 0.0f, 1.0f);
  // The gain maps to the mixer's whole-number scale of 0 to 128: 0.5 becomes 64.
  if (DSD.Initialized())
    Mix_VolumeMusic(static_cast<int>(std::lround(FVolume * MIX_MAX_VOLUME)));
}

void TCDPlayer::Poll() {
  if (!FPlaying || Mix_PlayingMusic())
    return;
  // Only our own Stop and PlayTrack end a play early, and both clear FPlaying first: a play
  // seen ended here ran to its end.
  FPlaying = false;
  // FPlaying is already cleared, so a handler may call PlayTrack and the new play's flag stays
  // set.
  if (Notify && OnNotify)
    OnNotify(TMPNotifyValue::nvSuccessful);
}
