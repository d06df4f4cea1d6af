#pragma once
// The sample format the sound device mixes in; waves are converted to it once, when loaded.

#include <cstdint>

struct TAudioSpec {
  int Freq = 44100;
  uint16_t Format = 0; // an SDL audio format (AUDIO_S16SYS, AUDIO_U8 …)
  int Channels = 2;
};
