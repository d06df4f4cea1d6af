/*
 * Carries out the script's text-window rows on the scene. Opening a window prepares a picture, a
 * layer and a TTextID that refer to each other by number. The text and choice commands then only
 * append to that window's text_buffer and set OutText; the characters are typed later, while the
 * layer is drawn, and OutText falls once the buffer is empty. The readiness tests watch that flag,
 * so a row that would disturb unfinished typing can be held back. Text and choice rows are checked
 * in full before the window is changed, so a refused row leaves its text and settings as they
 * were.
 */
#include "interpreter/TextCommands.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

#include "base/Encoding.h"
#include "base/Saying.h"
#include "base/WrapInt.h"
#include "database/ScriptRow.h"
#include "interpreter/EfxSetup.h"
#include "scene/Choices.h"
#include "scene/PictureBudget.h"
#include "scene/Scene.h"

namespace {
const std::u16string kCrLf = u"\r\n";
// One full-width character, measured wherever the code needs the size of a cell rather than of a
// particular text.
const std::u16string kReference = u"あ";
// Highest flag number a choice may set; the range is inclusive, so 0 and 100 both pass.
constexpr int32_t kFlagLast = 100;
// More line breaks than any window can show would only keep it scrolling for minutes.
constexpr int32_t kMaxLineBreaks = 1000;

void RunEffect(TScene& scene, const TScriptRow& row, TImageID& layer) {
  EFX_Setup(scene, row.Effect, row.E_Time, row.e0, row.e1, row.e2, row.e3, layer);
}

// The window ID1 and its layer, or a report naming the one that is missing.
bool FindWindow(TScene& scene, const TScriptRow& row, const TReport& report, TTextID*& window,
                TImageID*& layer) {
  if (!scene.GetTextID(row.ID1, window)) {
    report(Say("Quillet", "表示にすべきTextID[%1]が存在しません").arg(row.ID1));
    return false;
  }
  // The layer comes from the window's own win_id, not from the row, so the row has to name only
  // the window.
  if (!scene.GetImageID(window->win_id, layer)) {
    report(Say("Quillet", "表示にすべきImageID[%1]が存在しません").arg(window->win_id));
    return false;
  }
  return true;
}

// Why text at fontSize cannot be typed into this window, if it cannot: a window that does not
// hold one reference cell across its lines would scroll without ever making room.
std::optional<std::string> CannotType(TScene& scene, TTextID& window, const TImageID& layer,
                                      int32_t fontSize) {
  TWImage* picture = nullptr;
  if (!scene.GetWImage(layer.File_id, picture))
    return Say("Quillet", "表示にすべき画像[%1]が存在しません").arg(layer.File_id).str();
  const TSize cell = window.CH_Size(scene, layer.File_id, fontSize, kReference);
  if (cell.cx <= 0 || cell.cy <= 0)
    return Say("Quillet", "文字サイズ[%1]では文字を表示できません").arg(fontSize).str();
  // Lines of a vertical window follow each other across its width, those of a horizontal one down
  // its height, so only that side is tested. A horizontal window 20 pixels high with a cell 24
  // high is refused; one exactly 24 high passes.
  const int32_t room = window.Vertical ? ToPixels(layer.width) : ToPixels(layer.height);
  const int32_t need = window.Vertical ? cell.cx : cell.cy;
  if (room < need) // one whole sentence for each direction, so each reads as it should
    return (window.Vertical
                ? Say("Quillet",
                      "TextID[%1]のウィンドウ(幅%2)が1文字分(%3)より小さいため表示できません")
                : Say("Quillet",
                      "TextID[%1]のウィンドウ(高さ%2)が1文字分(%3)より小さいため表示できません"))
        .arg(window.ID)
        .arg(room)
        .arg(need)
        .str();
  return std::nullopt;
}

// LinePos is the x and RowPos the y of the writing position, in both directions of writing. A
// vertical window begins with its rightmost column: 640 pixels wide with a 24-pixel cell gives
// LinePos 616. The cell is measured with window.FontSize, so callers must set that first.
void SetWindowStart(TScene& scene, TTextID& window, int32_t FileID, int32_t widthPixels) {
  window.RowPos = 0;
  if (!window.Vertical) {
    window.LinePos = 0;
    return;
  }
  const TSize cell = window.CH_Size(scene, FileID, window.FontSize, kReference);
  window.LinePos = AddWrap(widthPixels, -int64_t(cell.cx));
}

// The list owns each choice through a unique_ptr, so the returned reference stays valid when the
// list grows, but not after the choice is removed.
TSelectID& ChoiceNumbered(TScene& scene, int32_t number) {
  TSelectID* choice = nullptr;
  if (scene.GetSelectID(number, choice))
    return *choice;
  scene.SelectIDList.push_back(std::make_unique<TSelectID>());
  scene.SelectIDList.back()->ID = number;
  return *scene.SelectIDList.back();
}

// Gives the rectangle in game-screen pixels, the space the mouse tests use: the layer's corner
// plus the window's writing position. It must be taken before the line is typed, while that
// position is still the line's start. A horizontal line is measured as a whole; a vertical one is
// one cell wide and a cell high per UTF-16 unit, so five units of 24 pixels give 120.
TRect ChoiceRect(TScene& scene, TTextID& window, const TImageID& layer,
                 const std::u16string& text) {
  const int32_t x = AddWrap(ToPixels(layer.left), window.LinePos);
  const int32_t y = AddWrap(ToPixels(layer.top), window.RowPos);
  if (!window.Vertical) {
    const TSize extent = window.CH_Size(scene, layer.File_id, window.FontSize, text);
    return {x, y, AddWrap(x, extent.cx), AddWrap(y, extent.cy)};
  }
  const TSize cell = window.CH_Size(scene, layer.File_id, window.FontSize, kReference);
  return {x, y, AddWrap(x, cell.cx), AddWrap(y, int64_t(cell.cy) * int64_t(text.size()))};
}
} // namespace

