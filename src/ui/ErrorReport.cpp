#include "ui/ErrorReport.h"

#include <iostream>

#include <QGuiApplication>
#include <QMessageBox>

#include "ui/Translation.h"

QString MessageBoxTitle() { return QGuiApplication::applicationDisplayName(); }

// A box is printed too, as the core wrote it, for the player who started the game from a
// terminal and for logs; the box shows it in the interface's language.
void ShowMessageBox(QWidget* parent, std::string_view text) {
  std::cerr << "quillet: " << text << std::endl;
  QMessageBox::warning(parent, MessageBoxTitle(), TrCore(std::string(text)));
}

void ShowInformationBox(QWidget* parent, std::string_view text) {
  std::cerr << "quillet: " << text << std::endl;
  QMessageBox::information(parent, MessageBoxTitle(), TrCore(std::string(text)));
}
