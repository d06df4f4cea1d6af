#pragma once
// TDropDownCombo: a combo box that says when its list is about to open, so the list can be made
// then (the table-name lists read the database each time).

#include <QComboBox>

class TDropDownCombo : public QComboBox {
  Q_OBJECT
public:
  using QComboBox::QComboBox;
  void showPopup() override {
    emit dropDown();
    QComboBox::showPopup();
  }

signals:
  void dropDown();
};
