// Fuzzes the RIFF WAVE reader and the conversion to the device format: any bytes must either
// give samples inside the input, converted without fault, or a clean EWaveError.

#include <SDL2/SDL_audio.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "sound/WaveConvert.h"
#include "sound/WaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    TWaveImage wave = ParseWave({data, size});
    const uint8_t* first = wave.Samples.data();
    if (!wave.Samples.empty() && (first < data || first + wave.Samples.size() > data + size ||
                                  wave.Samples.size() % wave.Format.FrameBytes() != 0))
      std::abort();
    ConvertWave(wave, TAudioSpec{44100, AUDIO_S16SYS, 2});
  } catch (const EWaveError&) {
  }
  return 0;
}
