#pragma once
// TGrpOpenDialog: the picture-open dialog GrpOpenDialog — jpg, jpeg, bmp, ico, emf and wmf files,
// starting in the game folder, with a preview of the picked picture read by our own codecs.

#include <QFileDialog>

class QLabel;

class TGrpOpenDialog : public QFileDialog {
  Q_OBJECT
public:
  explicit TGrpOpenDialog(const QString& gameFolder, QWidget* parent = nullptr);
  /// Asks for a picture, starting in the game folder; an empty string when cancelled.
  static QString GetPicture(QWidget* parent, const QString& gameFolder);
  QLabel* Preview() const { return preview_; }

private:
  void ShowPreview(const QString& path);
  void GrpOpenDialogFolderChange();
  QLabel* preview_;
};
