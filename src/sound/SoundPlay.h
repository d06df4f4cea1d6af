#pragma once
// The request the main loop hands to the media-player sound (the writer's "Sound check").

#include <cstdint>
#include <string>

struct TSoundPlay {
  int32_t Mode = 0; // 0 = stop, 1 = play
  std::string SoundFile;
  bool Notify = false;     // replay when finished
  bool ModeChange = false; // the main loop must apply Mode
};
