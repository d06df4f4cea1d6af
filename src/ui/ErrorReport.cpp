#include "ui/ErrorReport.h"

#include <iostream>

#include <QGuiApplication>
#include <QMessageBox>

#include "ui/Translation.h"

QString MessageBoxTitle() { return QGuiApplication::applicationDisplayName(); }

// A box is printed too, as the core wrote it, for the player who started the game from a
// terminal and for logs. The box shows it in the interface's language, with its cause (a failed
// row's reason, in the game check's words) behind the box's details button.
void ShowMessageBox(QWidget* parent, std::string_view text, std::string_view cause) {
  std::cerr << "quillet: " << text << std::endl;
  if (!cause.empty())
    std::cerr << "cause: " << cause << std::endl;
  QMessageBox box(QMessageBox::Warning, MessageBoxTitle(), TrCore(std::string(text)),
                  QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("messageBox"));
  if (!cause.empty())
    box.setDetailedText(TrCore(std::string(cause)));
  box.exec();
}

void ShowInformationBox(QWidget* parent, std::string_view text) {
  std::cerr << "quillet: " << text << std::endl;
  QMessageBox::information(parent, MessageBoxTitle(), TrCore(std::string(text)));
}
