#include "ui/Translation.h"

#include <optional>

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include "base/Saying.h"
#include "ui/DurableSettings.h"

namespace {
const char* const kLanguageKey = "interface/Language";
const QString kTranslations = QStringLiteral(":/quillet/i18n/");
constexpr int kMaxDepth = 3; // a reason inside a message inside a message

QString ProgramSettingsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/quillet/quillet.ini");
}

const QRegularExpression& Hole() {
  static const QRegularExpression hole(QStringLiteral("%([1-9])"));
  return hole;
}

struct TMessage {
  QString context, source, translation;
  bool finished = false;
};

std::vector<TMessage> ReadMessages(QXmlStreamReader& xml) {
  std::vector<TMessage> messages;
  TMessage m;
  QString context;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement() && xml.name() == QLatin1String("message") && m.finished)
      messages.push_back(std::exchange(m, {}));
    if (!xml.isStartElement())
      continue;
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("message")) {
      m = {context, {}, {}};
    } else if (xml.name() == QLatin1String("source")) {
      m.source = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation")) {
      // Unfinished, vanished and obsolete entries are not translations yet.
      const bool typed = !xml.attributes().value(QLatin1String("type")).isEmpty();
      m.translation = xml.readElementText();
      m.finished = !typed && !m.translation.isEmpty();
    }
  }
  return messages;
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
  return TLanguage::Automatic;
}

void StoreLanguage(TLanguage language) {
  static const char* const names[] = {"auto", "ja", "en"};
  QSettings settings(ProgramSettingsFile(), QSettings::IniFormat);
  settings.setValue(kLanguageKey, QLatin1String(names[int(language)]));
  SyncDurably(settings);
}

// The expression that finds `source`'s holes in a finished text. Two holes side by side can
// only be told apart when the first is a number, which it is in every such message (a row
// number before its reason).
std::optional<TMessageTranslator::TPattern> TMessageTranslator::PatternOf(const QString& source,
                                                                          const QString& english) {
  std::vector<QRegularExpressionMatch> holes;
  for (auto it = Hole().globalMatch(source); it.hasNext();)
    holes.push_back(it.next());
  if (holes.empty())
    return std::nullopt;
  TPattern p{{}, {}, english, 0};
  QString expression = QStringLiteral("^");
  qsizetype from = 0;
  for (size_t i = 0; i < holes.size(); ++i) {
    const QString fixed = source.mid(from, holes[i].capturedStart() - from);
    const bool touching =
        i + 1 < holes.size() && holes[i + 1].capturedStart() == holes[i].capturedEnd();
    expression += QRegularExpression::escape(fixed) +
                  (touching ? QStringLiteral("(-?[0-9]+)") : QStringLiteral("(.*)"));
    p.literal += fixed.size();
    p.holes.push_back(holes[i].captured(1).toInt());
    from = holes[i].capturedEnd();
  }
  p.literal += source.size() - from;
  expression += QRegularExpression::escape(source.mid(from)) + QStringLiteral("$");
  p.match.setPattern(expression);
  p.match.setPatternOptions(QRegularExpression::DotMatchesEverythingOption);
  return p;
}

bool TMessageTranslator::LoadSource(const QString& tsFile) {
  QFile file(tsFile);
  if (!file.open(QIODevice::ReadOnly))
    return false;
  QXmlStreamReader xml(&file);
  for (const TMessage& m : ReadMessages(xml)) {
    // The skin's own texts are the interface translator's; a core text that happens to read
    // like one must not take its English.
    if (m.context != QLatin1String(kSayingContext))
      continue;
    exact_.insert(m.source, m.translation);
    if (auto p = PatternOf(m.source, m.translation))
      patterns_.push_back(std::move(*p));
  }
  return !xml.hasError() && !exact_.isEmpty();
}

QString TMessageTranslator::Translated(const QString& text, int depth) const {
  if (const auto it = exact_.constFind(text); it != exact_.constEnd())
    return *it;
  if (depth >= kMaxDepth)
    return {};
  const TPattern* best = nullptr;
  QRegularExpressionMatch found;
  for (const TPattern& p : patterns_) {
    if (best && p.literal <= best->literal)
      continue;
    if (auto m = p.match.match(text); m.hasMatch()) {
      best = &p;
      found = m;
    }
  }
  if (!best)
    return {};
  std::vector<QString> values(9);
  for (size_t i = 0; i < best->holes.size(); ++i) {
    const QString value = found.captured(int(i) + 1);
    const QString inner = Translated(value, depth + 1);
    values[size_t(best->holes[i] - 1)] = inner.isNull() ? value : inner;
  }
  // The core's own filling, so that holes read the same in both languages.
  const QByteArray english = best->translation.toUtf8();
  TSaying filled(english.constData());
  for (const QString& value : values)
    filled.arg(value.toStdString());
  return QString::fromStdString(filled.str());
}

QString TMessageTranslator::translate(const char* context, const char* sourceText,
                                      const char* disambiguation, int n) const {
  (void)disambiguation;
  (void)n;
  if (qstrcmp(context, kSayingContext) != 0 || !sourceText)
    return {};
  return Translated(QString::fromUtf8(sourceText));
}

bool TTranslation::Install(QCoreApplication& app, TLanguage language) {
  if (language == TLanguage::Japanese) {
    // Qt's own texts (a file dialog, a text field's menu) speak Japanese too when Qt's
    // translations are installed; without them they stay Qt's English, as ever.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      qt_ = std::move(qt);
      app.installTranslator(qt_.get());
    }
    return true;
  }
  auto interface = std::make_unique<QTranslator>();
  auto messages = std::make_unique<TMessageTranslator>();
  if (!interface->load(kTranslations + QStringLiteral("quillet_en.qm")) ||
      !messages->LoadSource(kTranslations + QStringLiteral("quillet_en.ts")))
    return false;
  interface_ = std::move(interface);
  messages_ = std::move(messages);
  app.installTranslator(interface_.get());
  app.installTranslator(messages_.get());
  return true;
}

QString TrCore(const std::string& text) {
  return QCoreApplication::translate(kSayingContext, text.c_str());
}

std::string CoreTextInEnglish(const std::string& text) {
  TMessageTranslator english;
  if (!english.LoadSource(kTranslations + QStringLiteral("quillet_en.ts")))
    return text;
  const QString translated = english.Translated(QString::fromStdString(text));
  return translated.isNull() ? text : translated.toStdString();
}

bool EnglishShown() {
  // The shipped translation turns this marker into the English interface's language code.
  return QCoreApplication::translate("TTranslation", "ja") == QLatin1String("en");
}
