// The language of what the command-line tools print, and the message catalog it reads: the
// window's rule for the locale, the shipped English of a finished message, and the .ts reading.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/LocaleText.h"
#include "base/MessageCatalog.h"
#include "base/Saying.h"

TEST(LocaleText, TheFirstLocaleVariableSetDecidesAndJapaneseOrUnsetMeansJapanese) {
  const struct {
    const char *all, *messages, *lang;
    bool english;
  } cases[] = {
      {nullptr, nullptr, "en_US.UTF-8", true},
      {nullptr, nullptr, "de_DE", true},
      {nullptr, nullptr, "ja_JP.UTF-8", false},
      {nullptr, nullptr, "C.UTF-8", false},
      {nullptr, nullptr, "POSIX", false},
      {nullptr, nullptr, nullptr, false},
      {"", "", "", false},
      {"en_GB.UTF-8", nullptr, "ja_JP.UTF-8", true},
      {"", "ja_JP", "en_US", false},
      {"C", nullptr, "en_US", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EnglishLocale(c.all, c.messages, c.lang), c.english)
        << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " "
        << (c.lang ? c.lang : "-");
}

TEST(LocaleText, AFinishedMessageReadsInTheLocalesLanguage) {
  const char* kept = std::getenv("LC_ALL");
  const std::string before = kept ? kept : "";
  const std::string text = Say("Quillet", "%1: 知らないオプションです").arg("--fast");
  setenv("LC_ALL", "en_US.UTF-8", 1);
  EXPECT_EQ(InLocale(text), "--fast: unknown option");
  EXPECT_EQ(InLocale("どこにもない文"), "どこにもない文");
  setenv("LC_ALL", "ja_JP.UTF-8", 1);
  EXPECT_EQ(InLocale(text), text);
  if (kept)
    setenv("LC_ALL", before.c_str(), 1);
  else
    unsetenv("LC_ALL");
}

TEST(MessageCatalog, ReadsTheFinishedEntriesOfItsContextWithTheirEntities) {
  const char* ts = R"(<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <name>Quillet</name>
    <message>
        <source>&apos;%1&apos; は &lt;使えません&gt;</source>
        <translation>&apos;%1&apos; &amp; &#x3C;unusable&#62;</translation>
    </message>
    <message>
        <source>未訳</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 行目: %2</source>
        <translation>row %1: %2</translation>
    </message>
</context>
<context>
    <name>TOther</name>
    <message>
        <source>別の文</source>
        <translation>Another</translation>
    </message>
</context>
</TS>
)";
  const TMessageCatalog catalog = TMessageCatalog::FromTs(ts, "Quillet");
  EXPECT_EQ(catalog.Translated("'x' は <使えません>"), "'x' & <unusable>");
  EXPECT_EQ(catalog.Translated("未訳"), std::nullopt);
  EXPECT_EQ(catalog.Translated("別の文"), std::nullopt);
  // A value that is a message itself is translated too.
  EXPECT_EQ(catalog.Translated("3 行目: 'y' は <使えません>"), "row 3: 'y' & <unusable>");
  EXPECT_TRUE(
      TMessageCatalog::FromTs("<TS><context><name>Quillet</name><message><source>a", "Quillet")
          .Empty());
}

// A reason said of a file or a row nests to the right and may hold ": " itself; each part reads
// in English, however deep, whatever the names hold.
TEST(MessageCatalog, ReasonsNestedUnderNamesReadInEnglishAtEveryLevel) {
  const struct {
    std::string japanese, english;
  } cases[] = {
      {Say("Quillet", "%1: %2")
           .arg("/tmp/old: 1.mdb")
           .arg(Say("Quillet", "%1: 行 %2: %3")
                    .arg("Employees")
                    .arg(12)
                    .arg(Say("Quillet", "列 %1: %2")
                             .arg("LastName")
                             .arg(Say("Quillet", "テキストの UTF-16 のバイト数が奇数です")))),
       "/tmp/old: 1.mdb: Employees: row 12: column LastName: text has an odd number of UTF-16 "
       "bytes"},
      {Say("Quillet", "%1 を読めません: %2")
           .arg(Say("Quillet", "%1 (アーカイブ '%2')")
                    .arg(Say("Quillet", "画像 '%1'").arg("a: b.bmp"))
                    .arg("bg.qda"))
           .arg(Say("Quillet", "QDAアーカイブではありません")),
       "picture 'a: b.bmp' in archive 'bg.qda' cannot be read: not a QDA archive"},
      {Say("Quillet", "… ほかに %1 について %2 件").arg(Say("Quillet", "画像ファイル")).arg(5),
       "… and 5 more about pictures"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(InEnglish(c.japanese), c.english) << c.japanese;
}
