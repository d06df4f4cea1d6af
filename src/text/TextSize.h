#pragma once
// TSize: the extent of a text in pixels (width cx, height cy), as the canvas measures it.

struct TSize {
  int cx = 0;
  int cy = 0;
};
