#include "ui/workbench/LeftPanel.h"

#include <QVBoxLayout>

#include "ui/workbench/RunGroup.h"
#include "ui/workbench/SoundChecks.h"

TLeftPanel::TLeftPanel(TCoreLink& core, int width, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("LeftPanel"));
  setAccessibleName(tr("左パネル"));
  setFixedWidth(width);
  RunGroup = new TRunGroup(core, this);
  CDCheck = new TCDCheck(core, this);
  SoundCheck = new TSoundCheck(core, this);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 2, 4, 2);
  column->setSpacing(4);
  column->addWidget(RunGroup);
  column->addWidget(CDCheck);
  column->addWidget(SoundCheck);
  column->addStretch(1);
}
