// The reference of the picture and layer commands (0, 1, 11, 12, 13, 14, 19).

#include "authoring/CommandHelpParts.h"
#include "interpreter/CommandCodes.h"

namespace {
// The fields run column, heading, meaning, accepted values, and each text gives Japanese first.
// AssignImage takes this entry whole; the other commands borrow only its name and values and write
// their own meaning, so a change to either of those two shows in every command here that lists
// Image_ID.
const TColumnHelp kLayer = {"Image_ID",
                            {"レイヤー", "layer"},
                            {"対象のレイヤー", "the layer the row works on"},
                            {"レイヤー番号（小さい番号から順に描かれます）",
                             "layer number (layers are drawn in ascending number)"}};

// Column c7 changes its meaning with the command: transparency here, the layer drawn into for
// kTarget, the end time in MoveLayer. LoadImage uses this entry as it is, while AssignImage takes
// only the name and values, because its own meaning must add that mode 10 does not read the
// column.
const TColumnHelp kTransparent = {"c7",
                                  {"透過", "transparent"},
                                  {"画像を透過させるか。透過色は画像の左下の画素の色",
                                   "whether the picture is transparent; the transparent colour "
                                   "is that of its bottom-left pixel"},
                                  {"0 不透明、0 以外 透過", "0 opaque, non-zero transparent"}};

// Gives the six columns built by Geometry one common unit.
const TTwoLanguages kPixels = {"ピクセル", "pixels"};

// Shared by PlaceLayer and FitLayer, whose rows can make the layer they name. The text ties ID1 to
// a new layer or mode 8 so that a writer does not expect it to swap the picture of an existing
// layer; AssignImage describes the command that does.
const TColumnHelp kNewLayerImage = {
    "ID1",
    {"画像", "image"},
    {"新しいレイヤー（またはモード 8）が表示する画像。読み込まれていないと行のエラーで止まります",
     "image a new layer (or mode 8) shows; one that is not loaded stops the run with a row "
     "error"},
    {"画像番号", "image number"}};

// The list of modes comes from LayerOutputModes(), which the text window's c6 uses too, so the two
// cannot drift apart. The call is made while the program's statics are set up;
// PictureCommandHelp() should therefore not be called from another file's static initialiser,
// where this entry may not be filled yet.
const TColumnHelp kNewLayerMode = {
    "command_mode",
    {"出力", "output"},
    {"新しいレイヤーの描き方。既にあるレイヤーでは 8 だけが効き、効果領域に変えます",
     "output mode of a new layer; on an existing layer only 8 counts, and makes it an effect "
     "region"},
    LayerOutputModes()};

// Shared by PlaceLayer and FitLayer. Since 0 stands for the screen, a layer numbered 0 cannot be
// named as a target.
const TColumnHelp kTarget = {
    "c7",
    {"出力先", "target"},
    {"描き込む先のレイヤー。0 は画面", "layer drawn into; 0 is the screen"},
    {"レイヤー番号（ないと知らせて、出力先は変えません）",
     "layer number (a missing one is reported and the target stays)"}};

// Builds c1 to c6 for the two commands that take a full rectangle and scroll. The columns and
// headings are the same for both; moving picks the meaning, so c1 reads "top edge" for PlaceLayer
// and "top edge at the end" for MoveLayer.
std::vector<TColumnHelp> Geometry(bool moving) {
  // Takes both wordings and keeps one, so each column is written once and the placing and moving
  // texts stay side by side. Capturing by reference is enough because the lambda does not outlive
  // this call.
  const auto edge = [&](const char* column, TTwoLanguages name, TTwoLanguages placed,
                        TTwoLanguages moved) {
    return TColumnHelp{column, name, moving ? moved : placed, kPixels};
  };
  // The order is top before left and height before width, the reverse of the usual x, y, width,
  // height. The numbers c1 to c6 carry that order, so swapping two entries without their columns
  // would only shuffle the table, while swapping the columns would misinform the writer.
  return {
      edge("c1", {"上", "top"}, {"上端の位置", "top edge"},
           {"動き終わる上端", "top edge at the end"}),
      edge("c2", {"左", "left"}, {"左端の位置", "left edge"},
           {"動き終わる左端", "left edge at the end"}),
      edge("c3", {"高さ", "height"}, {"表示する高さ", "height shown"},
           {"動き終わる高さ", "height at the end"}),
      edge("c4", {"幅", "width"}, {"表示する幅", "width shown"},
           {"動き終わる幅", "width at the end"}),
      edge("c5", {"縦スクロール", "v-scroll"},
           {"画像の中で表示を始める行（縦の位置）", "picture row where the part shown begins"},
           {"動き終わる縦スクロール", "vertical scroll at the end"}),
      edge("c6", {"横スクロール", "h-scroll"},
           {"画像の中で表示を始める列（横の位置）", "picture column where the part shown begins"},
           {"動き終わる横スクロール", "horizontal scroll at the end"}),
  };
}

// Appends each further list to the first, left to right, through a fold over the comma operator.
// Arguments after the first must be real containers: a bare braced list gives the compiler no type
// to deduce for More, hence the spelled-out vectors in the callers.
template <class... More>
std::vector<TColumnHelp> Join(std::vector<TColumnHelp> first, More... more) {
  (first.insert(first.end(), more.begin(), more.end()), ...);
  // The parameter is the function's own copy, so it can be extended freely and is moved out here.
  return first;
}

// Modes 0 and 1 differ only when no image is loaded at all: 0 still tries to free ID1, while 1
// leaves the row without effect. No effect columns are added, since the layers are hidden as a
// consequence of the freeing and not by a transition.
TCommandHelp FreeImage() {
  return {Code::cmdFreeImage,
          "cmdFreeImage",
          {"読み込んだ画像 ID1 を解放します。その画像を表示していたレイヤーは隠れます",
           "frees loaded image ID1; layers that showed it are hidden"},
          {{"command_mode",
            {"モード", "mode"},
            {"解放のしかた", "how to free"},
            {"0 = ID1 を解放、1 = 画像が一つでもあれば ID1 を解放、ほか = 何もしない",
             "0 frees ID1, 1 frees ID1 when any image is loaded, other values do nothing"}},
           {"ID1",
            {"画像", "image"},
            {"解放する画像", "the image to free"},
            {"画像番号", "image number"}}}};
}

// Loading only binds the picture, so there are no effect columns; a later placing command brings
// it on screen. The mode list is written out instead of taken from LayerOutputModes() because mode
// 3 here makes a picture without any layer. How text_exec is looked up depends on label, so the
// two texts have to agree.
TCommandHelp LoadImage() {
  return {
      Code::cmdLoadImage,
      "cmdLoadImage",
      {"画像ファイル text_exec を画像 ID1 として読み込み、レイヤー Image_ID "
       "に結びつけます（表示は配置の"
       "コマンドで）",
       "loads picture file text_exec as image ID1 and binds it to layer Image_ID (a placing "
       "command shows it)"},
      {{"label",
        {"アーカイブ", "archive"},
        {"画像を収めた QDA アーカイブ（プレイ時。開発モードでは読みません）",
         "QDA archive holding the picture (when playing; development mode does not read it)"},
        {"ゲームフォルダ内のファイル名", "file name in the game folder"}},
       {"Image_ID",
        kLayer.name,
        {"画像を結びつけるレイヤー（モード 3 では作りません）",
         "layer the picture is bound to (mode 3 makes none)"},
        kLayer.values},
       {"command_mode",
        {"出力", "output"},
        {"レイヤーの描き方", "how the layer draws"},
        {"0 そのまま、1 拡大縮小、2 アルファチャンネル付き、3 マスク用の 8 "
         "ビット画像（レイヤーなし）、"
         "8 効果領域",
         "0 plain copy, 1 stretched, 2 with alpha channel, 3 8-bit mask picture without a layer, "
         "8 effect region"}},
       {"ID1",
        {"画像", "image"},
        {"読み込む先の画像（同じ番号の画像は置き換わります）",
         "image the picture is loaded as (replacing the image of that number)"},
        {"画像番号", "image number"}},
       {"text_exec",
        {"ファイル", "file"},
        {"画像ファイルの名前。「.JPG」を含む名前（大文字小文字を問わず）は JPEG、ほかは BMP "
         "として読みます",
         "picture file name: a name containing \".JPG\" in any letter case is read as JPEG, any "
         "other as BMP"},
        {"開発モードではゲームフォルダのファイル、プレイ時は label のアーカイブの中の名前",
         "a loose file of the game folder in development mode, else an entry of the archive in "
         "label"}},
       kTransparent}};
}

// Writes its own mode list because of mode 10, which leaves the layer's mode and transparency
// alone. That is also why c7 is described afresh: with command_mode 10 and c7 = 1 the layer stays
// opaque if it was opaque before.
TCommandHelp AssignImage() {
  return {Code::cmdAssignImage,
          "cmdAssignImage",
          {"読み込み済みの画像 ID1 をレイヤー Image_ID に入れます",
           "puts loaded image ID1 into layer Image_ID"},
          WithEffectColumns(
              {kLayer,
               {"command_mode",
                {"出力", "output"},
                {"レイヤーの描き方", "how the layer draws"},
                {"0 そのまま（透過ならその色を抜く）、1 拡大縮小、2 アルファチャンネル付き、8 "
                 "効果領域、"
                 "10 レイヤーの描き方と透過をそのままにする",
                 "0 plain copy (colour-keyed when transparent), 1 stretched, 2 with alpha "
                 "channel, 8 effect region, 10 keeps the layer's mode and transparency"}},
               {"ID1",
                {"画像", "image"},
                {"入れる画像。読み込まれていなければ知らせて何もしません",
                 "image put in; one that is not loaded is reported and nothing happens"},
                {"画像番号", "image number"}},
               {"c7",
                kTransparent.name,
                {"透過させるか（モード 10 では読みません）",
                 "whether layer and picture are transparent (not read "
                 "in mode 10)"},
                kTransparent.values}})};
}

// Joins three fixed columns, the six of Geometry and the target into ten, in the order Image_ID,
// command_mode, ID1, c1 to c7, before the effect columns are added. Passing false selects the
// wording for a position taken up at once.
TCommandHelp PlaceLayer() {
  return {Code::cmdPlaceLayer,
          "cmdPlaceLayer",
          {"レイヤー Image_ID の位置・大きさ・画像の表示範囲を決め、効果を始めて表示します",
           "places layer Image_ID (position, size, the part of its picture shown), starts its "
           "effect and shows it"},
          WithEffectColumns(Join(
              std::vector<TColumnHelp>{{"Image_ID",
                                        kLayer.name,
                                        {"置くレイヤー。新しいレイヤーなら画像 ID1 を表示します",
                                         "layer placed; a new one shows image ID1"},
                                        kLayer.values},
                                       kNewLayerMode,
                                       kNewLayerImage},
              Geometry(false), std::vector<TColumnHelp>{kTarget}))};
}

// Here ExecTime is more than the earliest run time: it is also where the move starts, so it gets
// an entry of its own. A row with ExecTime 5000 and c7 7000 moves for 2000 ms; with c7 equal to
// ExecTime the length is 0, which is within one tick, and the layer jumps.
TCommandHelp MoveLayer() {
  return {
      Code::cmdMoveLayer,
      "cmdMoveLayer",
      {"レイヤー Image_ID を c1〜c6 の位置・大きさ・スクロールへ、時刻 c7 までに動かします",
       "moves layer Image_ID to the position, size and scroll of c1–c6 by time c7"},
      WithEffectColumns(Join(
          std::vector<TColumnHelp>{
              {"ExecTime",
               {"開始", "start"},
               {"実行してよい時刻で、動きの始まり", "earliest run time, and the start of the move"},
               {"ミリ秒（スクリプト時計）", "milliseconds on the script clock"}},
              {"Image_ID",
               kLayer.name,
               {"動かすレイヤー。なければ知らせて実行を止めます",
                "layer moved; a missing one is reported and stops the run"},
               kLayer.values}},
          Geometry(true),
          std::vector<TColumnHelp>{
              {"c7",
               {"終了時刻", "end time"},
               {"動き終わる時刻。長さは c7 − ExecTime で、1 コマ（d_time）以下ならすぐに移ります",
                "time the move ends: it lasts c7 − ExecTime, and one tick (d_time) or less "
                "jumps at once"},
               {"ミリ秒（スクリプト時計）", "milliseconds on the script clock"}}}))};
}

// Takes no geometry, as position and size follow from the screen; c1 is free to name the standing
// place instead. The five centres mirror each other around x = 320. For any other c1 a figure 200
// wide has its left edge at 100 and so is centred on 200.
TCommandHelp FitLayer() {
  return {
      Code::cmdFitLayer,
      "cmdFitLayer",
      {"レイヤー Image_ID を画面に合わせて置きます。背景は画面の中央に、アルファチャンネル付きの"
       "立ち絵は下端の 5 か所のどこかに立ちます",
       "places layer Image_ID fitted to the screen: a background centred, a figure with alpha "
       "channel standing on the bottom edge at one of five places"},
      WithEffectColumns(
          {{"Image_ID", kLayer.name, {"置くレイヤー", "layer placed"}, kLayer.values},
           kNewLayerMode,
           kNewLayerImage,
           {"c1",
            {"立ち位置", "place"},
            {"立ち絵（出力 2）の横の位置", "where a figure (output mode 2) stands"},
            {"0〜4 = 中心が x 120・200・320・440・520。ほかの値は左端が幅の半分",
             "0–4: centred on x = 120, 200, 320, 440, 520; any other value puts its left "
             "edge at half its width"}},
           kTarget})};
}

// Effect is described here in full because in mode 1 its number also settles whether the layer
// ends up visible: 3 hides it, 4 shows it, 5 leaves it as it was. Mode 0 works on all layers and
// needs no Image_ID.
TCommandHelp ShowLayer() {
  return {Code::cmdShowLayer,
          "cmdShowLayer",
          {"すべてのレイヤーを隠すか、レイヤー Image_ID を効果付きで表示・非表示にします",
           "hides every layer, or shows or hides layer Image_ID with an effect"},
          WithEffectColumns(
              {{"Image_ID",
                kLayer.name,
                {"モード 1 の対象レイヤー。なければ何もしません",
                 "layer of mode 1; nothing happens when it does not exist"},
                kLayer.values},
               {"command_mode",
                {"モード", "mode"},
                {"何をするか", "what the row does"},
                {"0 = すべてのレイヤーを隠す、1 = レイヤー Image_ID に効果、ほか = 何もしない",
                 "0 hides every layer, 1 runs the effect on layer Image_ID, other values do "
                 "nothing"}},
               {"Effect",
                {"効果", "effect"},
                {"モード 1 の効果。表示も決めます", "effect of mode 1, which also decides whether "
                                                    "the layer shows"},
                {"0・1・3 は隠し、2・4 は表示、ほかは表示を変えません（番号は効果の表のとおり）",
                 "0, 1, 3 hide it; 2, 4 show it; others leave it as it is (numbers as for every "
                 "effect)"}}})};
}
} // namespace

// Builds the entries anew on each call. A new picture command needs its own function above and a
// place in this list; without the latter the compiler merely sees an unused function and the
// command has no entry here.
std::vector<TCommandHelp> PictureCommandHelp() {
  return {FreeImage(), LoadImage(), AssignImage(), PlaceLayer(),
          MoveLayer(), FitLayer(),  ShowLayer()};
}
