/*
 * Writes script rows from the boxes of the placement editor and the text tools. Each action passes
 * a fill function to WriteEditorRow or WriteStopLineRow, which inserts a row in the shared main
 * query, numbers it, lets the function set its columns, posts it and reopens the query on it. The
 * number box is stepped only after that succeeds, so the next action follows on. Errors are caught
 * here and shown through the host, and callers see only true or false.
 */
#include "authoring/RowWriters.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "app/PanelInteger.h"
#include "authoring/ToolHost.h"
#include "base/Saying.h"
#include "database/DataModule.h"
#include "interpreter/CommandCodes.h"

namespace {
constexpr size_t kTextViewWidth = 255; // characters

// text_view holds at most its column width of characters; a cut never splits one.
std::string CutTextView(const std::string& text) {
  // Counts UTF-8 characters by their first bytes, since continuation bytes match 10xxxxxx. The cut
  // falls at the start of the 256th character, so 255 whole ones remain.
  size_t chars = 0;
  for (size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && chars++ == kTextViewWidth)
      return text.substr(0, i);
  return text;
}

// Choice texts keep their lines, each ended by CR LF as the old memo wrote them.
std::string CrLfLines(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Adds CR only where it is lacking: "a\nb\r\nc" becomes "a\r\nb\r\nc", and an existing pair is
    // not doubled.
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
      out += '\r';
    out += text[i];
  }
  return out;
}

void SetInt(TQuery& q, const char* column, int64_t v) { q.SetField(column, v); }
// An ID box left empty leaves its column unset; anything else must be an integer.
void SetIdBox(TQuery& q, const char* column, const std::string& box) {
  // PanelInteger throws on a bad box; the row writer running the fill then cancels the insertion.
  if (!box.empty())
    q.SetField(column, int64_t{PanelInteger(box)});
}
void SetCaption(TQuery& q, const std::string& caption) {
  q.SetField("text_exec", caption);
  // The view text gets a trailing space, which is cut off again when the caption already fills the
  // width.
  q.SetField("text_view", CutTextView(caption + " "));
}
// The vertical value comes before the horizontal in each pair: top, left, then height, width.
void SetView(TQuery& q, const TEditorView& v) {
  SetInt(q, "c1", v.top);
  SetInt(q, "c2", v.left);
  SetInt(q, "c3", v.height);
  SetInt(q, "c4", v.width);
}
void SetScroll(TQuery& q, const TEditorView& v) {
  SetInt(q, "c5", v.scrollY);
  SetInt(q, "c6", v.scrollX);
}
// The fade every show and hide row carries: effect 1 over 5 frames, holding depth 64.
void SetFade(TQuery& q) {
  SetInt(q, "Effect", 1);
  SetInt(q, "e_time", 5);
  SetInt(q, "e_mode", 0);
  SetInt(q, "e_start", 64);
}
} // namespace

// Works byte by byte. The bytes of multi-byte UTF-8 characters are all 128 or above, so they are
// kept.
std::string RemoveControlChars(const std::string& text) {
  std::string out;
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 32)
      out += c;
  return out;
}

std::string RelativeToGameFolder(const std::string& path, const std::string& strExecPath) {
  if (strExecPath.empty())
    return path;
  const size_t at = path.find(strExecPath);
  if (at == std::string::npos)
    return path;
  // With "/games/q/" as the folder, "/games/q/bg/a.bmp" becomes "bg/a.bmp". The separator must be
  // part of strExecPath, or the result would begin with it.
  return path.substr(0, at) + path.substr(at + strExecPath.size());
}

std::string TRowWriters::InitialSeq() const {
  const TQuery& q = data_.adoMAIN;
  if (!q.Active() || q.Eof())
    return "0";
  // The sum is made in 64 bits and capped, so a row numbered near the top of the range cannot
  // overflow the 32-bit box value.
  return std::to_string(std::min<int64_t>(q.AsInteger("seq_no") + 2, INT32_MAX));
}

// The position is looked up by rowid because the new row may land elsewhere once the query sorts
// it. If the rowid is not in the result, the query stays where Open left it.
void TRowWriters::ReopenAt(int64_t rowid) {
  // Reopened with its own statement, so a main query moved to another file stays there.
  TQuery& q = data_.adoMAIN;
  q.Close();
  q.Open();
  const int recNo = q.RecNoOfRowId(rowid);
  if (recNo >= 0)
    q.MoveTo(recNo);
}

