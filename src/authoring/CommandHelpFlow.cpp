// The reference of the commands that steer the story (80–87, 91).

#include "authoring/CommandHelpParts.h"
#include "interpreter/CommandCodes.h"

namespace {
// A jump lands on the row it names and the story goes on after it.
TColumnHelp JumpTarget(const char* column, TTwoLanguages meaning) {
  // The name and the values are the same for each jump, so only the column and its meaning are
  // passed in. `column` is kept as a view of the caller's characters, not copied, so pass a
  // literal. If c3 is 120 and the next row is 130, the story goes on with 130.
  return {
      column,
      {"行先", "after"},
      meaning,
      {"seq_no（その行がなければ、この行の次へ）", "a seq_no (none such: the row after this one)"}};
}

// Describes the three conditions as pairs of columns, the flag in the odd-numbered column and the
// value it is compared with in the even one. The flag range starts at 1 because 0 or less switches
// a condition off; flag 0, which cmdSetFlag accepts, can therefore not be tested here.
std::vector<TColumnHelp> FlagConditions() {
  std::vector<TColumnHelp> out;
  static const char* const columns[] = {"c1", "c2", "c3", "c4", "c5", "c6"};
  static const TTwoLanguages flagNames[] = {
      {"フラグ1", "flag 1"}, {"フラグ2", "flag 2"}, {"フラグ3", "flag 3"}};
  static const TTwoLanguages valueNames[] = {
      {"値1", "value 1"}, {"値2", "value 2"}, {"値3", "value 3"}};
  // Condition i uses columns[2 * i] and columns[2 * i + 1]: for i = 1 these are c3, named flag 2,
  // and c4, named value 2. The three arrays have to stay in step with this bound.
  for (int i = 0; i < 3; ++i) {
    out.push_back({columns[2 * i],
                   flagNames[i],
                   {"条件のフラグ。0 以下ならこの条件はありません",
                    "flag of the condition; 0 or less: no such condition"},
                   {"フラグ番号 1〜100", "flag number 1–100"}});
    out.push_back({columns[2 * i + 1],
                   valueNames[i],
                   {"そのフラグがこの値なら条件が成り立ちます", "the condition holds when the flag "
                                                                "has this value"},
                   {"整数", "integer"}});
  }
  return out;
}

// Built step by step because its columns come from three places: command_mode written out here, c1
// to c6 from FlagConditions and c7 from JumpTarget, eight in all.
TCommandHelp JumpIfFlags() {
  // Mode 0 needs the c1 condition to be present, so a row without conditions does not jump. With
  // c1 = 5, c2 = 1 and c3 and c5 at 0, mode 0 tests only whether flag 5 is 1.
  std::vector<TColumnHelp> columns = {
      {"command_mode",
       {"判定", "test"},
       {"条件の組み合わせ方", "how the conditions combine"},
       {"0 = すべて（c1 の条件が必要）、1 = どれか一つ、ほか = 移らない",
        "0 all (the c1 condition must be there), 1 any one, other values never jump"}}};
  for (TColumnHelp& c : FlagConditions())
    columns.push_back(c);
  // The conditions take up c1 to c6, so the target sits in c7 here, while cmdJump has it in c3.
  columns.push_back(
      JumpTarget("c7", {"条件が成り立てば、この行の次から続けます（指した行は実行されません）",
                        "when the test holds, the story continues after this row "
                        "(the row named is not run)"}));
  // The fields are filled by position: code, name, summary, columns. The name is typed out beside
  // the constant and nothing ties the two together, so renaming one means changing the other.
  return {Code::cmdJumpIfFlags,
          "cmdJumpIfFlags",
          {"フラグの条件が成り立てば、行 c7 の次から続けます",
           "continues after row c7 when the flag conditions hold"},
          columns};
}
} // namespace

