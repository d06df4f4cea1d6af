#pragma once
// TLeftPanel: the left panel of the development window — the run group "スクリプト実行" on top,
// then the "CD check" and "Sound check" groups. Its width is where the game screen starts.

#include <QWidget>

#include "ui/workbench/CoreLink.h"

class TCDCheck;
class TRunGroup;
class TSoundCheck;

class TLeftPanel : public QWidget {
  Q_OBJECT
public:
  TLeftPanel(TCoreLink& core, int width, QWidget* parent = nullptr);
  QSize sizeHint() const override;
  TRunGroup* RunGroup;
  TCDCheck* CDCheck;
  TSoundCheck* SoundCheck;

private:
  QWidget* groups_;
};
