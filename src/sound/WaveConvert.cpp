/*
 * Converts a parsed wave's samples to the device's rate, sample type and channel count with SDL,
 * in one buffer that SDL rewrites in place.
 */
#include "sound/WaveConvert.h"

#include <SDL2/SDL_audio.h>
#include <SDL2/SDL_error.h>

#include <climits>
#include <cstring>
#include <string>

// ReadFormat lets only 8 and 16 bits through; WAVE stores 8-bit samples unsigned and 16-bit ones
// signed little-endian.
static SDL_AudioFormat SourceFormat(const TWaveFormat& f) {
  return f.BitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
}

std::vector<uint8_t> ConvertWave(const TWaveImage& wave, const TAudioSpec& device) {
  SDL_AudioCVT cvt;
  int built = SDL_BuildAudioCVT(&cvt, SourceFormat(wave.Format), uint8_t(wave.Format.Channels),
                                int(wave.Format.SamplesPerSec), device.Format,
                                uint8_t(device.Channels), device.Freq);
  if (built < 0)
    throw EWaveError(std::string("wave: cannot convert to the device format: ") + SDL_GetError());
  size_t len = wave.Samples.size();
  if (len == 0)
    return {};
  // SDL counts in int; refuse sizes it would overflow on rather than corrupt memory.
  if (len > size_t(INT_MAX) / size_t(cvt.len_mult > 0 ? cvt.len_mult : 1))
    throw EWaveError("wave: too long to convert");
  // The data can grow on the way through the conversion, so the buffer gets len_mult times the
  // input: 1000 bytes with a len_mult of 8 need 8000.
  std::vector<uint8_t> buf(len * size_t(cvt.len_mult > 0 ? cvt.len_mult : 1));
  std::memcpy(buf.data(), wave.Samples.data(), len);
  if (built == 0)
    return buf; // already in the device format
  cvt.buf = buf.data();
  cvt.len = int(len);
  if (SDL_ConvertAudio(&cvt) < 0)
    throw EWaveError(std::string("wave: conversion failed: ") + SDL_GetError());
  // Drops the working space beyond the converted length.
  buf.resize(size_t(cvt.len_cvt));
  return buf;
}
