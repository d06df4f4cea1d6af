/*
 * Chooses, stores and installs the interface language. The stored setting is resolved against the
 * desktop's locale, and Install then gives the application its translators: one for the
 * interface's own texts and one that looks up finished core messages in a catalog. TrCore and
 * EnglishShown go through QCoreApplication::translate, so their answers depend on what Install has
 * put in place before.
 */
#include "ui/Translation.h"

#include <optional>

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>

#include "base/Saying.h"
#include "ui/DurableSettings.h"

namespace {
const char* const kLanguageKey = "interface/Language";
const QString kTranslations = QStringLiteral(":/quillet/i18n/");

QString ProgramSettingsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/quillet/quillet.ini");
}
} // namespace

TLanguage ShownLanguage(TLanguage setting, const QLocale& desktop) {
  if (setting != TLanguage::Automatic)
    return setting;
  const auto language = desktop.language();
  return language == QLocale::Japanese || language == QLocale::C ? TLanguage::Japanese
                                                                 : TLanguage::English;
}

TLanguage StoredLanguage() {
  const QString v =
      QSettings(ProgramSettingsFile(), QSettings::IniFormat).value(kLanguageKey).toString();
  if (v == QLatin1String("ja"))
    return TLanguage::Japanese;
  if (v == QLatin1String("en"))
    return TLanguage::English;
  // A missing or unknown value ends here, and so does the "auto" that StoreLanguage writes.
  return TLanguage::Automatic;
}

void StoreLanguage(TLanguage language) {
  // Indexed by the enum's value, so the order must follow TLanguage and a new language needs its
  // entry here.
  static const char* const names[] = {"auto", "ja", "en"};
  QSettings settings(ProgramSettingsFile(), QSettings::IniFormat);
  settings.setValue(kLanguageKey, QLatin1String(names[int(language)]));
  SyncDurably(settings);
}

// Also false when the file opens but yields no messages.
bool TMessageTranslator::LoadSource(const QString& tsFile) {
  QFile file(tsFile);
  if (!file.open(QIODevice::ReadOnly))
    return false;
  const QByteArray ts = file.readAll();
  catalog_ =
      TMessageCatalog::FromTs(std::string_view(ts.constData(), size_t(ts.size())), kSayingContext);
  return !catalog_.Empty();
}

QString TMessageTranslator::Translated(const QString& text) const {
  const std::optional<std::string> english = catalog_.Translated(text.toStdString());
  return english ? QString::fromStdString(*english) : QString();
}

QString TMessageTranslator::translate(const char* context, const char* sourceText,
                                      const char* disambiguation, int n) const {
  (void)disambiguation;
  (void)n;
  // Texts of other contexts get a null string, which makes Qt go on to the next installed
  // translator.
  if (qstrcmp(context, kSayingContext) != 0 || !sourceText)
    return {};
  return Translated(QString::fromUtf8(sourceText));
}

// `language` should already be resolved by ShownLanguage: Automatic would take the English path
// here.
bool TTranslation::Install(QCoreApplication& app, TLanguage language) {
  if (language == TLanguage::Japanese) {
    // Qt's own texts (a file dialog, a text field's menu) speak Japanese too when Qt's
    // translations are installed; without them they stay Qt's English, as ever.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      // installTranslator does not take ownership, so the member has to keep the translator alive.
      qt_ = std::move(qt);
      app.installTranslator(qt_.get());
    }
    return true;
  }
  auto interface = std::make_unique<QTranslator>();
  auto messages = std::make_unique<TMessageTranslator>();
  // Both files must load before either is installed; a failure leaves the application's
  // translators as they were, not half in English.
  if (!interface->load(kTranslations + QStringLiteral("quillet_en.qm")) ||
      !messages->LoadSource(kTranslations + QStringLiteral("quillet_en.ts")))
    return false;
  interface_ = std::move(interface);
  messages_ = std::move(messages);
  app.installTranslator(interface_.get());
  app.installTranslator(messages_.get());
  return true;
}

// When no translator knows the text, Qt returns it unchanged, so a core message without a
// translation appears as written.
QString TrCore(const std::string& text) {
  return QCoreApplication::translate(kSayingContext, text.c_str());
}

// Without the English translator the marker comes back as "ja" and the comparison fails.
bool EnglishShown() {
  // The shipped translation turns this marker into the English interface's language code.
  return QCoreApplication::translate("TTranslation", "ja") == QLatin1String("en");
}
