#include "ui/ErrorReport.h"

#include <QGuiApplication>
#include <QMessageBox>

void ShowMessageBox(QWidget* parent, std::string_view text) {
  QMessageBox::information(parent, QGuiApplication::applicationDisplayName(),
                           QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}