// The steps every editor action shares: insert, number, fill, post, reopen on the new row, and
// step the Seq box by 2. Any failure cancels the insertion and leaves the Seq box alone.
template <class Fill> bool TRowWriters::WriteEditorRow(TEditorState& editor, Fill&& fill) {
  TQuery& q = data_.adoMAIN;
  try {
    // Read before Insert, so a bad Seq box fails without opening an insertion.
    const int32_t seq = PanelInteger(editor.edtSeq);
    q.Insert();
    // The inner handler only undoes the insertion and passes the error on; the outer one reports
    // it, so the message appears once.
    try {
      SetInt(q, "seq_no", seq);
      // Set before fill runs, so an action can replace these defaults with its own values.
      SetInt(q, "ExecTime", 1);
      fill(q);
      q.Post();
    } catch (...) {
      q.Cancel();
      throw;
    }
    // The rowid is taken before ReopenAt closes the query, while the position still refers to the
    // posted row.
    ReopenAt(q.RowIdAt(q.RecNo()));
    editor.edtSeq = std::to_string(int64_t{seq} + 2);
    return true;
  } catch (const std::exception& e) {
    host_.Message(e.what());
    return false;
  }
}

// An empty ID box does not stop the action: after the message the row is still written, with mode
// 10 and both ID columns unset.
bool TRowWriters::LoadExecute(TEditorState& e) {
  const bool noId = e.edtImageNo.empty();
  if (noId)
    host_.Message(Say("Quillet", "対応するImage_IDが未設定なのでAssignは行いません"));
  return WriteEditorRow(e, [&](TQuery& q) {
    SetInt(q, "command", Code::cmdLoadImage);
    SetInt(q, "command_mode", noId ? 10 : e.window_mode);
    SetIdBox(q, "Image_ID", e.edtImageNo);
    SetIdBox(q, "ID1", e.edtImageNo);
    SetCaption(q, e.caption);
    // The size is that of the whole picture, whereas DrawExecute stores the visible area of the
    // view.
    SetInt(q, "c3", e.pictureHeight);
    SetInt(q, "c4", e.pictureWidth);
    // In other modes c7 is left unset, not written as 0.
    if (e.window_mode == 1)
      SetInt(q, "c7", 1);
  });
}

bool TRowWriters::DrawExecute(TEditorState& e) {
  return WriteEditorRow(e, [&](TQuery& q) {
    SetInt(q, "command", Code::cmdPlaceLayer);
    SetInt(q, "command_mode", e.window_mode);
    SetIdBox(q, "Image_ID", e.edtImageNo);
    SetCaption(q, e.caption);
    SetView(q, e.view);
    SetScroll(q, e.view);
    SetInt(q, "c7", 0);
    SetFade(q);
  });
}

// Writes the same view and scroll columns as DrawExecute but no fade, and leaves c7 unset.
bool TRowWriters::MoveExecute(TEditorState& e) {
  return WriteEditorRow(e, [&](TQuery& q) {
    SetInt(q, "command", Code::cmdMoveLayer);
    SetInt(q, "command_mode", e.window_mode);
    SetIdBox(q, "Image_ID", e.edtImageNo);
    SetCaption(q, e.caption);
    SetView(q, e.view);
    SetScroll(q, e.view);
  });
}

bool TRowWriters::InvisibleExecute(TEditorState& e) {
  return WriteEditorRow(e, [&](TQuery& q) {
    // Hiding has no command of its own here: it is the show command with mode 1.
    SetInt(q, "command", Code::cmdShowLayer);
    SetInt(q, "command_mode", 1);
    SetIdBox(q, "Image_ID", e.edtImageNo);
    SetCaption(q, e.caption);
    SetFade(q);
  });
}

