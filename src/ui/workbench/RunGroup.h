#pragma once
// TRunGroup: the group "スクリプト実行" at the top of the left panel — start and stop lines, the
// label picker, run mode, tick, run table, the run buttons and frame output — wired to the
// core's run handlers. Its content is kept in TMainForm::RunPanel; the group shows it.

#include <QGroupBox>

#include "authoring/RunPanelMemory.h"
#include "ui/workbench/CoreLink.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDropDownCombo;
class TLabelPicker;

class TRunGroup : public QGroupBox {
  Q_OBJECT
public:
  TRunGroup(TCoreLink& core, QWidget* parent = nullptr);

  /// Shows the core's run panel: the Exec caption and colour, and the lines the core changed.
  void ShowRunPanel();
  /// Marks the stop line and the tick that a remembered session brought back with values other
  /// than the start-up ones; a mark stays while its field keeps that value.
  void ShowRemembered(const TRememberedValues& which);
  /// The run table's name as the combo box holds it.
  QString TableText() const;
  void SetTableText(const QString& text);
  /// Where the navigator over the main table goes (an empty area until it exists).
  QWidget* NavigatorArea() const { return navigatorArea_; }

  QLineEdit* edtStartSeq;
  TLabelPicker* cmbStartSeq;
  QLineEdit* edtStopSeq;
  QComboBox* cmbExecMode;
  QComboBox* edtDTime;
  TDropDownCombo* cmbTable;
  QPushButton* btnExec;
  QPushButton* btnStop;
  QPushButton* btnContionue;
  QPushButton* btnJump;
  QPushButton* btnReloadMainScript;
  QPushButton* btnRunDefaults; // the start-up stop line and tick again
  QCheckBox* ckbSaveBMP;
  QLineEdit* edtSaveBMP;

signals:
  /// A reload went through: the main grid's tab shows, and the table name is passed on.
  void reloaded(const QString& table);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildControls();
  void Connect();
  void PushLines();
  void Reload();
  void FillTableList();
  void PlacePicker(int left, int width, bool startLineVisible);
  void ShowMarks();

  // What the fields showed when a remembered session brought them back (empty: no mark).
  QString rememberedStop_, rememberedTick_;
  QString stopTip_, tickTip_;

  TCoreLink& core_;
  QWidget* navigatorArea_ = nullptr;
  bool showing_ = false; // ShowRunPanel is writing into the controls
};
