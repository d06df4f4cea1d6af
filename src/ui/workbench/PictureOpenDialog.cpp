/*
 * Lets the user pick one existing picture file, with a preview beside the file list. Highlighting
 * an entry redraws the preview, and entering a folder clears it through the same method.
 * GetPicture runs the dialog and returns the chosen path, or an empty string on cancel.
 */
#include "ui/workbench/PictureOpenDialog.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>

#include "authoring/PictureOpen.h"
#include "ui/FileDialogs.h"
#include "ui/FrameCopy.h"

namespace {
constexpr int kPreviewSize = 200;
}

TGrpOpenDialog::TGrpOpenDialog(const QString& gameFolder, QWidget* parent)
    : QFileDialog(parent, tr("画像を開く"), gameFolder,
                  tr("画像ファイル (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;"
                     "すべてのファイル (*)")) {
  setObjectName(QStringLiteral("GrpOpenDialog"));
  // Our own dialog, so the preview can sit beside the file list.
  KeepFilesClosed(*this);
  setFileMode(QFileDialog::ExistingFile);
  setAcceptMode(QFileDialog::AcceptOpen);
  preview_ = new QLabel(this);
  preview_->setObjectName(QStringLiteral("GrpOpenPreview"));
  preview_->setAccessibleName(tr("プレビュー"));
  preview_->setToolTip(tr("選んだ画像のプレビュー"));
  preview_->setFixedSize(kPreviewSize, kPreviewSize);
  preview_->setAlignment(Qt::AlignCenter);
  preview_->setFrameShape(QFrame::StyledPanel);
  // The preview goes into a new column right of the existing ones, spanning all rows; with three
  // columns, 0 to 2, it lands in column 3. The cast gives null if the dialog has no grid layout,
  // and the preview then stays outside any layout.
  if (auto* grid = qobject_cast<QGridLayout*>(layout()))
    grid->addWidget(preview_, 0, grid->columnCount(), grid->rowCount(), 1);
  connect(this, &QFileDialog::currentChanged, this, &TGrpOpenDialog::ShowPreview);
  connect(this, &QFileDialog::directoryEntered, this, &TGrpOpenDialog::GrpOpenDialogFolderChange);
}

QString TGrpOpenDialog::GetPicture(QWidget* parent, const QString& gameFolder) {
  TGrpOpenDialog dialog(gameFolder, parent);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return {};
  return dialog.selectedFiles().front();
}

void TGrpOpenDialog::ShowPreview(const QString& path) {
  const QFileInfo info(path);
  // Folders and the empty path yield an empty picture without any read; they leave the preview
  // blank, while a file that can't be shown gets a text.
  const TWImage picture = info.isFile() ? ReadPreviewPicture(path.toStdString()) : TWImage();
  if (picture.Empty() || picture.PixelFormat() != TPixelFormat::pf32bit) {
    preview_->setPixmap({});
    preview_->setText(info.isFile() ? tr("プレビューなし") : QString());
    return;
  }
  const QImage image = ToQImage(picture);
  // Scaling keeps the proportions and also enlarges: 400 × 100 becomes 200 × 50, and 50 × 50
  // becomes 200 × 200. The tooltip therefore gives the picture's own size.
  preview_->setPixmap(QPixmap::fromImage(
      image.scaled(kPreviewSize, kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  preview_->setToolTip(QStringLiteral("%1 × %2").arg(picture.Width()).arg(picture.Height()));
}

// A new folder: nothing is picked in it yet, so the preview empties.
void TGrpOpenDialog::GrpOpenDialogFolderChange() { ShowPreview(QString()); }