bool TRowWriters::TextFormatExecute(TEditorState& e, const std::string& edtFontSize) {
  // The window takes the size its boxes asked for; one that would leave the screen is no window
  // the game can type into, so it is refused rather than written smaller.
  const TEditorView& v = e.view;
  // The edges are inclusive: a frame 640 wide fits at left 0 but not at left 1. The check runs
  // before any insertion, so a refusal leaves the Seq box and the query untouched.
  if (v.left < 0 || v.top < 0 || v.left + e.pictureWidth > kGameScreenWidth ||
      v.top + e.pictureHeight > kGameScreenHeight) {
    host_.Message(Say("Quillet", "テキスト枠 %1×%2 (位置 %3, %4) は画面 (%5×%6) に収まりません")
                      .arg(e.pictureWidth)
                      .arg(e.pictureHeight)
                      .arg(v.left)
                      .arg(v.top)
                      .arg(kGameScreenWidth)
                      .arg(kGameScreenHeight));
    return false;
  }
  return WriteEditorRow(e, [&](TQuery& q) {
    SetInt(q, "command", Code::cmdCreateTextWindow);
    SetIdBox(q, "Image_ID", e.edtImageNo);
    SetInt(q, "ID1", e.TextID);
    q.SetField("text_view", std::string("Text Format"));
    // Must precede the next two lines: it fills c3 and c4 with the view's size, which the frame's
    // own size then replaces.
    SetView(q, e.view);
    SetInt(q, "c3", e.pictureHeight);
    SetInt(q, "c4", e.pictureWidth);
    // Parsed inside the fill, so a bad font size cancels the insertion like any other bad box.
    SetInt(q, "c5", PanelInteger(edtFontSize));
    SetInt(q, "c6", 0);
    // The image ID is stored a second time here, next to Image_ID.
    SetIdBox(q, "c7", e.edtImageNo);
  });
}

bool TRowWriters::AssignExecute(TEditorState& e) {
  return WriteEditorRow(e, [&](TQuery& q) {
    SetInt(q, "command", Code::cmdAssignImage);
    SetIdBox(q, "Image_ID", e.edtImageNo);
    SetIdBox(q, "ID1", e.edtImageNo);
    SetCaption(q, e.caption);
    SetFade(q);
  });
}

bool TRowWriters::DestroyExecute(TEditorState& e) {
  return WriteEditorRow(e, [&](TQuery& q) {
    SetInt(q, "command", Code::cmdFreeImage);
    SetInt(q, "command_mode", 0);
    // Only ID1 names the picture to free; Image_ID stays unset, unlike in AssignExecute.
    SetIdBox(q, "ID1", e.edtImageNo);
    SetCaption(q, e.caption);
  });
}

bool TRowWriters::actEasyExecute(TEditorState& e) {
  // Starting with Seq 10, the rows get 10, 12, 14 and 16 and the box ends at 18. Rows written
  // before a failing step stay in the table.
  return LoadExecute(e) && DrawExecute(e) && MoveExecute(e) && InvisibleExecute(e);
}

// The text tools' steps: insert at the stop line, fill, post, reopen on the new row, and move
// the stop line 10 further so the next run goes through the row.
template <class Fill> bool TRowWriters::WriteStopLineRow(std::string& edtStopSeq, Fill&& fill) {
  TQuery& q = data_.adoMAIN;
  try {
    // As in WriteEditorRow, the number is parsed before Insert, so a bad stop line opens no
    // insertion.
    const int32_t seq = PanelInteger(edtStopSeq);
    q.Insert();
    try {
      SetInt(q, "ExecTime", 1);
      SetInt(q, "seq_no", seq);
      fill(q);
      q.Post();
    } catch (...) {
      q.Cancel();
      throw;
    }
    // Noted as soon as the row is posted, so WrittenRows lists it in writing order. The public
    // text tools clear the list first; this function only appends, which lets one click write two
    // rows.
    written_.push_back(q.RowIdAt(q.RecNo()));
    ReopenAt(written_.back());
    edtStopSeq = std::to_string(int64_t{seq} + 10);
    return true;
  } catch (const std::exception& e) {
    host_.Message(e.what());
    return false;
  }
}

