#pragma once
// TTextID: a text window. Holds the text still to type, the writing position, the font and the
// typing settings; its layer's picture receives the glyphs one by one.

#include <cstdint>
#include <string>
#include <string_view>

#include "text/TextQueue.h"
#include "text/TextSize.h"

class TTextCanvas;
struct TTypingPace;
class TWImage;

class TTextID {
public:
  int32_t ID = 0;
  int32_t win_id = 0;
  bool select = false;
  int32_t FontColor = 0;
  int32_t FontSize = 0;
  TTextQueue text_buffer;
  std::u16string text_out;
  bool Vertical = false;
  int32_t LinePos = 0;
  int32_t RowPos = 0;
  int32_t dScroll = 0;
  int32_t Interval = 0;
  int32_t count = 0;
  int32_t chr_Size = 0;
  bool DirectOut = false;
  bool Scrolling = false;
  bool OutText = false;
  /// Scrolls finished since the last glyph or line break was typed; too many means the writing
  /// position can never come into the window, and typing gives up (see LineScroll).
  int32_t ScrollsSinceTyped = 0;
  /// A click asked for the rest of the queued text at once; cleared when the queue is empty.
  bool FinishNow = false;
  /// Parts of a step (in 1/Per of the pace) carried to the next frame when the pace is not a whole
  /// rate.
  int32_t PaceCarry = 0;

  /// Extent of chr1 at FontSize in the font of picture FileID; {0, 0} when there is no such
  /// picture or no font.
  TSize CH_Size(TTextCanvas& scene, int32_t FileID, int32_t FontSize, const std::u16string& chr1);
  /// Steps to type this frame: chr_Size scaled by the pace, or the whole queue at once.
  int32_t FrameBudget(const TTypingPace& pace);
  /// Types up to OutSize steps (a line break is one step; a scroll ends the frame's typing).
  void TextOut_Size(TTextCanvas& scene, int32_t OutSize, bool bTextOutStarting);
  void TextOut_Line(TTextCanvas& scene, int32_t FileNo, bool bTextOutStarting);
  void TextOut_Row(TTextCanvas& scene, int32_t FileNo, bool bTextOutStarting);
  /// The game's line-break rule: whether the next queued character goes to a new line (column)
  /// with what follows it, though it would fit `at` pixels into a line `length` long.
  bool BreaksBefore(TTextCanvas& scene, int32_t FileNo, int64_t at, int64_t length);
  /// Draws the first queued character at (LinePos, RowPos) and moves it to text_out.
  void TextOut_Word(TTextCanvas& scene, int32_t FileNo, int32_t char_Size, bool bTextOutStarting);
  void LineScroll(TTextCanvas& scene, int32_t char_Size);
  void TextOut_LineScroll(TTextCanvas& scene, int32_t char_Size);
  void RowScroll(TTextCanvas& scene, int32_t char_Size);
  void TextOut_RowScroll(TTextCanvas& scene, int32_t char_Size);
  /// Draws text smoothed in the window's colour and size into a glyph picture that is filled
  /// with the key colour.
  void Get_AntiAliasBMP(TTextCanvas& scene, std::u16string_view text, TWImage& DestCanvas);
  /// Ends a scroll in progress at once, the layer's size and source offset as before it.
  void StopScroll(TTextCanvas& scene);
  /// Gives up the queued text: the window stops typing at the next frame.
  void AbandonText();
};

int CompareTextID(const TTextID& first, const TTextID& second);
