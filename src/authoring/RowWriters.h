#pragma once
// The row writers of the workbench: the placement editor's actions (Load, Draw, Move, Invisible,
// Text frame, Assign, Destroy, quick entry) and the text tools' rows (Text, Choice, Clear, the
// text correction and the file-name pickers). Each appends its row to the main query with
// Insert/Post; a box that is not an integer is reported and the insertion cancelled, so no
// half-written row stays behind. Afterwards the main query stands on the new row.

#include <cstdint>
#include <string>
#include <vector>

class TDataModule1;
class TQuery;
class TToolHost;

/// The game screen the editor places pictures on, in pixels.
inline constexpr int32_t kGameScreenWidth = 640, kGameScreenHeight = 480;

/// Where the editor's picture area sits, in game-screen pixels, and how far it is scrolled.
struct TEditorView {
  int32_t top = 0, left = 0, height = 0, width = 0; // c1, c2, c3, c4
  int32_t scrollY = 0, scrollX = 0;                 // c5, c6
};

/// One placement editor as its rows see it.
struct TEditorState {
  std::string edtSeq;     // the Seq box
  std::string edtImageNo; // the ID box
  std::string caption;    // the picture's name as the rows name it
  int32_t window_mode = 0;
  int32_t TextID = 0;
  int32_t pictureWidth = 0, pictureHeight = 0;
  TEditorView view;
};

/// The "TextEdit" tab's boxes.
struct TTextEditFields {
  std::string edtTextID = "18";
  std::string edtTextID2 = "18";
  std::string edtFontSize2 = "20";
  int cmbFontColor = 0; // "White" 0 … "Green" 5
  std::string cmbTextMode = "Normal";
  std::string edtJump = "0";
  std::string edtFlag = "0";
  std::string Memo2;
  // Normal text only: a row that starts a new line once the text is typed, and whether the
  // text row waits for a click.
  bool ckbLineBreak = true;
  bool ckbClickWait = true;
};

/// The ExecTime of the row that holds the story while choices are shown: the script clock never
/// reaches it, so no row after it runs until a choice jumps away.
inline constexpr int32_t kChoiceHoldTime = 2000000000;

/// Removes every character below code 32 (line breaks, tabs).
std::string RemoveControlChars(const std::string& text);
/// A path inside the game folder (with trailing separator) without that folder; others whole.
std::string RelativeToGameFolder(const std::string& path, const std::string& strExecPath);

class TRowWriters {
public:
  TRowWriters(TDataModule1& data, TToolHost& host) : data_(data), host_(host) {}

  /// The Seq box of an editor opened now: the current row's seq_no + 2 ("0" on an empty table).
  std::string InitialSeq() const;

  // Placement editor actions; each writes one row numbered by the Seq box and steps it by 2.
  bool LoadExecute(TEditorState& editor);
  bool DrawExecute(TEditorState& editor);
  bool MoveExecute(TEditorState& editor);
  bool InvisibleExecute(TEditorState& editor);
  /// edtFontSize: the main window's "Text Window Create" font size, into c5.
  bool TextFormatExecute(TEditorState& editor, const std::string& edtFontSize);
  bool AssignExecute(TEditorState& editor);
  bool DestroyExecute(TEditorState& editor);
  /// Load, Draw, Move and Invisible; stops at the first that fails.
  bool actEasyExecute(TEditorState& editor);

  // Text tools; the rows are numbered by the stop line, which then moves 10 further.
  bool btnAddTextClick(const TTextEditFields& fields, std::string& edtStopSeq);
  bool btnClrTextClick(const TTextEditFields& fields, std::string& edtStopSeq);
  /// "選択肢ブロックを閉じる": the row after the choices that holds the story until one is taken.
  bool btnCloseChoicesClick(std::string& edtStopSeq);
  /// The rows the last text tool wrote, in order (rowids).
  const std::vector<int64_t>& WrittenRows() const { return written_; }
  /// Posts the current row's edited text_exec, cleaned, into text_exec and text_view.
  bool btnTextPostClick();
  /// Drops the pending edit or insertion of the main query.
  void btnCancelClick();
  /// The file-name pickers: the chosen path, made relative to the game folder, into the current
  /// row's text_exec and text_view; the row is left in edit state, not posted.
  bool SetFileName(const std::string& chosenPath, const std::string& strExecPath);

private:
  template <class Fill> bool WriteEditorRow(TEditorState& editor, Fill&& fill);
  template <class Fill> bool WriteStopLineRow(std::string& edtStopSeq, Fill&& fill);
  void ReopenAt(int64_t rowid);

  TDataModule1& data_;
  TToolHost& host_;
  std::vector<int64_t> written_;
};
