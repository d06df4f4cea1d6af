/*
 * Passes an open game file from descriptor to FILE to SDL_RWops, each step taking over the duty to
 * close it.
 */
#include "sound/GameFileRW.h"

#include <SDL2/SDL_rwops.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "base/GameFile.h"

SDL_RWops* OpenGameFileRW(const std::filesystem::path& path) {
  TGameFile file(path);
  const int fd = file.Release();
  FILE* stream = ::fdopen(fd, "rb");
  // fdopen takes the descriptor over only on success, so a failure must close it here.
  if (!stream) {
    ::close(fd);
    throw EGameFileError(path.string() + ": cannot be opened as a stream");
  }
  SDL_RWops* rw = SDL_RWFromFP(stream, SDL_TRUE);
  if (!rw) {
    std::fclose(stream);
    throw EGameFileError(path.string() + ": " + SDL_GetError());
  }
  return rw;
}
