/*
 * Turns the events of the run group into calls on the main form, its data module and its sound
 * system. The start line links several handlers: a picked label goes into the dummy query, closing
 * the picker copies it from there into the start line, and the jump then locates the main query on
 * that number. Reloading, listing tables and switching the main file stop the run first. The sound
 * system may be absent, so it is tested before each use.
 */
#include "authoring/RunControls.h"

#include <filesystem>

#include "app/MainForm.h"
#include "app/PanelInteger.h"
#include "authoring/DatabaseFiles.h"
#include "authoring/TableNames.h"
#include "base/Saying.h"
#include "database/DataModule.h"
#include "sound/SoundSystem.h"

namespace {

// The start line's text as a seq_no; text that is no integer matches no row.
std::optional<int64_t> SeqText(const std::string& text) {
  // PanelInteger reports bad text by throwing; turned into an empty result here, it makes a jump
  // from a half-typed number do nothing.
  try {
    return PanelInteger(text);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

} // namespace

void TRunControls::btnStopClick() { F.SequenceStop(); }

void TRunControls::btnContionueClick() { F.Continue_Exec(); }

void TRunControls::btnJumpClick() {
  TQuery& q = F.DataModule1->adoMAIN;
  if (!q.Active())
    return;
  if (const auto seq = SeqText(F.RunPanel.edtStartSeq))
    q.Locate("seq_no", *seq);
}

TFocusMove TRunControls::edtStartSeqKeyDown(int key) {
  if (key == kKeyReturn)
    btnJumpClick();
  return key == kKeyDown ? TFocusMove::StopLine : TFocusMove::None;
}

TFocusMove TRunControls::edtStopSeqKeyDown(int key) {
  // Enter here also jumps to the start line's number, because btnJumpClick reads edtStartSeq and
  // not the box that has the focus.
  if (key == kKeyReturn)
    btnJumpClick();
  return key == kKeyUp ? TFocusMove::StartLine : TFocusMove::None;
}

std::vector<TLabelItem> TRunControls::LabelItems() const {
  std::vector<TLabelItem> items;
  TQuery& q = F.DataModule1->adoCOMBO;
  if (!q.Active())
    return items;
  const int seq = q.RequireField("seq_no"), label = q.RequireField("label");
  for (int i = 0; i < q.RecordCount(); ++i) {
    q.MoveTo(i);
    items.push_back({q.AsInteger(seq), q.AsString(label)});
  }
  // The loop moved the query's own cursor, so it is put back on the first row; the place it had
  // before the call is not kept.
  q.First();
  return items;
}

void TRunControls::PickLabel(int64_t seq_no) {
  TQuery& dummy = F.DataModule1->adoDUMMY;
  // Dummy serves as a one-row store: a row is appended only when there is no current one, and
  // later picks overwrite it.
  if (dummy.Eof())
    dummy.Append();
  else
    dummy.Edit();
  dummy.SetField("seq_no", seq_no);
  dummy.Post();
}

TPickerPlace TRunControls::cmbStartSeqDropDown() {
  return {kPickerOpenLeft, kPickerOpenWidth, false};
}

TPickerPlace TRunControls::cmbStartSeqCloseUp() {
  const TQuery& dummy = F.DataModule1->adoDUMMY;
  // With no row in dummy the start line keeps its text, and the jump below still uses it.
  if (!dummy.Eof())
    F.RunPanel.edtStartSeq = std::to_string(dummy.AsInteger("seq_no"));
  btnJumpClick();
  return {kPickerClosedLeft, kPickerClosedWidth, true};
}

bool TRunControls::btnReloadMainScriptClick(const std::string& cmbTable) {
  F.SequenceStop();
  // Both values are taken before ScriptRead reopens the main query, since its current row is lost
  // by then.
  const std::string rememberedTable = F.table_name;
  const std::optional<int64_t> rememberedSeq = CurrentSeqNo();
  // A refused name leaves table_name and the main query as they were, but the run has already been
  // stopped.
  if (!IsPlainIdentifier(cmbTable)) {
    F.ShowMessage(
        Say("Quillet", "テーブル名 '%1' は使えません (英数字と _ だけの名前にしてください)")
            .arg(cmbTable));
    return false;
  }
  F.table_name = cmbTable;
  F.Win_img_default();
  try {
    F.ScriptRead();
  } catch (const std::exception&) {
    // The data layer keeps the main query on its table; the name must keep naming it.
    F.table_name = rememberedTable;
    throw;
  }
  // The same name in another case is another table to this rule, as it was to the old one.
  if (F.table_name == rememberedTable && rememberedSeq)
    F.DataModule1->adoMAIN.Locate("seq_no", *rememberedSeq);
  // Reached only when ScriptRead did not throw, so the label list never moves to a table the main
  // query failed to open.
  F.DataModule1->OpenCombo(F.table_name);
  return true;
}

void TRunControls::ckbSaveBMPClick(bool checked) { F.SystemRun.bSaveBitmap = checked; }

void TRunControls::GetTableName2ComboBox(std::vector<std::string>& items) {
  F.SequenceStop();
  // Emptied before the listing, which may throw; old names would otherwise stay in the list.
  items.clear();
  items = ListScriptTables((std::filesystem::path(F.strExecPath) / "db.mdb").string());
}

void TRunControls::mnLoadMainMDBClick(const std::string& path) {
  // The run reads the main query row by row; it may not go on over a closed one.
  F.SequenceStop();
  TDataModule1& dm = *F.DataModule1;
  ConnectQueryToFile(dm.Database(), dm.adoMAIN, kMainFileSchema, path, [this] { F.ScriptRead(); });
}

void TRunControls::mnLoadSubMDBClick(const std::string& path) {
  TDataModule1& dm = *F.DataModule1;
  ConnectQueryToFile(dm.Database(), dm.adoSub, kSubFileSchema, path, [&dm] { dm.adoSub.Open(); });
}

void TRunControls::btnCDStartClick(const std::string& edtCDTrack) {
  // Parsed first, so that a bad track number throws before the player is opened or CD_Index
  // changes.
  const int32_t track = PanelInteger(edtCDTrack);
  if (!F.Sound)
    return;
  F.Sound->MediaPlayer1.Open();
  F.CD_Index = track;
  F.Sound->PlayAudioCD(F.CD_Index);
}

void TRunControls::btnCDStopClick() {
  F.CD_Index = 0;
  if (!F.Sound)
    return;
  F.Sound->MediaPlayer1.Stop();
  F.Sound->MediaPlayer1.Close();
}

void TRunControls::btnSoundStartClick(const std::string& edtSoundName, bool ckReplay) {
  if (F.Sound)
    F.Sound->MPSound_Start(F.SoundPlay, edtSoundName, ckReplay);
}

void TRunControls::btnSoundStopClick() {
  if (F.Sound)
    F.Sound->MPSound_Stop(F.SoundPlay);
}

std::optional<int64_t> TRunControls::CurrentSeqNo() const {
  const TQuery& q = F.DataModule1->adoMAIN;
  // Reload treats an empty result as no row to return to.
  if (q.Eof() || q.FieldIndex("seq_no") < 0)
    return std::nullopt;
  return q.AsInteger("seq_no");
}
