// The command table assembled from its parts, the entries shared by many commands, and lookups.

#include "authoring/CommandHelp.h"

#include <strings.h>

#include <algorithm>
#include <string>

#include "authoring/CommandHelpParts.h"
#include "authoring/ScriptColumns.h"

namespace {
// Builds the command reference once and answers lookups in it. The functions declared in
// CommandHelpParts.h hand over their commands; AssembleTable puts the columns of each in layout
// order and the commands in code order, and CommandHelpTable keeps the result in a function-local
// static. FindColumnHelp goes through FindCommandHelp to a command's own columns and falls back to
// EveryRowColumns. Column names match when their lengths agree and their letters differ at most in
// case. The public lookups return pointers into these static tables, so callers may keep them but
// must not free them.
bool SameColumn(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// The result points into `columns`, so it lasts only while that vector lives unchanged. The first
// match wins; a second entry for the same column would never be found.
const TColumnHelp* FindIn(const std::vector<TColumnHelp>& columns, std::string_view column) {
  const auto it = std::find_if(columns.begin(), columns.end(), [column](const TColumnHelp& c) {
    return SameColumn(c.column, column);
  });
  return it == columns.end() ? nullptr : &*it;
}

} // namespace

const std::vector<TColumnHelp>& EffectColumns() {
  // Filled on the first call and kept from then on. The entries hold string_views, which own no
  // text, so whatever is added here must be a literal or otherwise outlive the table.
  static const std::vector<TColumnHelp> columns = {
      {"Effect",
       {"効果", "effect"},
       {"この行のレイヤー（文字ウィンドウの行ではそのレイヤー）か画面全体にかける効果",
        "effect started on the row's layer (for a text window, its layer) or on the whole "
        "screen"},
       {"0 なし、1 画面フェード、2 レイヤーフェード、3 画面マスクワイプ、4 レイヤーマスクワイプ、"
        "5 暗く、6 画面ホールド、7 レイヤーホールド、8 加算、9 減算、10 渦（画面）、20 残像。"
        "ほかの値は効果なし（深さの変化だけ）",
        "0 none, 1 screen fade, 2 layer fade, 3 screen mask wipe, 4 layer mask wipe, 5 darken, "
        "6 screen hold, 7 layer hold, 8 additive, 9 subtractive, 10 whirl (screen), "
        "20 afterimage; any other value: no effect, only the depth moves"}},
      {"e_time",
       {"長さ", "frames"},
       {"効果の長さ。負の値は絶対値のコマ数で、深さは e_start のまま",
        "length of the effect; a negative value lasts its absolute value with the depth held at "
        "e_start"},
       {"描画コマ数（正の値はプレイヤーの効果速度の設定で伸び縮みします）",
        "drawn frames (the player's effect speed setting scales a positive length)"}},
      {"e_mode",
       {"変化", "change"},
       {"深さを動かすか", "whether the depth moves"},
       {"0 = e_start のまま、0 以外 = e_start から e_end へ",
        "0 holds e_start; non-zero moves from e_start to e_end"}},
      {"e_start",
       {"始め", "from"},
       {"効果の始めの深さ", "depth at the start of the effect"},
       {"0〜255（0 透明、255 完全）", "0–255 (0 clear, 255 full)"}},
      {"e_end",
       {"終わり", "to"},
       {"e_mode が 0 以外のとき向かう深さ。フェードとワイプは 0 で隠れ、255 で表示されて終わります",
        "depth moved to when e_mode is non-zero; fades and wipes end hidden at 0 and shown at "
        "255"},
       {"0〜255", "0–255"}},
      {"e_FileID",
       {"マスク", "mask"},
       {"マスクワイプ（効果 3・4）に使うマスク画像",
        "mask picture of the mask wipes (effects 3 and 4)"},
       {"画像番号（コマンド 1 のモード 3 で読み込んだ 8 ビット画像）",
        "image number (an 8-bit picture loaded by command 1 in mode 3)"}},
  };
  return columns;
}

namespace {
// Columns in the order of the table's layout, so every reader lists them alike.
size_t LayoutPosition(std::string_view column) {
  // A name that is not in kScriptColumns yields end(), hence the position kScriptColumns.size():
  // it sorts behind the known columns instead of failing.
  const auto it = std::find_if(kScriptColumns.begin(), kScriptColumns.end(),
                               [column](std::string_view c) { return SameColumn(c, column); });
  return static_cast<size_t>(it - kScriptColumns.begin());
}

std::vector<TCommandHelp> AssembleTable() {
  std::vector<TCommandHelp> table;
  // Each part returns a temporary vector, which the inner loop keeps alive, so its commands can be
  // sorted in place and then moved out without copying their columns.
  for (auto part : {PictureCommandHelp, TextCommandHelp, SoundCommandHelp, FlowCommandHelp})
    for (TCommandHelp& command : part()) {
      // Stable, so columns that share a position, such as several unknown names, keep the order
      // their part gave them.
      std::stable_sort(command.columns.begin(), command.columns.end(),
                       [](const TColumnHelp& a, const TColumnHelp& b) {
                         return LayoutPosition(a.column) < LayoutPosition(b.column);
                       });
      table.push_back(std::move(command));
    }
  // This sort is not stable: if two parts described the same code, which of them FindCommandHelp
  // returned would be unspecified. Codes therefore have to be unique across the parts.
  std::sort(table.begin(), table.end(),
            [](const TCommandHelp& a, const TCommandHelp& b) { return a.code < b.code; });
  return table;
}
} // namespace

const std::vector<TColumnHelp>& EveryRowColumns() {
  static const std::vector<TColumnHelp> columns = {
      {"seq_no",
       {},
       {"行番号。行は seq_no "
        "の小さい順に実行され、ジャンプ・選択肢・停止行・セーブはこの番号で行を指します",
        "row number: rows run in ascending seq_no; jumps, choices, the stop line and saves name "
        "rows by it"},
       {"整数。重なってもよく、そのときは先の行が指されます",
        "integer; may repeat, and then the earlier row is the one named"}},
      {"ExecTime",
       {"時刻", "time"},
       {"この行を実行してよい最も早い時刻。0（空欄も 0）の行は、実行されるときスクリプト時計を 0 "
        "に戻します",
        "earliest time the row may run; a row with 0 (an empty cell reads as 0) sets the script "
        "clock back to 0 when it runs"},
       {"ミリ秒（スクリプト時計）", "milliseconds on the script clock"}},
      {"TickCount",
       {},
       {"行が実行されるたびにプログラムが書く、前の行からの時間。0 以上なら既読の行です",
        "written by the program each time the row runs: the time since the previous row; 0 or "
        "more marks the row as read"},
       {"ミリ秒。一度も実行されていない行は負", "milliseconds; negative for a row never run"}},
      {"command",
       {},
       {"コマンド番号", "command code"},
       {"この一覧のコード。ほかの値は何もしません",
        "a code of this reference; any other value does "
        "nothing"}},
  };
  return columns;
}

// Takes `own` by value and extends that copy. If it already holds e_start, for example, the other
// five shared entries are appended and the command's wording of e_start stays. The appended order
// does not matter, since AssembleTable sorts the columns later.
std::vector<TColumnHelp> WithEffectColumns(std::vector<TColumnHelp> own) {
  for (const TColumnHelp& shared : EffectColumns())
    if (!FindIn(own, shared.column))
      own.push_back(shared);
  return own;
}

TTwoLanguages LayerOutputModes() {
  return {"0 そのまま（透過ならその色を抜く）、1 拡大縮小、2 アルファチャンネル付き、8 "
          "効果領域（下を暗くする。効果 5 で）",
          "0 plain copy (colour-keyed when transparent), 1 stretched, 2 with alpha channel, "
          "8 effect region (darkens what lies below, with effect 5)"};
}

TTwoLanguages TextColours() {
  // Because 0 to 6 are taken by named colours, they cannot be read as colour sums: 0 is light grey
  // and black is 1. Red 255 with green 128 and no blue is 255 + 128 × 256 = 33023.
  return {"0 薄い灰、1 黒、2 赤、3 青、4 黄、5 緑、6 紫、ほかの値は色そのもの（赤 + 緑 × 256 + 青 "
          "× 65536）",
          "0 light grey, 1 black, 2 red, 3 blue, 4 yellow, 5 green, 6 violet; any other value is "
          "the colour itself (red + green × 256 + blue × 65536)"};
}

const std::vector<TCommandHelp>& CommandHelpTable() {
  // The parts run inside this initialisation, so they must not call CommandHelpTable or the
  // lookups built on it; that would re-enter the static while it is being initialised.
  static const std::vector<TCommandHelp> table = AssembleTable();
  return table;
}

const TCommandHelp* FindCommandHelp(int32_t code) {
  const auto& table = CommandHelpTable();
  const auto it = std::find_if(table.begin(), table.end(),
                               [code](const TCommandHelp& c) { return c.code == code; });
  return it == table.end() ? nullptr : &*it;
}

// The command's entry is tried first so that it can override a general one: cmdNoOp has its own
// text for ExecTime, while cmdWaitClick, with no columns, gets the general one. An unknown code
// still finds the general columns.
const TColumnHelp* FindColumnHelp(int32_t code, std::string_view column) {
  if (const TCommandHelp* command = FindCommandHelp(code))
    if (const TColumnHelp* own = FindIn(command->columns, column))
      return own;
  return FindIn(EveryRowColumns(), column);
}
