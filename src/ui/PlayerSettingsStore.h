#pragma once
// TPlayerSettingsStore: the player's settings of one game folder, kept in the XDG config folder
// as "$XDG_CONFIG_HOME/quillet/<game>.ini" (never in the game folder, which may be read-only),
// with the window's place, and the voice channels the game itself declares in its "game.ini".

#include <optional>

#include <QPoint>
#include <QString>

#include "shell/PlayerSettings.h"

class TPlayerSettingsStore {
public:
  /// The store of the game in `gameFolder`.
  explicit TPlayerSettingsStore(const QString& gameFolder);

  /// The stored settings; missing or unreadable values are the defaults.
  TPlayerSettings Load() const;
  void Save(const TPlayerSettings& settings) const;
  /// The window's last place, when one was kept.
  std::optional<QPoint> WindowPos() const;
  void SaveWindowPos(QPoint pos) const;

  /// The file the settings live in.
  const QString& FileName() const { return file_; }
  /// The game's voice channels from [sound] VoiceChannels of the game folder's "game.ini"
  /// ("2", "6-7" …): bit n for channel n; none when the game declares none or an unreadable list.
  uint32_t VoiceChannels() const;

private:
  QString gameFolder_;
  QString file_;
};
