/*
 * Puts a question to the player in a modal yes/no box and turns the answer into a bool; when
 * ConfirmQuestion gives no text, it returns true without showing anything.
 */
#include "ui/player/ConfirmBox.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include "ui/Translation.h"

bool Confirm(QWidget* parent, TConfirm what, const TPlayerSettings& settings) {
  const std::optional<std::string> question = ConfirmQuestion(what, settings);
  if (!question)
    return true;
  QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(),
                  TrCore(*question), QMessageBox::NoButton, parent);
  box.setObjectName(QStringLiteral("ConfirmBox"));
  QPushButton* yes =
      box.addButton(QCoreApplication::translate("ConfirmBox", "はい"), QMessageBox::YesRole);
  QPushButton* no =
      box.addButton(QCoreApplication::translate("ConfirmBox", "いいえ"), QMessageBox::NoRole);
  yes->setObjectName(QStringLiteral("Yes"));
  no->setObjectName(QStringLiteral("No"));
  box.setDefaultButton(no);
  box.setEscapeButton(no);
  box.exec();
  // Esc or closing the box counts as a click on the escape button, so either gives false.
  return box.clickedButton() == yes;
}
