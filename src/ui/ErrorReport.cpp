#include "ui/ErrorReport.h"

#include <iostream>

#include <QGuiApplication>
#include <QMessageBox>

// Every box the game shows reports something gone wrong, so it carries the warning icon; it is
// printed too, for the player who started the game from a terminal and for logs.
void ShowMessageBox(QWidget* parent, std::string_view text) {
  std::cerr << "quillet: " << text << std::endl;
  QMessageBox::warning(parent, QGuiApplication::applicationDisplayName(),
                       QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}
