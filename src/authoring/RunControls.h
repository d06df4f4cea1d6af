#pragma once
// TRunControls: the handlers of the run group "スクリプト実行" that TMainForm does not carry
// itself — stop, continue, jump, the keys of the start and stop lines, the label picker, reload,
// frame output, the database-file commands and the CD and Sound check buttons. The Qt panel
// shows TMainForm::RunPanel and forwards its events here.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TMainForm;

/// Key codes the line edits report, as the old controls numbered them.
constexpr int kKeyReturn = 13;
constexpr int kKeyUp = 38;
constexpr int kKeyDown = 40;

/// Where a key in the start or stop line sends the focus.
enum class TFocusMove { None, StartLine, StopLine };

/// One entry of the label picker: a label row of the run table.
struct TLabelItem {
  int64_t Seq_No = 0;
  std::string Label;
  bool operator==(const TLabelItem&) const = default;
};

/// The picker's place in the group: wide over the start line while open, a narrow button right
/// of it when closed.
struct TPickerPlace {
  int Left = 0;
  int Width = 0;
  bool StartLineVisible = true;
  bool operator==(const TPickerPlace&) const = default;
};

class TRunControls {
public:
  explicit TRunControls(TMainForm& form) : F(form) {}

  void btnStopClick();
  void btnContionueClick();
  /// Makes the row whose seq_no is the start line current; no such row: the row stays.
  void btnJumpClick();
  /// Down moves to the stop line, Enter jumps; other keys do nothing.
  TFocusMove edtStartSeqKeyDown(int key);
  /// The stop line's and edtSaveBMP's handler: Up moves to the start line, Enter jumps.
  TFocusMove edtStopSeqKeyDown(int key);

  /// The picker's list: label rows of the run table in ascending seq_no (the label query).
  std::vector<TLabelItem> LabelItems() const;
  /// A picked entry: its key goes into the seq_no of dummy's current row.
  void PickLabel(int64_t seq_no);
  TPickerPlace cmbStartSeqDropDown();
  /// Copies dummy's seq_no into the start line and jumps there.
  TPickerPlace cmbStartSeqCloseUp();

  /// Reopens the run table named `cmbTable` (also cmbTable's change event). False when the
  /// name was refused; a table that is not there throws the data layer's error, and the main
  /// query and table_name stay on the table they had.
  bool btnReloadMainScriptClick(const std::string& cmbTable);
  void ckbSaveBMPClick(bool checked);

  /// The script tables of the working database db.mdb in the game folder, in stored order, for
  /// a combo box's list. `items` is emptied first and stays empty when the file cannot be read.
  void GetTableName2ComboBox(std::vector<std::string>& items);

  /// The main (resp. sub) query reopened, with its statement, on another database file.
  void mnLoadMainMDBClick(const std::string& path);
  void mnLoadSubMDBClick(const std::string& path);

  // "CD check" and "Sound check".
  void btnCDStartClick(const std::string& edtCDTrack);
  void btnCDStopClick();
  void btnSoundStartClick(const std::string& edtSoundName, bool ckReplay);
  void btnSoundStopClick();

  /// The seq_no of the run table's current row, or nothing (closed query, end of table).
  std::optional<int64_t> CurrentSeqNo() const;

  static constexpr int kPickerOpenLeft = 3, kPickerOpenWidth = 200;
  static constexpr int kPickerClosedLeft = 120, kPickerClosedWidth = 20;

private:
  TMainForm& F;
};
