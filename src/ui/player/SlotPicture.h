#pragma once
// TSlotPicture: a save slot's or gallery row's picture, scaled down smoothly to the widget's size
// (empty when the row has none), with an optional caption along its foot. A left double click
// asks for the picture viewer.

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
  /// A line drawn over the foot of the picture (the scene a save restarts at); empty for none.
  void SetCaption(const QString& caption);
  const QString& Caption() const { return caption_; }
  /// The picture as drawn, at the widget's size.
  const QImage& Shown() const { return shown_; }

signals:
  void doubleClicked();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  QImage picture_;
  QImage shown_; // picture_ scaled once, smoothly, rather than sampled at every paint
  QString caption_;
};
