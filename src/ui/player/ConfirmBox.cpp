#include "ui/player/ConfirmBox.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

bool Confirm(QWidget* parent, TConfirm what, const TPlayerSettings& settings) {
  const std::optional<std::string> question = ConfirmQuestion(what, settings);
  if (!question)
    return true;
  QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(),
                  QString::fromStdString(*question), QMessageBox::NoButton, parent);
  box.setObjectName(QStringLiteral("ConfirmBox"));
  QPushButton* yes = box.addButton(QStringLiteral("はい"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("いいえ"), QMessageBox::NoRole);
  yes->setObjectName(QStringLiteral("Yes"));
  no->setObjectName(QStringLiteral("No"));
  box.setDefaultButton(no);
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes;
}
