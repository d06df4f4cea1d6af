/*
 * Turns a command code and a column into a header caption or a tooltip. Caption and Tip both look
 * the entry up through Help and take its wording from Shown, which picks Japanese or English. A
 * column without an entry gets the bare header or a note that the command does not read it.
 */
#include "ui/workbench/ColumnHelpText.h"

#include <QCoreApplication>

#include "authoring/CommandHelp.h"

namespace {
constexpr std::string_view kTextView = "text_view", kTextExec = "text_exec";

// A string_view need not end in a zero byte, so the length is passed along.
QString Latin(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

const TColumnHelp* TColumnHelpText::Help(int32_t code, std::string_view field) {
  return FindColumnHelp(code, field == kTextView ? kTextExec : field);
}

QString TColumnHelpText::Shown(const TTwoLanguages& text) const {
  const std::string_view shown = english_ ? text.en : text.ja;
  return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

// An entry with an empty name counts as none, which avoids a trailing space.
QString TColumnHelpText::Caption(const char* header, std::string_view field, int32_t code) const {
  const TColumnHelp* help = Help(code, field);
  const QString name = help ? Shown(help->name) : QString();
  return name.isEmpty() ? QString::fromLatin1(header) : QString::fromLatin1(header) + ' ' + name;
}

QString TColumnHelpText::Tip(const char* header, std::string_view field, int32_t code) const {
  const TColumnHelp* help = Help(code, field);
  if (!help)
    return QCoreApplication::translate("TColumnHelpText", "%1：この行のコマンドは読みません")
        .arg(QString::fromLatin1(header));
  QString column = Latin(help->column);
  if (field == kTextView)
    column =
        QCoreApplication::translate("TColumnHelpText", "%1（この列はその一行の写し）").arg(column);
  // The three values go in with one arg call, so a "%1" inside the help text itself is not
  // replaced.
  return QCoreApplication::translate("TColumnHelpText", "%1：%2\n単位・値：%3")
      .arg(column, Shown(help->meaning), Shown(help->values));
}
