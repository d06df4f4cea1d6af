// The typing steps of a text window: one glyph or one line break at a time, horizontally or in
// vertical columns, handing over to the scrolls when the window is full.

#include <algorithm>

#include "base/WrapInt.h"
#include "graphics/WImage.h"
#include "text/GlyphRenderer.h"
#include "text/LineBreaking.h"
#include "text/TextCanvas.h"
#include "text/TextID.h"

namespace {
const std::u16string kCrLf = u"\r\n";
const std::u16string kReference = u"あ";

bool StartsWithCrLf(const TTextQueue& queue) { return queue.view().starts_with(kCrLf); }

// One character is one UTF-16 unit, except that a surrogate pair stays one glyph.
size_t FirstCharLength(const TTextQueue& queue) {
  const std::u16string_view text = queue.view();
  if (text.empty())
    return 0;
  if (text[0] >= 0xD800 && text[0] < 0xDC00 && text.size() > 1 && text[1] >= 0xDC00 &&
      text[1] < 0xE000)
    return 2;
  return 1;
}

struct WindowSize {
  int64_t W = 0, H = 0;
};
WindowSize SizeOf(const TLayerFrame& layer) {
  return {ToPixels(layer.width), ToPixels(layer.height)};
}

// Moves the CR LF at the head of the queue to the typed text.
void TakeLineBreak(TTextID& t) {
  t.text_out += kCrLf;
  t.text_buffer.pop_front(2);
  t.ScrollsSinceTyped = 0;
}

// Moves a space from the queue to the typed text without drawing it or moving on.
void TakeSpace(TTextID& t) {
  t.text_out += t.text_buffer.view().substr(0, 1);
  t.text_buffer.pop_front(1);
  t.ScrollsSinceTyped = 0;
}

// The 10 ms between DirectOut glyphs, at the player's text speed.
uint32_t GlyphPauseMs(const TTypingPace& pace) {
  if (pace.AsScripted() || pace.Times <= 0 || pace.Per <= 0)
    return 10;
  return static_cast<uint32_t>(std::min<int64_t>(int64_t(10) * pace.Per / pace.Times, 10000));
}

std::u16string FirstChar(const TTextQueue& queue) {
  return std::u16string(queue.view().substr(0, FirstCharLength(queue)));
}

// The character typed last on the current line; 0 when the line has none yet.
char16_t TypedBefore(const TTextID& t) {
  return t.text_out.empty() || t.text_out.ends_with(kCrLf) ? 0 : t.text_out.back();
}
} // namespace

bool TTextID::BreaksBefore(TTextCanvas& scene, int32_t FileNo, int64_t at, int64_t length) {
  const bool across = !Vertical;
  return BreakBefore(scene.LineBreak, text_buffer.view(), at, length, TypedBefore(*this),
                     [&](std::u16string_view chr) -> int64_t {
                       const TSize cell = CH_Size(scene, FileNo, FontSize, std::u16string(chr));
                       return across ? cell.cx : cell.cy;
                     });
}

void TTextID::TextOut_Size(TTextCanvas& scene, int32_t OutSize, bool bTextOutStarting) {
  TLayerFrame* layer = nullptr;
  // Nothing can be typed without the layer, and a negative budget would never type anything:
  // either way the text is given up rather than keeping the window busy for ever.
  if (!scene.GetLayerFrame(win_id, layer) || OutSize < 0) {
    AbandonText();
    return;
  }
  const int32_t FileNo = layer->File_id;
  while (OutSize > 0) {
    if (Vertical)
      TextOut_Row(scene, FileNo, bTextOutStarting);
    else
      TextOut_Line(scene, FileNo, bTextOutStarting);
    if (!Scrolling)
      --OutSize;
    if (text_buffer.empty() || Scrolling)
      break;
  }
}

