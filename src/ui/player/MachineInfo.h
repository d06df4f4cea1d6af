#pragma once
// What the settings dialog's environment page tells about this machine.

#include <QString>
#include <QStringList>

struct TMachineInfo {
  QString Cpu, Memory, Os, Screen, GamePad, Drives, Sound;
  bool MmxPresent = false;
  /// The desktop's speech service and the voices it offers, for self-voicing.
  bool SpeechPresent = false;
  bool SpeechAsked = false; // asked, not answered yet
  QStringList Voices;
};

/// Reads this machine's processor, memory, system, screen and drives; `soundDevice` is the sound
/// output as the game's device describes it.
TMachineInfo ThisMachine(const QString& soundDevice);
