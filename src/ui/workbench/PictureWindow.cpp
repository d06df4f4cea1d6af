/*
 * Shows one opened picture in a small tool window that belongs to its owner window. The
 * constructor does all the work: it takes caption, mode and picture from the opened record and
 * places the window relative to the game screen.
 */
#include "ui/workbench/PictureWindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/FrameCopy.h"

namespace {

// Modes 0 to 2 have their own names; any other value gets the last one.
QString KindName(int window_mode) {
  switch (window_mode) {
  case 0:
    return QCoreApplication::translate("TPictureWindow", "スクロール画像");
  case 1:
    return QCoreApplication::translate("TPictureWindow", "拡大縮小画像");
  case 2:
    return QCoreApplication::translate("TPictureWindow", "α付画像");
  default:
    return QCoreApplication::translate("TPictureWindow", "エフェクト範囲指定");
  }
}

} // namespace

TPictureWindow::TPictureWindow(QWidget* owner, const TOpenedPicture& opened, QPoint gameOrigin)
    : QWidget(owner, Qt::Tool), window_mode_(opened.window_mode) {
  setObjectName(QStringLiteral("EditForm"));
  // Closing destroys the window, so it must be created with new, and a plain pointer to it is dead
  // after the close.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromStdString(opened.Caption));
  setAccessibleName(windowTitle());
  picture_ = new QLabel(this);
  picture_->setObjectName(QStringLiteral("EditImage"));
  picture_->setAccessibleName(tr("画像"));
  picture_->setToolTip(
      tr("%1として読み込んだ画像（配置エディタはまだありません）").arg(KindName(window_mode_)));
  if (!opened.Picture.Empty() && opened.Picture.PixelFormat() == TPixelFormat::pf32bit)
    picture_->setPixmap(QPixmap::fromImage(ToQImage(opened.Picture)));
  else
    picture_->setText(tr("（画像なし）"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(picture_);
  // A game origin of (300, 40) puts the window at (300, 140).
  move(gameOrigin + QPoint(0, 100));
}