void TTextID::TextOut_Line(TTextCanvas& scene, int32_t FileNo, bool bTextOutStarting) {
  TLayerFrame* layer = nullptr;
  if (!scene.GetLayerFrame(win_id, layer))
    return AbandonText();
  const auto [W, H] = SizeOf(*layer);
  if (StartsWithCrLf(text_buffer)) {
    const TSize cell = CH_Size(scene, FileNo, FontSize, kReference);
    if (H < int64_t(RowPos) + 2 * cell.cy)
      return LineScroll(scene, cell.cy);
    LinePos = 0;
    RowPos = AddWrap(RowPos, cell.cy);
    TakeLineBreak(*this);
    return;
  }
  const TSize cell = CH_Size(scene, FileNo, FontSize, FirstChar(text_buffer));
  const bool fits = W >= int64_t(LinePos) + cell.cx;
  // A space that does not fit ends the line; the next line does not begin with it.
  if (!fits && LinePos > 0 && text_buffer.view()[0] == u' ')
    return TakeSpace(*this);
  if (!fits || BreaksBefore(scene, FileNo, LinePos, W)) {
    if (H < int64_t(RowPos) + 2 * cell.cy)
      return LineScroll(scene, cell.cy);
    LinePos = 0;
    RowPos = AddWrap(RowPos, cell.cy);
  }
  TextOut_Word(scene, FileNo, cell.cx, bTextOutStarting);
  LinePos = AddWrap(LinePos, cell.cx);
}

void TTextID::TextOut_Row(TTextCanvas& scene, int32_t FileNo, bool bTextOutStarting) {
  TLayerFrame* layer = nullptr;
  if (!scene.GetLayerFrame(win_id, layer))
    return AbandonText();
  const int64_t H = SizeOf(*layer).H;
  if (StartsWithCrLf(text_buffer)) {
    const TSize cell = CH_Size(scene, FileNo, FontSize, kReference);
    const int64_t d = int64_t(LinePos) - cell.cx;
    if (d <= 0)
      return RowScroll(scene, cell.cx);
    LinePos = Wrap32(d);
    RowPos = 0;
    TakeLineBreak(*this);
    return;
  }
  const TSize cell = CH_Size(scene, FileNo, FontSize, FirstChar(text_buffer));
  if (H < int64_t(RowPos) + cell.cy || BreaksBefore(scene, FileNo, RowPos, H)) {
    const int64_t d = int64_t(LinePos) - cell.cx;
    if (d <= 0)
      return RowScroll(scene, cell.cx);
    LinePos = Wrap32(d);
    RowPos = 0;
  }
  TextOut_Word(scene, FileNo, cell.cy, bTextOutStarting);
  RowPos = AddWrap(RowPos, cell.cy);
}

void TTextID::TextOut_Word(TTextCanvas& scene, int32_t FileNo, int32_t /*char_Size*/,
                           bool /*bTextOutStarting*/) {
  const size_t length = FirstCharLength(text_buffer);
  if (length == 0)
    return;
  const std::u16string chr(text_buffer.view().substr(0, length));

  const TSize extent = scene.Glyphs != nullptr ? scene.Glyphs->TextExtent(chr, FontSize) : TSize{};
  TWImage FontBitmap(extent.cx, extent.cy);
  FontBitmap.TransparentFixed = true;
  FontBitmap.TransparentColor = KeyColor;
  FontBitmap.Transparent = true;
  FontBitmap.Fill(KeyColor);
  Get_AntiAliasBMP(scene, chr, FontBitmap);

  TWImage* picture = nullptr;
  if (!FontBitmap.Empty() && scene.GetWImage(FileNo, picture))
    FontBitmap.DrawTransparent(*picture, LinePos, RowPos, KeyColor);

  TLayerFrame* layer = nullptr;
  if (DirectOut && !FontBitmap.Empty() && scene.GetLayerFrame(win_id, layer)) {
    // Game-screen coordinates; the main form adds its panel offset for the window itself.
    const int x = AddWrap(ToPixels(layer->left), LinePos);
    const int y = AddWrap(ToPixels(layer->top), RowPos);
    if (scene.DirectOut != nullptr)
      scene.DirectOut->DirectGlyph(FontBitmap, x, y);
    if (TWImage* screen = scene.ScreenImage())
      FontBitmap.DrawTransparent(*screen, x, y, KeyColor);
    // The pause scales with the player's text speed; typing at once has none.
    const bool atOnce = FinishNow || scene.Pace.TypesAtOnce();
    if (!scene.bSeq_NoWait && !atOnce && scene.DirectOut != nullptr)
      scene.DirectOut->GlyphPause(GlyphPauseMs(scene.Pace));
  }

  text_out += chr;
  text_buffer.pop_front(length);
  ScrollsSinceTyped = 0;
}
