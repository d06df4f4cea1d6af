#pragma once
// Saved settings that survive a power loss: Qt writes the file under another name, flushes it and
// renames it; the rename itself reaches the disk only when its folder is flushed too.

class QSettings;

/// Writes `settings` now and flushes the folder its file lies in.
void SyncDurably(QSettings& settings);