bool cmdCreateTextWindow(TScene& scene, const TScriptRow& row, const TReport& /*report*/) {
  TWImage* picture = nullptr;
  // A picture already stored under c7 is replaced, so the bytes it holds now are given to the
  // budget with the new size; a number not in use counts as 0.
  const uint64_t held = scene.GetWImage(row.c7, picture) ? PictureBytes(*picture) : 0;
  // Asked before anything in the scene is touched, because returning false promises that nothing
  // changed.
  if (!scene.PictureBudget.Fits(held, PictureBytes(row.c4, row.c3, TPixelFormat::pf32bit)))
    return false;
  if (!scene.CreateWImage(row.c7, picture) || picture == nullptr)
    throw std::runtime_error(Say("Quillet", "テキストウィンドウの画像を作れません"));
  picture->SetFileName("TextFormat");
  try {
    picture->SetPixelFormat(TPixelFormat::pf32bit);
    picture->SetSize(row.c4, row.c3);
  } catch (...) {
    // The picture may have changed format or size before the exception, so the budget records what
    // it really holds now. Without this the total would drift from the pictures in memory.
    scene.PictureBudget.Change(held, PictureBytes(*picture));
    throw;
  }
  scene.PictureBudget.Change(held, PictureBytes(*picture));
  // Fill and transparent colour are the same, so the window shows nothing but the text typed on
  // it.
  picture->Fill(KeyColor);
  picture->TransparentFixed = true;
  picture->TransparentColor = KeyColor;
  picture->Transparent = true;

  TImageID* layer = nullptr;
  scene.CreateImageID(row.w_id, layer);
  layer->Settext(picture->FileName());
  layer->Settext("Text Format");
  layer->TextOut = false;
  layer->Text_ID = row.ID1;
  layer->time = row.ExecTime;
  layer->win_mode = row.c6;
  layer->Transparent = true;
  // Number and picture pointer must change together, since the scene's binding lists are keyed by
  // both.
  layer->Bind(row.c7, picture);
  RunEffect(scene, row, *layer);
  // Set after the effect, so the row's rectangle is what stands whatever the effect setup did. The
  // order is top, left, height, width.
  layer->top = ToFixed(row.c1);
  layer->left = ToFixed(row.c2);
  layer->height = ToFixed(row.c3);
  layer->width = ToFixed(row.c4);
  layer->ver_scroll = layer->hor_scroll = 0;
  layer->Setwait(true);
  layer->Setvisible(true);

  TTextID* window = nullptr;
  if (!scene.GetTextID(row.ID1, window)) {
    scene.TextList.push_back(std::make_unique<TTextID>());
    window = scene.TextList.back().get();
    window->ID = row.ID1;
  }
  // Stopped before win_id changes, while the window still names the layer it was using.
  window->StopScroll(scene);
  window->win_id = row.w_id;
  window->text_buffer.clear();
  window->text_out.clear();
  window->FontSize = row.c5;
  // With any other mode a reused window keeps its direction and writing position. FontSize is
  // already set here because a vertical start is measured with it.
  if (row.Com_mode == 0 || row.Com_mode == 1) {
    window->Vertical = row.Com_mode == 1;
    SetWindowStart(scene, *window, row.c7, row.c4);
  }
  window->OutText = false;
  // Sorting moves only the owning pointers, so the TTextID objects stay where they are.
  std::stable_sort(scene.TextList.begin(), scene.TextList.end(),
                   [](const auto& a, const auto& b) { return CompareTextID(*a, *b) < 0; });
  return true;
}

