#pragma once
// The program's two interface languages: Japanese, in which every text is written, and English
// from the shipped translation. The choice is the user's, kept for every game in
// "$XDG_CONFIG_HOME/quillet/quillet.ini"; "automatic" follows the desktop's locale.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QTranslator>

#include "base/MessageCatalog.h"

class QCoreApplication;
class QLocale;

enum class TLanguage { Automatic = 0, Japanese = 1, English = 2 };

/// The language the interface shows for `setting` on a desktop in `desktop`: Japanese for a
/// Japanese or unset ("C") locale, English for any other.
TLanguage ShownLanguage(TLanguage setting, const QLocale& desktop);

/// The user's choice, from the program's own settings file (Automatic when none is kept).
TLanguage StoredLanguage();
void StoreLanguage(TLanguage language);

/// TMessageTranslator: the English of the texts the core hands over finished, with their values
/// already in place, through the core's message catalog (which the command-line tools use too).
class TMessageTranslator : public QTranslator {
  Q_OBJECT
public:
  /// Reads the core's patterns and their translations (the context "Quillet") from a Qt
  /// translation source (.ts) file.
  bool LoadSource(const QString& tsFile);
  /// The translation of the finished text `text`; null when it is not a known message.
  QString Translated(const QString& text) const;

  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override;
  bool isEmpty() const override { return catalog_.Empty(); }

private:
  TMessageCatalog catalog_;
};

/// TTranslation: what InstallTranslation put into the application, kept alive beside it.
class TTranslation {
public:
  /// Installs the English interface into `app` when `language` shows English; false when the
  /// translation could not be loaded (the interface stays Japanese). In Japanese, Qt's own
  /// Japanese when it is installed.
  bool Install(QCoreApplication& app, TLanguage language);

private:
  std::unique_ptr<QTranslator> qt_;
  std::unique_ptr<QTranslator> interface_;
  std::unique_ptr<TMessageTranslator> messages_;
};

/// A text the core made (a message, a caption), in the interface's language.
QString TrCore(const std::string& text);

/// True while the interface shows English, for texts that carry both languages themselves.
bool EnglishShown();
