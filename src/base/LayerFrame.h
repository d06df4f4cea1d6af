#pragma once
// TLayerFrame: where a layer stands and what its picture is, in 1/1024 pixel — the part of a
// layer that a text window's typing and scrolling move. TImageID is one.

#include <cstdint>

struct TLayerFrame {
  bool Fwait = false;
  int32_t File_id = 0;
  int32_t top = 0, left = 0, width = 0, height = 0; // 1/1024 pixel
  int32_t ver_scroll = 0, hor_scroll = 0;           // 1/1024 pixel
  int32_t EFX = 0;

  bool wait() const { return Fwait; }
  void Setwait(bool Value) { Fwait = Value; }
};