bool cmdShowText(TScene& scene, const TScriptRow& row, const TReport& report) {
  TTextID* window = nullptr;
  TImageID* layer = nullptr;
  if (!FindWindow(scene, row, report, window, layer))
    return false;
  if (row.c7 < 0) {
    report(Say("Quillet", "文字送り数[%1]が負のため表示できません").arg(row.c7));
    return false;
  }
  // Only the upper end is limited; a zero or negative count passes and simply adds no breaks.
  if (row.c1 > kMaxLineBreaks) {
    report(Say("Quillet", "改行数[%1]が多すぎます(上限%2)").arg(row.c1).arg(kMaxLineBreaks));
    return false;
  }
  // Tested with the row's size, not the window's present one, because the text will be typed in
  // the row's size.
  if (auto reason = CannotType(scene, *window, *layer, row.c5)) {
    report(*reason);
    return false;
  }

  layer->Settext(row.text_file);
  layer->TextOut = true;
  // Appended, so anything still queued is typed first.
  window->text_buffer += Utf8ToUtf16(row.text_file);
  window->FontColor = row.c4;
  window->FontSize = row.c5;
  window->Interval = row.c6;
  window->chr_Size = row.c7;
  window->select = false;
  window->OutText = true;
  // Must be worked out now: the first typing step replaces a chr_Size of 0 with the length of the
  // queue. A c7 of 0 with c6 of 50 gives true; with c6 of 0 it gives false.
  window->DirectOut = window->chr_Size == 0 && window->Interval > 0;
  layer->Setwait(true);
  RunEffect(scene, row, *layer);
  for (int32_t i = 0; i < row.c1; ++i)
    window->text_buffer += kCrLf;
  return row.c2 == 0;
}

void cmdAddChoice(TScene& scene, const TScriptRow& row, const TReport& report) {
  TTextID* window = nullptr;
  TImageID* layer = nullptr;
  if (!FindWindow(scene, row, report, window, layer))
    return;
  if (row.c1 < 0 || row.c1 > kFlagLast) {
    report(Say("Quillet", "フラグ番号[%1]が0～%2の範囲外です").arg(row.c1).arg(kFlagLast));
    return;
  }
  if (auto reason = CannotType(scene, *window, *layer, row.c5)) {
    report(*reason);
    return;
  }

  // Kept without the line break, which is queued but must not count in the measured rectangle.
  const std::u16string text = Utf8ToUtf16(row.text_file);
  layer->Settext(row.text_file);
  layer->TextOut = true;
  window->text_buffer += text + kCrLf;
  window->FontColor = row.c4;
  window->FontSize = row.c5;
  window->select = true;
  window->OutText = true;
  // The row sets neither chr_Size nor Interval, so the values the window already has decide this.
  window->DirectOut = window->chr_Size == 0 && window->Interval > 0;
  layer->Setvisible(true);
  layer->Setwait(true);
  RunEffect(scene, row, *layer);

  TSelectID& choice = ChoiceNumbered(scene, static_cast<int32_t>(scene.SelectIDList.size()));
  choice.text_buffer += text + kCrLf;
  choice.text_id = row.ID1;
  choice.flagID = row.c1;
  choice.flag = row.c2;
  choice.go_Label = row.c3;
  choice.visible = true;
  // Needs the FontSize assigned above, since the text is measured in the window's size. Hover and
  // click tests both use this rectangle.
  choice.SelectRect = ChoiceRect(scene, *window, *layer, text);
}

