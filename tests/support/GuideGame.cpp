#include "GuideGame.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "authoring/NewGame.h"
#include "authoring/PictureOpen.h"
#include "authoring/RowEdits.h"
#include "authoring/RowWriters.h"
#include "authoring/StarterPictures.h"
#include "authoring/ToolHost.h"
#include "database/DataModule.h"

namespace fs = std::filesystem;

namespace {
using namespace guide;

// The window around the tools: a message box would stop the writer, so it stops the build.
class TGuideHost : public TToolHost {
public:
  explicit TGuideHost(TDataModule1& data) : data_(data) {}
  void Message(const std::string& text) override {
    throw std::runtime_error("a tool said: " + text);
  }
  void Inform(const std::string&) override {}
  bool Confirm(const std::string& question) override {
    throw std::runtime_error("a tool asked: " + question);
  }
  void Wait(uint32_t) override {}
  void ReloadTable(const std::string& name) override { data_.ScriptRead(name); }
  void StopRun() override {}
  void ShowGridTab(bool) override {}

private:
  TDataModule1& data_;
};

using TCells = std::vector<std::pair<const char*, TFieldValue>>;

// The workbench open on the guide's game: its main grid, the run group's stop line, the
// TextEdit tab's boxes and the placement editors, each used as the guide says.
class TGuideWriter {
public:
  explicit TGuideWriter(const fs::path& folder)
      : folder_(folder), data_((folder / "quillet.dat").string()), host_(data_),
        writers_(data_, host_) {}

  // The grid: ▶| to the last row, + inserts a row before it numbered like it, then the cells
  // are typed in one by one.
  void TypeRow(const TCells& cells) {
    TQuery& q = data_.adoMAIN;
    q.Last();
    TRowImage row(q.FieldNames().size());
    const int seq = q.RequireField("seq_no");
    row[static_cast<size_t>(seq)] = q.AsValue(seq);
    const int64_t rowid = RestoreRow(q, row, q.RecNo());
    for (const auto& [column, value] : cells)
      if (!WriteCell(q, rowid, q.RequireField(column), value))
        throw std::runtime_error("the typed row went away");
  }

  // A click on a row of the grid.
  void Select(int32_t seq) {
    if (!data_.adoMAIN.Locate("seq_no", seq))
      throw std::runtime_error("no row " + std::to_string(seq));
  }

  // File → スクロール画像として読込 on a file of the game folder: the editor opens fitted to
  // the picture and numbers its rows from the current row.
  TEditorState OpenPicture(const std::string& file) {
    const std::string root = folder_.string() + "/";
    const TOpenedPicture opened = OpenPictureFile(root + file, TPictureKind::Scroll, root);
    if (!opened.Error.empty())
      throw std::runtime_error(opened.Error);
    TEditorState e = Editor(opened.Caption, opened.Picture.Width(), opened.Picture.Height());
    e.window_mode = opened.window_mode;
    return e;
  }

  // textWin: an editor on a blank frame of the window's size, its ID box and text window
  // taken from the "Text Window Create" boxes.
  TEditorState OpenTextFrame(const std::string& textId) {
    TEditorState e = Editor("Text_Format", kWindowWidth, kWindowHeight);
    e.edtImageNo = textId;
    e.TextID = std::stoi(textId);
    return e;
  }

  template <class Action> void Do(Action&& action) {
    if (!action())
      throw std::runtime_error("a row writer refused");
  }

  TRowWriters& Writers() { return writers_; }
  std::string stopLine = "30000000"; // the run group's 停止行
  TTextEditFields text;              // the TextEdit tab

private:
  // Fitted to the picture, as far as the screen has room, at (0, 100) or higher.
  TEditorState Editor(const std::string& caption, int32_t width, int32_t height) {
    TEditorState e;
    e.edtSeq = writers_.InitialSeq();
    e.caption = caption;
    e.pictureWidth = width;
    e.pictureHeight = height;
    const int32_t h = std::min(height, kGameScreenHeight);
    e.view = {std::clamp(kGameScreenHeight - h, 0, 100), 0, h, std::min(width, kGameScreenWidth)};
    return e;
  }

