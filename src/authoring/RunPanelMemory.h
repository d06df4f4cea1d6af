#pragma once
// What the workbench remembers of the run group between sessions, per game folder, as plain
// keys and values; the Qt side stores them in the user's config folder.

#include <map>
#include <string>

#include "app/MainForm.h"

/// The tick the run group starts with when nothing is remembered.
inline constexpr const char* kStartUpTick = "50";

struct TRunPanelMemory {
  std::string edtStopSeq = std::to_string(kFixedStopLine);
  std::string edtDTime = kStartUpTick;
  int cmbExecMode = 0;
  std::string cmbTable = "script";
  bool operator==(const TRunPanelMemory&) const = default;
};

using TSettingsMap = std::map<std::string, std::string>;

TSettingsMap ToSettings(const TRunPanelMemory& memory);
/// Reads what ToSettings wrote; a missing or unusable value (no integer, a mode out of range,
/// a table name that is not a plain identifier) keeps its start-up content.
TRunPanelMemory FromSettings(const TSettingsMap& settings);

/// The run group's current values.
TRunPanelMemory RememberRunPanel(const TMainForm& form, const std::string& cmbTable);
/// Puts remembered values into the run group; the table is left to the caller, which reloads.
void RestoreRunPanel(TMainForm& form, const TRunPanelMemory& memory);

/// Which remembered values differ from the start-up stop line and tick: a stop line left at
/// 1060 by an earlier session would otherwise end the next run early without a word.
struct TRememberedValues {
  bool edtStopSeq = false;
  bool edtDTime = false;
  bool Any() const { return edtStopSeq || edtDTime; }
  bool operator==(const TRememberedValues&) const = default;
};
TRememberedValues RememberedDifferences(const TRunPanelMemory& memory);
/// Puts the start-up stop line and tick back into the run group.
void RestoreStartUpRunValues(TMainForm& form);

/// A settings group name for a game folder: readable, without separators, and distinct for
/// distinct paths ("demo-3f9a…").
std::string GameFolderKey(const std::string& folder);