void cmdSetTextPos(TScene& scene, const TScriptRow& row, const TReport& report) {
  TTextID* window = nullptr;
  TImageID* layer = nullptr;
  if (!FindWindow(scene, row, report, window, layer))
    return;
  switch (row.Com_mode) {
  case 0: {
    const TSize cell = window->CH_Size(scene, layer->File_id, window->FontSize, kReference);
    // Multiplied in 64 bits and then wrapped, because a large script value would overflow a 32-bit
    // product. Three cells of 24 pixels give 72, counted from the window's corner.
    window->LinePos = Wrap32(int64_t(cell.cx) * row.c1);
    window->RowPos = Wrap32(int64_t(cell.cy) * row.c2);
    break;
  }
  case 1:
    window->LinePos = AddWrap(window->LinePos, row.c1);
    window->RowPos = AddWrap(window->RowPos, row.c2);
    break;
  case 2:
    window->LinePos = row.c1;
    window->RowPos = row.c2;
    break;
  default:
    break;
  }
}

// A window that does not exist is nothing to clear and is passed over quietly, while a window
// without its layer or picture raises an error.
void cmdClearTextWindow(TScene& scene, const TScriptRow& row) {
  TTextID* window = nullptr;
  if (!scene.GetTextID(row.ID1, window))
    return;
  TImageID* layer = nullptr;
  if (!scene.GetImageID(window->win_id, layer))
    throw std::runtime_error(Say("Quillet", "テキストウィンドウ %1 にレイヤー %2 がありません")
                                 .arg(row.ID1)
                                 .arg(window->win_id));
  layer->Settext("");
  layer->TextOut = false;
  TWImage* picture = nullptr;
  if (!scene.GetWImage(layer->File_id, picture))
    throw std::runtime_error(Say("Quillet", "テキストウィンドウ %1 に画像 %2 がありません")
                                 .arg(row.ID1)
                                 .arg(layer->File_id));
  // Only the pixel format can change here, but that may make the picture larger, so the budget is
  // asked before the conversion and told the real size after it.
  const uint64_t held = PictureBytes(*picture);
  if (!scene.PictureBudget.Fits(
          held, PictureBytes(picture->Width(), picture->Height(), TPixelFormat::pf32bit)))
    throw std::runtime_error(
        Say("Quillet", "テキストウィンドウ %1: その画像が画像用のメモリに収まりません")
            .arg(row.ID1));
  picture->SetPixelFormat(TPixelFormat::pf32bit);
  scene.PictureBudget.Change(held, PictureBytes(*picture));
  picture->Fill(KeyColor);
  picture->TransparentFixed = true;
  picture->TransparentColor = KeyColor;
  picture->Transparent = true;

  // A scroll cut short would leave the layer shrunk and the window waiting for its end.
  window->StopScroll(scene);
  window->text_buffer.clear();
  window->text_out.clear();
  window->OutText = false;
  window->FontSize = row.c5;
  RunEffect(scene, row, *layer);
  // Follows StopScroll and the new FontSize, as a vertical start depends on both the layer's width
  // and the cell.
  SetWindowStart(scene, *window, layer->File_id, ToPixels(layer->width));
  // Choices left behind would still answer clicks, and the hover pass could type them back into
  // the emptied window.
  RemoveChoicesOf(scene, row.ID1);
  layer->Setvisible(false);
  layer->Setwait(true);
}

bool TextWindowOpenReady(TScene& scene, int32_t ID1) {
  TTextID* window = nullptr;
  return !scene.GetTextID(ID1, window) || !window->OutText;
}

// Asking has an effect: a hidden layer is shown by the first call, which answers NotReady, and
// only a later call can answer Ready. The old visibility must therefore be read before Setvisible.
TTextReadiness TextShowReady(TScene& scene, int32_t ID1) {
  TTextID* window = nullptr;
  TImageID* layer = nullptr;
  if (!scene.GetTextID(ID1, window))
    return TTextReadiness::WindowMissing;
  if (!scene.GetImageID(window->win_id, layer))
    return TTextReadiness::LayerMissing;
  const bool wasVisible = layer->visible();
  layer->Setvisible(true);
  return !window->OutText && wasVisible ? TTextReadiness::Ready : TTextReadiness::NotReady;
}

// Does not look at the layer, so LayerMissing is not returned here; cmdSetTextPos reports that
// case itself.
TTextReadiness TextPosReady(TScene& scene, int32_t ID1) {
  TTextID* window = nullptr;
  if (!scene.GetTextID(ID1, window))
    return TTextReadiness::WindowMissing;
  return window->OutText ? TTextReadiness::NotReady : TTextReadiness::Ready;
}
