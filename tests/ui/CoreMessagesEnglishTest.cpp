// The core's finished Japanese messages in English: the translator must find the pattern each
// text was made from, among all the others, and put the same values into its translation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QRegularExpression>
#include <QSet>

#include "ShippedTranslation.h"
#include "database/Database.h"
#include "shell/Confirmations.h"
#include "shell/PlayerSettings.h"
#include "ui/Translation.h"

namespace {

struct TCoreMessage {
  QString source, translation;
};

// The messages of the core's context, as the shipped source file holds them.
std::vector<TCoreMessage> CoreMessages() {
  std::vector<TCoreMessage> messages;
  for (const TShippedEntry& e : ShippedEntries())
    if (e.context == QLatin1String("Quillet"))
      messages.push_back({e.source, e.translation});
  return messages;
}

// `text` with values that are no message and hold none of the patterns' fixed words. A hole
// right before another in the Japanese `source` holds a row number, as in every such message.
QString Filled(const QString& text, const QString& source) {
  static const QRegularExpression beforeHole(QStringLiteral("%([1-9])%[1-9]"));
  static const QRegularExpression hole(QStringLiteral("%([1-9])"));
  QSet<QString> numbers;
  for (auto it = beforeHole.globalMatch(source); it.hasNext();)
    numbers.insert(it.next().captured(1));
  QString out = text;
  for (auto it = hole.globalMatch(text); it.hasNext();) {
    const QString n = it.next().captured(1);
    out.replace(QStringLiteral("%") + n,
                numbers.contains(n) ? QStringLiteral("4") + n : QStringLiteral("<v%1>").arg(n));
  }
  return out;
}

class CoreMessagesEnglish : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(translator_.LoadSource(kShippedTranslation)); }
  std::string English(const std::string& japanese) const {
    return translator_.Translated(QString::fromStdString(japanese)).toStdString();
  }
  TMessageTranslator translator_;
};

// Each pattern, filled in, is found again among all the others with its values in their holes.
TEST_F(CoreMessagesEnglish, EveryPatternIsFoundAgainWithItsValues) {
  const std::vector<TCoreMessage> messages = CoreMessages();
  ASSERT_FALSE(messages.empty());
  for (const TCoreMessage& m : messages) {
    // A question on two lines keeps its two lines in English.
    EXPECT_EQ(m.translation.count(u'\n'), m.source.count(u'\n')) << m.source.toStdString();
    EXPECT_EQ(translator_.Translated(Filled(m.source, m.source)).toStdString(),
              Filled(m.translation, m.source).toStdString())
        << m.source.toStdString();
  }
}

struct TCase {
  std::string japanese, english;
};

TEST_F(CoreMessagesEnglish, FinishedMessagesOfTheCoreReadInEnglish) {
  std::string refused;
  try {
    CheckTableName("bad name");
  } catch (const EDatabaseError& e) {
    refused = e.what();
  }
  const TPlayerSettings settings{};
  const std::vector<TCase> cases = {
      {refused, "The table name 'bad name' cannot be used (use only letters, digits and _)"},
      {*ConfirmQuestion(TConfirm::LoadEmpty, settings),
       "This slot holds no save.\nStart a new game?"},
      // A reason in parentheses is a message of its own.
      {"セーブできませんでした (ディスクがいっぱいです)", "Could not save (the disk is full)"},
      {"ロードできませんでした (テーブル 'old' がありません)",
       "Could not load (There is no table 'old')"},
      {"a.dat を変換できません: a.dat.jet がすでにあります (上書きしません)",
       "Cannot convert a.dat: a.dat.jet already exists (it is not overwritten)"},
      // The longer of two patterns that both fit wins.
      {"テーブル 'x' がありません", "There is no table 'x'"},
      {"テーブル 'x' には列 'ID1' がありません", "The table 'x' has no column 'ID1'"},
      {"Data/bg.bmp: ファイルが見つかりません", "Data/bg.bmp: file not found"},
      {"work.dat が見つかりません", "work.dat was not found"},
      // The program puts the game folder before the database's own message.
      {"/games/a/quillet.dat: ゲームフォルダの中にファイルが見つかりません",
       "/games/a/quillet.dat: the file is not in the game folder"},
      {"/games/a/quillet.dat: 他のプログラムがデータベースをロックしています",
       "/games/a/quillet.dat: another program has locked the database"},
      {"TextID[3]のウィンドウ(高さ10)が1文字分(16)より小さいため表示できません",
       "the window of TextID[3] (height 10) is smaller than one character (16), so the text "
       "cannot be shown"},
      {"実行ループ  seq_no : 12の直前でErrorを生じています",
       "Run loop: an error occurred just before seq_no 12"},
      // Two holes side by side: a row number, then its reason.
      {"Script Error: seq-12出力先ImageID[5]が存在しません",
       "Script error at seq -12: the target ImageID[5] does not exist"},
      {"実行中!", "Running!"},
      {"実行中", "Running"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(English(c.japanese), c.english) << c.japanese;
  EXPECT_TRUE(translator_.Translated(QStringLiteral("どこにもない文")).isNull());
}

// The translation built into the program turns the run button's captions into English and
// leaves them alone once it is gone.
TEST(CoreMessagesInstalled, CaptionsFollowTheInstalledLanguage) {
  {
    TTranslation english;
    ASSERT_TRUE(english.Install(*QCoreApplication::instance(), TLanguage::English));
    EXPECT_EQ(TrCore("実 行"), QStringLiteral("Run"));
    EXPECT_EQ(TrCore("グリッドを開く"), QStringLiteral("Open Grid"));
  }
  EXPECT_EQ(TrCore("実 行"), QStringLiteral("実 行"));
}

} // namespace