  fs::path folder_;
  TDataModule1 data_;
  TGuideHost host_;
  TRowWriters writers_;
};

// A background: the picture placed over the whole screen on the starter's background layer.
void PlaceBackground(TGuideWriter& w) {
  w.TypeRow({{"seq_no", int64_t{kScene}}, {"command", int64_t{83}}, {"label", kSceneLabel}});
  w.Select(kScene);
  TEditorState editor = w.OpenPicture(kEveningPicture);
  editor.edtImageNo = "10";
  w.Do([&] { return w.Writers().LoadExecute(editor); });
  w.Do([&] { return w.Writers().DrawExecute(editor); });
}

void MakeTextWindow(TGuideWriter& w) {
  TEditorState frame = w.OpenTextFrame("18");
  // Dragged down to the bottom of the screen.
  frame.view.top = kWindowTop;
  frame.view.left = kWindowLeft;
  w.Do([&] { return w.Writers().TextFormatExecute(frame, std::to_string(kFontSize)); });
}

void Write(TGuideWriter& w, const std::string& text, bool clickWait) {
  w.text.Memo2 = text;
  w.text.ckbClickWait = clickWait;
  w.Do([&] { return w.Writers().btnAddTextClick(w.text, w.stopLine); });
}

void WriteText(TGuideWriter& w) {
  w.stopLine = std::to_string(kScene + 10);
  Write(w, kSky, true);
  // The choices follow at once.
  Write(w, kTwoWays, false);
}

void WriteChoice(TGuideWriter& w) {
  w.text.cmbTextMode = "Select";
  const struct {
    const char* text;
    int32_t flag, jump;
  } choices[] = {{kForestChoice, 1, kForest}, {kRiverChoice, 2, kRiver}};
  for (const auto& c : choices) {
    w.text.Memo2 = c.text;
    w.text.edtFlag = std::to_string(c.flag);
    w.text.edtJump = std::to_string(c.jump);
    w.Do([&] { return w.Writers().btnAddTextClick(w.text, w.stopLine); });
  }
  w.Do([&] { return w.Writers().btnCloseChoicesClick(w.stopLine); });
}

void WriteBranch(TGuideWriter& w, int32_t label, const char* name, const char* text) {
  w.TypeRow({{"seq_no", int64_t{label}}, {"command", int64_t{83}}, {"label", name}});
  w.stopLine = std::to_string(label + 10);
  w.Do([&] { return w.Writers().btnClrTextClick(w.text, w.stopLine); });
  w.text.cmbTextMode = "Normal";
  Write(w, text, true);
}

void WriteBranches(TGuideWriter& w) {
  WriteBranch(w, kForest, kForestLabel, kForestText);
  w.TypeRow({{"seq_no", int64_t{kForestJump}}, {"command", int64_t{82}}, {"c3", int64_t{kEnd}}});
  WriteBranch(w, kRiver, kRiverLabel, kRiverText);
  w.TypeRow({{"seq_no", int64_t{kEnd}}, {"command", int64_t{84}}});
}
} // namespace

void MakeGuideGame(const fs::path& folder, TGuideStep last) {
  CreateNewGame(folder);
  TGuideWriter w(folder);
  const std::pair<TGuideStep, void (*)(TGuideWriter&)> steps[] = {
      {TGuideStep::Background, PlaceBackground},
      {TGuideStep::TextWindow, MakeTextWindow},
      {TGuideStep::Text, WriteText},
      {TGuideStep::Choice, WriteChoice},
      {TGuideStep::Branches, WriteBranches},
  };
  for (const auto& [step, make] : steps)
    if (step <= last)
      make(w);
}

std::string GuideChoicePoint(int n) {
  const int32_t y = kWindowTop + (kFirstChoiceLine + n) * kLineHeight + kLineHeight / 2;
  return std::to_string(kWindowLeft + 40) + "," + std::to_string(y);
}
