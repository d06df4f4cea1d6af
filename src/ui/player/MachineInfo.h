#pragma once
// What the settings dialog's environment page tells about this machine.

#include <QString>

struct TMachineInfo {
  QString Cpu, Memory, Os, Screen, GamePad, Drives, Sound;
  bool MmxPresent = false;
};

/// Reads this machine's processor, memory, system, screen and drives; `soundDevice` is the sound
/// output as the game's device describes it.
TMachineInfo ThisMachine(const QString& soundDevice);
