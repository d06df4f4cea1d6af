#pragma once
// TSoundBuffer: a wave's samples in the device's format with the mixer chunk that plays them.
// A wave object and every channel it was attached to share one buffer, so a wave may be freed
// while a channel still holds its sound.

#include <cstddef>
#include <cstdint>
#include <vector>

struct Mix_Chunk;

class TSoundBuffer {
public:
  /// Takes samples already in the open device's format.
  explicit TSoundBuffer(std::vector<uint8_t> pcm);
  ~TSoundBuffer();
  TSoundBuffer(const TSoundBuffer&) = delete;
  TSoundBuffer& operator=(const TSoundBuffer&) = delete;

  /// The chunk to hand to the mixer; null when the samples were empty.
  Mix_Chunk* Chunk() const { return FChunk; }
  size_t Bytes() const { return Pcm.size(); }

private:
  std::vector<uint8_t> Pcm;
  Mix_Chunk* FChunk = nullptr;
};
