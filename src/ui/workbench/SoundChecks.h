#pragma once
// The "CD check" and "Sound check" groups of the left panel: play a CD track or a sound file by
// hand. The Sound check buttons hide while a run goes, as the core's run panel says.

#include <QGroupBox>

#include "ui/workbench/CoreLink.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

class TCDCheck : public QGroupBox {
  Q_OBJECT
public:
  TCDCheck(TCoreLink& core, QWidget* parent = nullptr);
  QLineEdit* edtCDTrack;
  QPushButton* btnCDStart;
  QPushButton* btnCDStop;
};

class TSoundCheck : public QGroupBox {
  Q_OBJECT
public:
  TSoundCheck(TCoreLink& core, QWidget* parent = nullptr);
  /// Shows or hides "Start" and "Stop" as the run panel says.
  void ShowRunPanel();
  QLineEdit* edtSoundName;
  QPushButton* btnSoundStart;
  QPushButton* btnSoundStop;
  QCheckBox* ckReplay; // hidden, on

private:
  TCoreLink& core_;
};