bool TRowWriters::btnAddTextClick(const TTextEditFields& f, std::string& edtStopSeq) {
  written_.clear();
  const std::string cleaned = RemoveControlChars(f.Memo2);
  // Tested in both modes, so a memo holding nothing but line breaks is refused for choices too.
  if (cleaned.empty()) {
    host_.Message(Say("Quillet", "文章を入力してください"));
    return false;
  }
  const bool normal = f.cmbTextMode == "Normal";
  // The columns both rows of one click share, so the line break row uses the same window, colour
  // and size as the text before it.
  auto textColumns = [&](TQuery& q) {
    SetInt(q, "ID1", PanelInteger(f.edtTextID2));
    SetInt(q, "c4", f.cmbFontColor);
    SetInt(q, "c5", PanelInteger(f.edtFontSize2));
    SetInt(q, "c6", 1);
    SetInt(q, "c7", 0);
    SetInt(q, "Effect", 0);
    SetInt(q, "e_time", 0);
    SetInt(q, "e_mode", 0);
    SetInt(q, "e_start", 0);
  };
  const bool written = WriteStopLineRow(edtStopSeq, [&](TQuery& q) {
    textColumns(q);
    if (normal) {
      SetInt(q, "command", Code::cmdShowText);
      q.SetField("text_exec", cleaned);
      q.SetField("text_view", CutTextView(cleaned));
      SetInt(q, "c1", 0);
      // 0 makes the row wait for a click, 1 lets it go on.
      SetInt(q, "c2", f.ckbClickWait ? 0 : 1);
      SetInt(q, "c3", 0);
    } else {
      // Built from the raw memo, not the cleaned text, because removing control characters would
      // join the lines.
      const std::string lines = CrLfLines(f.Memo2);
      SetInt(q, "command", Code::cmdAddChoice);
      q.SetField("text_exec", lines);
      q.SetField("text_view", CutTextView(lines));
      SetInt(q, "c1", PanelInteger(f.edtFlag));
      SetInt(q, "c2", 1);
      SetInt(q, "c3", PanelInteger(f.edtJump));
    }
  });
  // With the stop line at 100, the text goes to 100, the line break row to 110, and the box ends
  // at 120. If the second row fails the result is false, but the first row stays and is still
  // listed in WrittenRows.
  if (!written || !normal || !f.ckbLineBreak)
    return written;
  // An empty text of its own window: it runs once the text is typed (and clicked away), so the
  // next text starts on a line of its own.
  return WriteStopLineRow(edtStopSeq, [&](TQuery& q) {
    textColumns(q);
    SetInt(q, "command", Code::cmdShowText);
    q.SetField("text_exec", std::string());
    q.SetField("text_view", std::string());
    SetInt(q, "c1", 1);
    SetInt(q, "c2", 1);
    SetInt(q, "c3", 0);
  });
}

bool TRowWriters::btnClrTextClick(const TTextEditFields& f, std::string& edtStopSeq) {
  written_.clear();
  return WriteStopLineRow(edtStopSeq, [&](TQuery& q) {
    // Uses the edtTextID box, not the edtTextID2 box that added text uses, and writes the number
    // to both ID columns.
    SetInt(q, "Image_ID", PanelInteger(f.edtTextID));
    SetInt(q, "command", Code::cmdClearTextWindow);
    SetInt(q, "ID1", PanelInteger(f.edtTextID));
  });
}

bool TRowWriters::btnCloseChoicesClick(std::string& edtStopSeq) {
  written_.clear();
  return WriteStopLineRow(edtStopSeq, [&](TQuery& q) {
    // Replaces the ExecTime of 1 that WriteStopLineRow set just before. The command itself does
    // nothing; the time alone holds the script.
    SetInt(q, "ExecTime", kChoiceHoldTime);
    SetInt(q, "command", Code::cmdNoOp);
    q.SetField("label", std::string());
    q.SetField("text_view", Say("Quillet", "選択肢を選ぶまで待つ"));
  });
}

bool TRowWriters::btnTextPostClick() {
  TQuery& q = data_.adoMAIN;
  try {
    // Thrown to reach the handler below, so a query that is not being edited is reported like any
    // other failure.
    if (!q.Editing())
      throw std::runtime_error(Say("Quillet", "%1: 編集状態ではありません").arg(q.Name()));
    const std::string cleaned = RemoveControlChars(q.AsString("text_exec"));
    // Returns without posting or cancelling, so the row stays in edit state and the writer can go
    // on typing.
    if (cleaned.empty()) {
      host_.Message(Say("Quillet", "文章を入力してください"));
      return false;
    }
    q.SetField("text_view", CutTextView(cleaned));
    q.SetField("text_exec", cleaned);
    q.Post();
    return true;
  } catch (const std::exception& e) {
    host_.Message(e.what());
    return false;
  }
}

void TRowWriters::btnCancelClick() { data_.adoMAIN.Cancel(); }

bool TRowWriters::SetFileName(const std::string& chosenPath, const std::string& strExecPath) {
  TQuery& q = data_.adoMAIN;
  try {
    const std::string name = RelativeToGameFolder(chosenPath, strExecPath);
    // An edit or insertion already under way is kept, along with its other changed fields; Edit is
    // called only when none is open.
    if (!q.Editing())
      q.Edit();
    q.SetField("text_exec", name);
    q.SetField("text_view", CutTextView(name));
    return true;
  } catch (const std::exception& e) {
    host_.Message(e.what());
    return false;
  }
}
