/*
 * Keeps one INI file per game folder name in the user's config location and reads the game's own
 * game.ini for voice channels. Every call opens its own QSettings, so nothing is cached between
 * calls, and both save methods end in SyncDurably.
 */
#include "ui/PlayerSettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "ui/DurableSettings.h"

namespace {
const char* const kGroup = "settings";
const char* const kWindowPos = "window/pos";

// The game folder's own name, so each game keeps its own file.
QString GameName(const QString& folder) {
  // The path is made absolute and cleaned first, so "." or a trailing slash still gives a name:
  // "/games/tale/" yields "tale". The root folder has no last part and falls back to "game".
  const QString name = QFileInfo(QDir::cleanPath(QDir(folder).absolutePath())).fileName();
  return name.isEmpty() ? QStringLiteral("game") : name;
}
} // namespace

TPlayerSettingsStore::TPlayerSettingsStore(const QString& gameFolder) : gameFolder_(gameFolder) {
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  file_ = config + "/quillet/" + GameName(gameFolder) + ".ini";
}

TPlayerSettings TPlayerSettingsStore::Load() const {
  QSettings ini(file_, QSettings::IniFormat);
  ini.beginGroup(kGroup);
  TPlayerSettings s;
  for (const TSettingField& f : PlayerSettingFields()) {
    const QVariant v = ini.value(f.Name);
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    // A missing value and text that is no whole number both arrive as nullopt, leaving the field's
    // Checked function to choose what is stored.
    s.*f.Member = f.Checked(ok ? std::optional<int64_t>(n) : std::nullopt);
  }
  return s;
}

void TPlayerSettingsStore::Save(const TPlayerSettings& settings) const {
  QSettings ini(file_, QSettings::IniFormat);
  ini.beginGroup(kGroup);
  for (const TSettingField& f : PlayerSettingFields())
    ini.setValue(f.Name, settings.*f.Member);
  ini.endGroup();
  SyncDurably(ini);
}

std::optional<QPoint> TPlayerSettingsStore::WindowPos() const {
  const QSettings ini(file_, QSettings::IniFormat);
  const QVariant v = ini.value(kWindowPos);
  // An absent key gives an invalid QVariant, so a first run returns nullopt rather than the point
  // 0,0.
  if (!v.canConvert<QPoint>() || !v.isValid())
    return std::nullopt;
  return v.toPoint();
}

void TPlayerSettingsStore::SaveWindowPos(QPoint pos) const {
  QSettings ini(file_, QSettings::IniFormat);
  ini.setValue(kWindowPos, pos);
  SyncDurably(ini);
}

uint32_t TPlayerSettingsStore::VoiceChannels() const {
  const QString declared = QDir(gameFolder_).filePath(QStringLiteral("game.ini"));
  if (!QFileInfo::exists(declared))
    return 0;
  const QSettings ini(declared, QSettings::IniFormat);
  // A plain list such as 1,4-5 reads as several values; join them back.
  const QString text = ini.value(QStringLiteral("sound/VoiceChannels")).toStringList().join(',');
  return ParseVoiceChannels(text.toStdString()).value_or(0);
}
