#include "ui/workbench/LeftPanel.h"

#include <QVBoxLayout>

#include "ui/workbench/RunGroup.h"
#include "ui/workbench/SoundChecks.h"

TLeftPanel::TLeftPanel(TCoreLink& core, int width, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("LeftPanel"));
  setAccessibleName(tr("左パネル"));
  setFixedWidth(width);
  // The groups keep their heights: when the open grid leaves the panel less room, the lower
  // groups are cut off at its bottom instead of being squeezed over the run group.
  groups_ = new QWidget(this);
  RunGroup = new TRunGroup(core, groups_);
  CDCheck = new TCDCheck(core, groups_);
  SoundCheck = new TSoundCheck(core, groups_);
  auto* column = new QVBoxLayout(groups_);
  column->setContentsMargins(4, 2, 4, 2);
  column->setSpacing(4);
  column->addWidget(RunGroup);
  column->addWidget(CDCheck);
  column->addWidget(SoundCheck);
  groups_->setGeometry(0, 0, width, groups_->sizeHint().height());
}

QSize TLeftPanel::sizeHint() const { return {width(), groups_->height()}; }
