#pragma once
// File dialogs that never open the files they list. Qt's file model asks its icon provider for
// each file's type, and the default provider reads a file's first bytes to guess it: opening and
// closing quillet.dat that way drops every lock SQLite holds on it, and another program reading
// the game then deletes its live WAL. Every dialog of the program is made through here.

#include <QFileDialog>
#include <QString>

class QWidget;

/// Makes `dialog` Qt's own (a desktop dialog may sniff as well) and types files by name alone.
void KeepFilesClosed(QFileDialog& dialog);

/// A dialog that chooses a folder, an existing one or a new one typed into its name box (made
/// when the dialog is accepted, inside a folder that exists); files stay closed.
class TFolderDialog : public QFileDialog {
  Q_OBJECT
public:
  TFolderDialog(QWidget* parent, const QString& caption, const QString& folder);

protected:
  void accept() override;
};

/// QFileDialog::getOpenFileName through a dialog that keeps files closed; empty on cancel.
QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                        const QString& filter);
/// Makes `dialog` ask for a folder that is to be made: a name typed in is the new folder (an
/// existing one is entered instead), only folders are listed, and files stay closed.
void AskForNewFolder(QFileDialog& dialog);
