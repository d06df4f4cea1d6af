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

/// QFileDialog::getOpenFileName through a dialog that keeps files closed; empty on cancel.
QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                        const QString& filter);
/// An existing or new folder, chosen through a dialog that keeps files closed; empty on cancel.
QString GetFolder(QWidget* parent, const QString& caption, const QString& folder);
