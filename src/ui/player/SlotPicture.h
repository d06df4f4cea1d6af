#pragma once
// TSlotPicture: a save slot's or gallery row's picture, stretched to the widget's size (empty
// when the row has none). A left double click asks for the picture viewer.

#include <QImage>
#include <QWidget>

#include "graphics/WImage.h"

class TSlotPicture : public QWidget {
  Q_OBJECT
public:
  TSlotPicture(QWidget* parent, QSize size);

  /// Shows a copy of `picture`; nullptr empties the frame.
  void SetPicture(const TWImage* picture);
  const QImage& Picture() const { return picture_; }

signals:
  void doubleClicked();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  QImage picture_;
};
