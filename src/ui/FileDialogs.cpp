/*
 * Sets up Qt's own file dialogs so that listing a folder types files by name and never reads their
 * contents. KeepFilesClosed is the common step: Chosen applies it just before running the open
 * dialog, AskForNewFolder to a dialog its caller runs, and TFolderDialog to itself on
 * construction. They share one icon provider.
 */
#include "ui/FileDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>

namespace {

class TNameOnlyIconProvider : public QFileIconProvider {
public:
  QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }
  QIcon icon(const QFileInfo& info) const override {
    return QFileIconProvider::icon(info.isDir() ? Folder : File);
  }
  QString type(const QFileInfo& info) const override {
    if (!info.isFile()) // folders and drives: nothing to open
      return QFileIconProvider::type(info);
    // Only the suffix counts, so a name with no known suffix gets the database's default type.
    return QMimeDatabase()
        .mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension)
        .comment();
  }
};

const TNameOnlyIconProvider& Provider() {
  static const TNameOnlyIconProvider provider; // holds nothing; shared by every dialog
  return provider;
}

QString Chosen(QFileDialog& dialog) {
  KeepFilesClosed(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return {};
  return dialog.selectedFiles().front();
}

} // namespace

void KeepFilesClosed(QFileDialog& dialog) {
  // This comes first because Qt wants the option set before other properties; a native dialog
  // would not use the icon provider.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  // The dialog does not own the provider, which is static and so outlives it; the cast only
  // satisfies Qt's non-const parameter.
  dialog.setIconProvider(const_cast<TNameOnlyIconProvider*>(&Provider()));
}

QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                        const QString& filter) {
  QFileDialog dialog(parent, caption, folder, filter);
  dialog.setObjectName(QStringLiteral("OpenDialog1"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  return Chosen(dialog);
}

void AskForNewFolder(QFileDialog& dialog) {
  KeepFilesClosed(dialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // AnyFile accepts a name that does not exist yet.
  dialog.setFileMode(QFileDialog::AnyFile);
  // A name taken is refused with its reason after the dialog, not offered for replacing.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  dialog.setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
  dialog.setNameFilter(QCoreApplication::translate("TFileDialogs", "フォルダ (*)"));
  dialog.setLabelText(QFileDialog::FileType, QCoreApplication::translate("TFileDialogs", "表示:"));
  dialog.setLabelText(QFileDialog::FileName,
                      QCoreApplication::translate("TFileDialogs", "フォルダ名:"));
}

TFolderDialog::TFolderDialog(QWidget* parent, const QString& caption, const QString& folder)
    : QFileDialog(parent, caption, folder) {
  KeepFilesClosed(*this);
  setFileMode(QFileDialog::Directory);
  setOption(QFileDialog::ShowDirsOnly, true);
}

void TFolderDialog::accept() {
  // Qt's own dialog refuses a folder that is not there yet; a writer naming a new one means it.
  const QStringList chosen = selectedFiles();
  if (chosen.size() == 1) {
    const QFileInfo typed(chosen.front());
    // Only the last level is made: with /games present, /games/new is created, but /games/a/b
    // without a is left for the base accept to refuse, as is a failed mkdir.
    if (!typed.exists() && typed.dir().exists())
      typed.dir().mkdir(typed.fileName());
  }
  QFileDialog::accept();
}
