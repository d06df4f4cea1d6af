#pragma once
// Player settings with every field moved off its default (to its other end): what a test of
// keeping or showing the settings compares against, so no field can pass by staying at home.

#include "shell/PlayerSettings.h"

inline TPlayerSettings ChangedSettings() {
  TPlayerSettings s;
  for (const TSettingField& f : PlayerSettingFields())
    s.*f.Member = f.Default() != f.Max ? f.Max : f.Min;
  return s;
}
