#include "ui/ErrorReport.h"

#include <iostream>

#include <QGuiApplication>
#include <QMessageBox>

#include "ui/Translation.h"

// Every box the game shows reports something gone wrong, so it carries the warning icon; it is
// printed too, as the core wrote it, for the player who started the game from a terminal and
// for logs. The box shows it in the interface's language.
void ShowMessageBox(QWidget* parent, std::string_view text) {
  std::cerr << "quillet: " << text << std::endl;
  QMessageBox::warning(parent, QGuiApplication::applicationDisplayName(),
                       TrCore(std::string(text)));
}
