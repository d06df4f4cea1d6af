// The English of the core's finished messages, and the shipped translation file itself.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "ShippedTranslation.h"
#include "base/Saying.h"
#include "ui/Translation.h"

namespace {

QString Escaped(const char* text) { return QString::fromUtf8(text).toHtmlEscaped(); }

struct TEntry {
  const char* source;
  const char* translation;
  const char* type = nullptr; // unfinished, vanished …
  const char* context = "Quillet";
};

// A translation source with the entries given, in one context.
class TSourceFile {
public:
  explicit TSourceFile(std::initializer_list<TEntry> entries) {
    QString ts = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                                "<TS version=\"2.1\" language=\"en\">");
    for (const TEntry& e : entries) {
      const QString type = e.type ? QStringLiteral(" type=\"%1\"").arg(e.type) : QString();
      ts += QStringLiteral("<context><name>%1</name><message><source>%2</source>"
                           "<translation%3>%4</translation></message></context>")
                .arg(Escaped(e.context), Escaped(e.source), type, Escaped(e.translation));
    }
    ts += QStringLiteral("</TS>\n");
    QFile file(Path());
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ts.toUtf8());
  }
  QString Path() const { return dir_.filePath(QStringLiteral("t.ts")); }

private:
  QTemporaryDir dir_;
};

} // namespace

TEST(MessageTranslatorTest, FindsThePatternOfAFinishedTextAndFillsItsTranslation) {
  const TSourceFile file({
      {"ディスクがいっぱいです", "The disk is full"},
      {"セーブできませんでした (%1)", "Could not save (%1)"},
      {"%1 が見つかりません", "%1 was not found"},
      {"%1: ファイルが見つかりません", "%1: file not found"},
      {"TextID[%1]の位置(%2)", "position %2 of text window %1"},
      {"未訳です", "", "unfinished"},
      {"古い文です", "An old sentence", "vanished"},
      {"検索", "Search", nullptr, "TScriptGrid"},
  });
  TMessageTranslator translator;
  ASSERT_TRUE(translator.LoadSource(file.Path()));

  const struct {
    std::string text;
    const char* english; // nullptr: not a known message
  } cases[] = {
      {"ディスクがいっぱいです", "The disk is full"},
      // A value that is a message itself is translated too; one that is not stays as it is.
      {Say("Quillet", "セーブできませんでした (%1)").arg("ディスクがいっぱいです"),
       "Could not save (The disk is full)"},
      {Say("Quillet", "セーブできませんでした (%1)").arg("errno 5"), "Could not save (errno 5)"},
      // The pattern with the most fixed text wins over a looser one that also matches.
      {"bg.bmp: ファイルが見つかりません", "bg.bmp: file not found"},
      {"bg.bmp が見つかりません", "bg.bmp was not found"},
      // Holes keep their numbers when the English puts them in another order.
      {Say("Quillet", "TextID[%1]の位置(%2)").arg(3).arg(40), "position 40 of text window 3"},
      // A value holding a hole's spelling is not read again.
      {Say("Quillet", "セーブできませんでした (%1)").arg("%1"), "Could not save (%1)"},
      {"未訳です", nullptr},
      {"古い文です", nullptr},
      {"知らない文", nullptr},
      // The skin's own texts are not the core's.
      {"検索", nullptr},
  };
  for (const auto& c : cases) {
    const QString got = translator.Translated(QString::fromStdString(c.text));
    if (c.english)
      EXPECT_EQ(got.toStdString(), c.english) << c.text;
    else
      EXPECT_TRUE(got.isNull()) << c.text << " → " << got.toStdString();
  }
}

TEST(MessageTranslatorTest, AnswersOnlyForTheCoreContextOnceInstalled) {
  const TSourceFile file({{"ディスクがいっぱいです", "The disk is full"}});
  TMessageTranslator translator;
  ASSERT_TRUE(translator.LoadSource(file.Path()));
  EXPECT_EQ(TrCore("ディスクがいっぱいです").toStdString(), "ディスクがいっぱいです");
  QCoreApplication::installTranslator(&translator);
  EXPECT_EQ(TrCore("ディスクがいっぱいです").toStdString(), "The disk is full");
  EXPECT_EQ(QCoreApplication::translate("TCFGForm", "ディスクがいっぱいです").toStdString(),
            "ディスクがいっぱいです");
  EXPECT_EQ(TrCore("知らない文").toStdString(), "知らない文");
  QCoreApplication::removeTranslator(&translator);
}

TEST(MessageTranslatorTest, ABrokenOrMissingFileLoadsNothing) {
  QTemporaryDir dir;
  QFile broken(dir.filePath(QStringLiteral("b.ts")));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("<TS><context><message><source>a</source><translation>b");
  broken.close();
  TMessageTranslator translator;
  EXPECT_FALSE(translator.LoadSource(broken.fileName()));
  EXPECT_FALSE(TMessageTranslator().LoadSource(dir.filePath(QStringLiteral("none.ts"))));
}

// Every entry of the shipped file is translated and keeps the holes of its Japanese.
TEST(ShippedTranslationTest, EveryEntryIsTranslatedWithTheSameHoles) {
  const QRegularExpression hole(QStringLiteral("%[1-9]"));
  auto holes = [&](const QString& s) {
    QSet<QString> set;
    for (auto it = hole.globalMatch(s); it.hasNext();)
      set.insert(it.next().captured());
    return set;
  };
  const std::vector<TShippedEntry> entries = ShippedEntries();
  for (const TShippedEntry& e : entries) {
    const std::string where = (e.context + QStringLiteral(": ") + e.source).toStdString();
    EXPECT_TRUE(e.type.isEmpty()) << where << " is " << e.type.toStdString();
    EXPECT_FALSE(e.translation.isEmpty()) << where;
    EXPECT_EQ(holes(e.source), holes(e.translation))
        << where << " → " << e.translation.toStdString();
  }
  EXPECT_GT(entries.size(), 0u) << "the shipped file holds no translation";
}

TEST(TranslationTest, TheEnglishInterfaceLoadsFromTheProgramItself) {
  EXPECT_TRUE(QFile::exists(QStringLiteral(":/quillet/i18n/quillet_en.qm")));
  EXPECT_TRUE(QFile::exists(QStringLiteral(":/quillet/i18n/quillet_en.ts")));
  TTranslation translation;
  EXPECT_TRUE(translation.Install(*QCoreApplication::instance(), TLanguage::English));
}

// In Japanese, Qt's own dialogs speak Japanese as well, where Qt's translations are installed.
TEST(TranslationTest, QtsOwnTextsFollowTheJapaneseInterface) {
  const QString english = QStringLiteral("Look in:");
  ASSERT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), english);
  {
    TTranslation japanese;
    ASSERT_TRUE(japanese.Install(*QCoreApplication::instance(), TLanguage::Japanese));
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_ja.qm")))
      GTEST_SKIP() << "Qt's Japanese is not installed (qt6-translations-l10n)";
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), english);
  }
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), english);
}
