#pragma once
// TSelectID: a choice offered in a text window: its hit rectangle, the flag it sets and the row
// the script continues at.

#include <cstdint>
#include <string>

struct TRect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const TRect&) const = default;
  /// Left and top edges inside, right and bottom edges outside.
  bool Contains(int32_t x, int32_t y) const {
    return x >= Left && x < Right && y >= Top && y < Bottom;
  }
};

class TSelectID {
public:
  int32_t ID = 0;
  int32_t flagID = 0;
  int32_t flag = 0;
  int32_t go_Label = 0;
  int32_t text_id = 0;
  bool visible = false;
  TRect SelectRect;
  std::u16string text_buffer;
  /// What the hover pass last drew: the colour code (-1 before the first pass), the rectangle and
  /// the text length, so a line is typed again only when one of them changed.
  int32_t drawnColor = -1;
  TRect drawnRect;
  size_t drawnLength = 0;
};