// The order of the commands in this list is free, since AssembleTable sorts them by code, and so
// is the order of the columns within one. A column is listed when the command gives it a meaning
// of its own; an empty list, as for cmdWaitClick, leaves FindColumnHelp with just the columns
// every row has.
std::vector<TCommandHelp> FlowCommandHelp() {
  // In the nested braces a column entry is the column, its name, its meaning and its values, the
  // last three each Japanese first. They share one type, so swapped texts would still compile. As
  // the cmdSwitchScript text describes ID1, with rows 40, 60 and 70 an ID1 of 50 picks row 60 and
  // the run begins at 70; an ID1 of 0 picks row 40 and begins at 60.
  return {
      {Code::cmdWaitClick, "cmdWaitClick", {"クリックを待ちます", "waits for a click"}, {}},
      {Code::cmdNoWait,
       "cmdNoWait",
       {"待っているクリックを取り消します", "cancels a pending click wait"},
       {}},
      {Code::cmdJump,
       "cmdJump",
       {"行 c3 の次から続けます", "continues after row c3"},
       {JumpTarget("c3", {"この行の次から続けます（指した行は実行されません）",
                          "the story continues after this row (the row named is not run)"})}},
      {Code::cmdLabel,
       "cmdLabel",
       {"何もしません。場面の始まりの印で、ロード・スキップ・やり直しはここから始まります",
        "does nothing; marks where a scene begins, where loading, skipping and restarts begin"},
       {{"label",
         {"名前", "name"},
         {"場面の名前。開始行の選択やセーブの一覧に出ます",
          "name of the scene, listed by the start-line picker and with saves"},
         {"文字（空なら開始行の一覧に出ません）", "text (an empty one is not listed as a start "
                                                  "line)"}}}},
      {Code::cmdNoOp,
       "cmdNoOp",
       {"何もしません（知らないコードと同じ）。ジャンプの着地点に、また ExecTime 2000000000 で"
        "選択肢が選ばれるまで話を止める行に使います",
        "does nothing (as any unknown code); serves as a jump target and, with ExecTime "
        "2000000000, as the row that holds the story until a choice is taken"},
       {{"ExecTime",
         {"時刻", "time"},
         {"実行してよい時刻。2000000000 はスクリプト時計が届かないので、選択肢が選ばれるまで話が"
          "ここで止まります",
          "earliest run time; the script clock never reaches 2000000000, so the story stays "
          "here until a choice is taken"},
         {"ミリ秒（スクリプト時計）", "milliseconds on the script clock"}}}},
      JumpIfFlags(),
      {Code::cmdSetFlag,
       "cmdSetFlag",
       {"フラグ c1 に c2 を入れるか足します", "sets flag c1 to c2, or adds c2 to it"},
       {{"command_mode",
         {"モード", "mode"},
         {"入れるか足すか", "set or add"},
         {"0 = 入れる、1 = 足す、ほか = 何もしない", "0 sets, 1 adds, other values do nothing"}},
        {"c1",
         {"フラグ", "flag"},
         {"変えるフラグ", "flag changed"},
         {"フラグ番号 0〜100", "flag number 0–100"}},
        {"c2",
         {"値", "value"},
         {"入れる値、または足す値（負なら減ります）",
          "value set, or added (a negative one lowers it)"},
         {"整数", "integer"}}}},
      {Code::cmdWriteSaveSlot,
       "cmdWriteSaveSlot",
       {"セーブ枠 ID1 にこの行を再開位置として書きます。100〜126 は CG ギャラリーの絵です",
        "writes save slot ID1 with this row as its resume point; 100–126 are the picture "
        "gallery"},
       {{"label",
         {"メモ", "memo"},
         {"枠のメモ（ギャラリーでは題名）。モード 1 のプレイ時は画像のアーカイブも兼ねます",
          "the slot's memo (the caption in the gallery); in mode 1 when playing, also the "
          "archive of the picture"},
         {"文字", "text"}},
        {"Image_ID",
         {"画像", "image"},
         {"モード 0 で保存する画像（レイヤーではなく画像の番号）",
          "image stored in mode 0 (an image number, not a layer)"},
         {"画像番号（なければ絵は空）", "image number (none such: no picture)"}},
        {"command_mode",
         {"絵", "picture"},
         {"枠に保存する絵", "picture stored in the slot"},
         {"0 = 画像 Image_ID、1 = 画像ファイル text_exec、2 = 描画中の画面（表示より 1 コマ遅れ）、"
          "ほか = 絵を変えない",
          "0 image Image_ID, 1 picture file text_exec, 2 the frame buffer (one frame behind the "
          "screen), other values leave the picture"}},
        {"ID1",
         {"枠", "slot"},
         {"書く枠（なければ知らせて何もしません）", "slot written (a missing one is reported)"},
         {"1〜24 セーブ、100〜126 ギャラリー", "1–24 saves, 100–126 gallery"}},
        {"text_exec",
         {"ファイル", "file"},
         {"モード 1 で保存する画像ファイル", "picture file stored in mode 1"},
         {"開発モードではゲームフォルダのファイル、プレイ時は label のアーカイブの中の名前",
          "a loose file of the game folder in development mode, else an entry of the archive in "
          "label"}}}},
      {Code::cmdSwitchScript,
       "cmdSwitchScript",
       {"スクリプト表 text_exec に切り替え、行 ID1 の次から実行します。画像・ウィンドウ・音・"
        "フラグはすべて初めに戻ります",
        "switches to script table text_exec and runs it from after row ID1; pictures, windows, "
        "sound and flags all start afresh"},
       {{"ID1",
         {"開始", "start"},
         {"seq_no が ID1 以上の最初の行の、次の行から実行します",
          "the run begins after the first row whose seq_no is ID1 or more"},
         {"seq_no（0 以下なら最初の行の次から）", "a seq_no (0 or less: after the first row)"}},
        {"text_exec",
         {"表", "table"},
         {"切り替える表の名前", "name of the table switched to"},
         {"英字・数字・_ だけの名前", "a name of letters, digits and _ only"}}}},
  };
}
