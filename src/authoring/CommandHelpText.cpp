// The reference of the text-window and choice commands (21, 22, 23, 24, 29).

#include "authoring/CommandHelpParts.h"
#include "interpreter/CommandCodes.h"

namespace {
// Heading of ID1 in every command here, so that the tables call the window by one name.
const TTwoLanguages kWindowName = {"ウィンドウ", "window"};
// Used where a missing window is no error: creating one, and clearing one that may not exist. The
// typing commands use WindowTyping, whose values text adds that the run stops.
const TTwoLanguages kWindowNumber = {"文字ウィンドウ番号", "text window number"};
// Being in an unnamed namespace, this does not clash with the constant of the same name for the
// picture commands.
const TTwoLanguages kPixels = {"ピクセル", "pixels"};

// Text and choice rows wait for their window, so a page is typed in the order it is written.
TColumnHelp WindowTyping(TTwoLanguages meaning) {
  // Serves ShowText, AddChoice and SetTextPos, which all need an existing window. Only the meaning
  // differs, and each caller's meaning has to mention the wait, because this part covers just the
  // missing window.
  return {"ID1",
          kWindowName,
          meaning,
          {"文字ウィンドウ番号（なければ知らせて実行を止めます）",
           "text window number (a missing one is reported and "
           "stops the run)"}};
}

// The size is in c5 for each command that has one, always in points although the window's own
// measures are in pixels; only the meaning varies with the caller.
TColumnHelp FontSize(TTwoLanguages meaning) {
  return {"c5", {"文字サイズ", "font size"}, meaning, {"ポイント", "points"}};
}

// The columns depend on each other: the smallest useful height or width follows from the direction
// in command_mode, and from the letter size in c5. The picture in c7 is made by the command, not
// loaded beforehand, so its number must be free of loaded pictures. Running the row again with the
// same ID1 empties the window and does not add a second one.
TCommandHelp CreateTextWindow() {
  return {Code::cmdCreateTextWindow,
          "cmdCreateTextWindow",
          {"文字ウィンドウ ID1 をレイヤー Image_ID に作ります。下地は新しく作る透明な画像 c7 です",
           "creates text window ID1 on layer Image_ID, on a new transparent picture c7"},
          WithEffectColumns(
              {{"Image_ID",
                {"レイヤー", "layer"},
                {"ウィンドウを表示するレイヤー", "layer that shows the window"},
                {"レイヤー番号", "layer number"}},
               {"command_mode",
                {"向き", "direction"},
                {"書く向き", "writing direction"},
                {"0 横書き、1 縦書き（右から左へ）、ほか 向きと書き出し位置を変えない",
                 "0 across, 1 down (columns right to left), other values keep the direction and "
                 "the typing position"}},
               {"ID1",
                kWindowName,
                {"作るウィンドウ。同じ番号のウィンドウは空にして使い直します",
                 "window made; one of the same number is emptied and used again"},
                kWindowNumber},
               {"c1", {"上", "top"}, {"ウィンドウの上端", "top edge of the window"}, kPixels},
               {"c2", {"左", "left"}, {"ウィンドウの左端", "left edge of the window"}, kPixels},
               {"c3",
                {"高さ", "height"},
                {"ウィンドウの高さ（横書きなら 1 行分以上）",
                 "height of the window (at least one line when across)"},
                kPixels},
               {"c4",
                {"幅", "width"},
                {"ウィンドウの幅（縦書きなら 1 列分以上）",
                 "width of the window (at least one column when down)"},
                kPixels},
               FontSize({"文字の大きさ", "size of the letters"}),
               {"c6",
                {"出力", "output"},
                {"ウィンドウのレイヤーの描き方（ふつうは 0）",
                 "output mode of the window's layer (usually 0)"},
                LayerOutputModes()},
               {"c7",
                {"下地", "picture"},
                {"ウィンドウの下地として作る画像。読み込んだ画像と重ならない番号にします",
                 "picture made as the window's page; give it a number no loaded picture uses"},
                {"画像番号", "image number"}}})};
}

// The list skips c3, as the command has no use for it. c6 and c7 work together: c6 counts only
// while c7 is 0. Twenty letters with c7 = 3 need seven frames; with c7 = 0 and c6 = 1 they are
// drawn one by one with 20 pauses of 10 ms, 200 ms in all. Note that 0 in c2 means waiting for the
// click, so a row that should run on needs a non-zero value.
TCommandHelp ShowText() {
  return {
      Code::cmdShowText,
      "cmdShowText",
      {"文字ウィンドウ ID1 に text_exec を打ち込みます。c2 が 0 なら、その後クリックを待ちます",
       "types text_exec into text window ID1; with c2 = 0 the story then waits for a click"},
      WithEffectColumns(
          {WindowTyping({"打ち込むウィンドウ。前の文字を打ち終えるまで、この行は待ちます",
                         "window typed into; the row waits until it has typed everything "
                         "before"}),
           {"text_exec",
            {"本文", "text"},
            {"打ち込む文字", "the text typed"},
            {"文字。改行は CR LF", "text; line breaks are CR LF"}},
           {"c1",
            {"改行", "breaks"},
            {"文字の後に加える改行の数", "line breaks added after the text"},
            {"0〜1000（0 以下はなし）", "0–1000 (0 or less: none)"}},
           {"c2",
            {"待ち", "wait"},
            {"この行の後でクリックを待つか", "whether the story waits for a click after the row"},
            {"0 = 待つ、0 以外 = 待たずに進む", "0 waits, non-zero goes on"}},
           {"c4", {"色", "colour"}, {"文字の色", "colour of the letters"}, TextColours()},
           FontSize({"文字の大きさ", "size of the letters"}),
           {"c6",
            {"直接描画", "direct"},
            {"c7 が 0 のとき 1 以上なら、一文字ずつ直接画面に描き、文字ごとに 10 ms 止まります",
             "with c7 = 0, 1 or more draws each letter straight onto the screen with a 10 ms "
             "pause after each"},
            {"0 または 1 以上", "0, or 1 or more"}},
           {"c7",
            {"速さ", "speed"},
            {"1 コマに打つ文字数", "letters typed per frame"},
            {"0 = 次のコマで全部、1 以上 = その数（負の値は断ります）",
             "0: all at the next frame; 1 or more: that many (a negative value is refused)"}}})};
}

// c1 to c3 say what happens when the choice is taken, c4 and c5 how it looks. With c1 = 5, c2 = 1
// and c3 = 200, taking it writes 1 to flag 5 and goes on with row 200 itself, not the row after
// it. The colour in c4 lasts only until the mouse first passes over, as the choice is light grey
// once the mouse has left.
TCommandHelp AddChoice() {
  return {
      Code::cmdAddChoice,
      "cmdAddChoice",
      {"文字ウィンドウ ID1 に選択肢 text_exec を打ち込みます。選ばれるとフラグ c1 に c2 が入り、"
       "行 c3 から続きます",
       "types choice text_exec into text window ID1; taking it sets flag c1 to c2 and continues "
       "at row c3"},
      WithEffectColumns(
          {WindowTyping({"選択肢を打ち込むウィンドウ。前の文字を打ち終えるまで、この行は待ちます",
                         "window the choice is typed into; the row waits until it has typed "
                         "everything before"}),
           {"text_exec",
            {"選択肢", "choice"},
            {"選択肢の文字（1 行。ウィンドウがスクロールしないように）",
             "text of the choice (one line; the window must not scroll)"},
            {"文字", "text"}},
           {"c1",
            {"フラグ", "flag"},
            {"選ばれたときに書くフラグ", "flag written when the choice is taken"},
            {"フラグ番号 0〜100", "flag number 0–100"}},
           {"c2",
            {"値", "value"},
            {"そのフラグに入れる値", "value the flag gets"},
            {"整数", "integer"}},
           {"c3",
            {"行先", "go to"},
            {"選ばれたら続ける行。その行自身から実行します",
             "row the story continues at, that row itself first"},
            {"seq_no（0 以下は移らない）", "a seq_no (0 or less: stays where it is)"}},
           {"c4",
            {"色", "colour"},
            {"最初の色。マウスが来ると黄、離れると薄い灰になります",
             "first colour; it turns yellow under the mouse and light grey elsewhere"},
            TextColours()},
           FontSize({"選択肢の文字の大きさ", "size of the choice's letters"})})};
}

// c1 and c2 have no unit of their own, so their values text points to command_mode. With c1 = 10,
// mode 1 moves ten pixels on from the current position, while mode 2 means pixel 10 of the window
// wherever typing stood before. The command draws nothing, which is why no effect columns are
// added.
TCommandHelp SetTextPos() {
  return {
      Code::cmdSetTextPos,
      "cmdSetTextPos",
      {"文字ウィンドウ ID1 の書き出し位置を動かします",
       "moves the typing position of text window ID1"},
      {WindowTyping({"位置を変えるウィンドウ。打ち終えるまで、この行は待ちます",
                     "window whose position changes; the row waits until it has typed "
                     "everything"}),
       {"command_mode",
        {"単位", "unit"},
        {"c1・c2 の単位", "unit of c1 and c2"},
        {"0 文字（「あ」の大きさ）単位、1 今の位置からのピクセル、2 ウィンドウ内のピクセル、ほか "
         "何もしない",
         "0 letter cells (the size of \"あ\"), 1 pixels from the current position, 2 pixels "
         "in the window, other values do nothing"}},
       {"c1", {"横", "x"}, {"横の位置", "position across"}, {"モードの単位", "the mode's unit"}},
       {"c2", {"縦", "y"}, {"縦の位置", "position down"}, {"モードの単位", "the mode's unit"}}}};
}

// Describes ID1 itself instead of calling WindowTyping, because clearing a window that does not
// exist is harmless and does not stop the run. The font size is listed although nothing is typed:
// it holds for the text that follows, and for down writing the starting position is worked out
// from it.
TCommandHelp ClearTextWindow() {
  return {Code::cmdClearTextWindow,
          "cmdClearTextWindow",
          {"文字ウィンドウ ID1 を空にし、その選択肢を消して隠します",
           "empties text window ID1, removes its choices and hides it"},
          WithEffectColumns(
              {{"ID1",
                kWindowName,
                {"空にするウィンドウ。なければ何もしません",
                 "window emptied; nothing happens when it does not exist"},
                kWindowNumber},
               FontSize({"これからの文字の大きさ（縦書きの書き出し位置もこれで決まります）",
                         "size of the letters from now on (it also sets where down writing "
                         "starts)"})})};
}
} // namespace

// Each function above has to be listed here to reach the reference.
std::vector<TCommandHelp> TextCommandHelp() {
  return {CreateTextWindow(), ShowText(), AddChoice(), SetTextPos(), ClearTextWindow()};
}
