#include "sound/SoundBuffer.h"

#include <SDL2/SDL_mixer.h>

TSoundBuffer::TSoundBuffer(std::vector<uint8_t> pcm) : Pcm(std::move(pcm)) {
  // QuickLoad does not copy: the chunk points into Pcm, which lives as long as this object.
  if (!Pcm.empty())
    FChunk = Mix_QuickLoad_RAW(Pcm.data(), uint32_t(Pcm.size()));
}

TSoundBuffer::~TSoundBuffer() {
  // Freeing the chunk halts any channel still playing it before the samples go away.
  if (FChunk)
    Mix_FreeChunk(FChunk);
}
