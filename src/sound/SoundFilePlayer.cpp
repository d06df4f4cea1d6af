/*
 * Plays one sound file at a time on a reserved mixer channel. Open loads the file into a chunk,
 * Play starts it, and Poll has to be called regularly to notice the end and call OnNotify. With
 * the device closed, Open still checks that the file exists, but no chunk is made and no
 * completion follows a Play.
 */
#include "sound/SoundFilePlayer.h"

#include <SDL2/SDL_mixer.h>

#include <stdexcept>

#include "base/GamePath.h"
#include "sound/DDSD.h"
#include "sound/GameFileRW.h"

TSoundFilePlayer::TSoundFilePlayer(const TDDSD& dsd, std::string gameFolder)
    : DSD(dsd), GameFolder(std::move(gameFolder)) {}

TSoundFilePlayer::~TSoundFilePlayer() { Close(); }

void TSoundFilePlayer::Open() {
  Close();
  auto file = ResolveGamePath(GameFolder, FileName);
  if (!file)
    throw std::runtime_error("sound file not found: " + FileName);
  if (DSD.Initialized()) {
    // The 1 makes SDL_mixer free the RWops, and with it the file, on failure too.
    Chunk = Mix_LoadWAV_RW(OpenGameFileRW(*file), 1);
    if (!Chunk)
      throw std::runtime_error("cannot open sound file " + FileName + ": " + Mix_GetError());
  }
  FOpen = true;
}

void TSoundFilePlayer::Play() {
  if (!FOpen)
    throw std::runtime_error("sound file player: nothing is open");
  Stop();
  if (!Chunk)
    return; // silent run
  if (Mix_PlayChannel(TDDSD::SoundFileChannel, Chunk, 0) < 0)
    throw std::runtime_error("cannot play sound file " + FileName + ": " + Mix_GetError());
  FPlaying = true;
  ++FPlayCount;
}

void TSoundFilePlayer::Stop() {
  if (FPlaying && DSD.Initialized())
    Mix_HaltChannel(TDDSD::SoundFileChannel);
  FPlaying = false;
}

void TSoundFilePlayer::Close() {
  Stop();
  if (Chunk)
    Mix_FreeChunk(Chunk);
  Chunk = nullptr;
  FOpen = false;
}

bool TSoundFilePlayer::IsPlaying() const {
  return FPlaying && DSD.Initialized() && Mix_Playing(TDDSD::SoundFileChannel);
}

void TSoundFilePlayer::Poll() {
  if (!FPlaying || Mix_Playing(TDDSD::SoundFileChannel))
    return;
  // Cleared before the handler runs, because a handler that calls Play sets it again.
  FPlaying = false; // Stop and Play clear it first, so this play ran to its end
  if (Notify && OnNotify)
    OnNotify(TMPNotifyValue::nvSuccessful);
}
