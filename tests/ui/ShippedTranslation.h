#pragma once
// Every entry of the shipped English translation source, as the file holds it, for the tests that
// check the file itself.

#include <vector>

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

struct TShippedEntry {
  QString context, source, translation; // a plural translation's forms joined by " | "
  QString type; // empty for a finished translation; unfinished, vanished …
};

inline const QString kShippedTranslation =
    QStringLiteral(QUILLET_SOURCE_DIR "/translations/quillet_en.ts");

// The text of a <translation>; the forms of a plural one joined by " | ".
inline QString Translation(QXmlStreamReader& xml) {
  QStringList forms;
  QString text;
  while (xml.readNext() != QXmlStreamReader::EndElement ||
         xml.name() != QLatin1String("translation")) {
    if (xml.atEnd())
      break;
    if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
      forms << xml.readElementText();
    else if (xml.isCharacters() && forms.isEmpty())
      text += xml.text();
  }
  return forms.isEmpty() ? text : forms.join(QStringLiteral(" | "));
}

inline std::vector<TShippedEntry> ShippedEntries() {
  QFile file(kShippedTranslation);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "translations/quillet_en.ts";
  QXmlStreamReader xml(&file);
  std::vector<TShippedEntry> entries;
  QString context, source;
  while (!xml.atEnd()) {
    // readNextStartElement would read past the root's end and report the document cut short.
    if (xml.readNext() != QXmlStreamReader::StartElement)
      continue;
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("source")) {
      source = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation")) {
      const QString type = xml.attributes().value(QLatin1String("type")).toString();
      entries.push_back({context, source, Translation(xml), type});
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return entries;
}
