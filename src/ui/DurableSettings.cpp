#include "ui/DurableSettings.h"

#include <filesystem>

#include <QFileInfo>
#include <QSettings>

#include "base/DurableFiles.h"

void SyncDurably(QSettings& settings) {
  settings.sync();
  try {
    FlushToDisk(QFileInfo(settings.fileName()).absolutePath().toStdString());
  } catch (const std::filesystem::filesystem_error&) {
    // The settings are written; the folder reaches the disk at its next flush.
  }
}
