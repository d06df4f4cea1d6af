/*
 * Shows label rows in a two-column drop-down and reports picks by seq_no, not by row number. One
 * opening runs dropDown, the list, picked if a row was chosen, then closeUp.
 */
#include "ui/workbench/LabelPicker.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>

TLabelPicker::TLabelPicker(QWidget* parent)
    : QComboBox(parent), model_(new QStandardItemModel(this)) {
  model_->setHorizontalHeaderLabels({tr("Seq_No"), tr("Label")});
  setModel(model_);
  auto* view = new QTreeView(this);
  view->setRootIsDecorated(false);
  view->setAllColumnsShowFocus(true);
  view->header()->setStretchLastSection(true);
  view->setMinimumWidth(200);
  setView(view);
  connect(this, &QComboBox::activated, this, [this](int row) { emit picked(KeyAt(row)); });
}

void TLabelPicker::SetItems(const std::vector<std::pair<qint64, QString>>& items) {
  model_->removeRows(0, model_->rowCount());
  for (const auto& [seq, label] : items) {
    auto* key = new QStandardItem(QString::number(seq));
    // The number is also kept as data, so KeyAt needn't parse the shown text.
    key->setData(seq, Qt::UserRole);
    model_->appendRow({key, new QStandardItem(label)});
  }
}

// A row outside the list has no item and gives 0.
qint64 TLabelPicker::KeyAt(int row) const {
  const QStandardItem* key = model_->item(row, 0);
  return key ? key->data(Qt::UserRole).toLongLong() : 0;
}

// dropDown goes out first, so a directly connected slot can fill the list and resize the picker
// before Qt lays out the popup.
void TLabelPicker::showPopup() {
  open_ = true;
  emit dropDown();
  QComboBox::showPopup();
}

void TLabelPicker::hidePopup() {
  QComboBox::hidePopup();
  // Qt may call hidePopup with no list open; the flag keeps closeUp to one per opening.
  if (!open_)
    return;
  open_ = false;
  // Qt reports the activated row only after the list has closed; close up after it.
  QTimer::singleShot(0, this, [this] { emit closeUp(); });
}
