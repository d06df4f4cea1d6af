#pragma once
// Ends a running program of this build with a signal, as a desktop log-out or Ctrl-C would.

#include <functional>
#include <string>
#include <vector>

#include "GameFolder.h"

/// Gives `folder` a script whose loop never settles (its last row's time never comes), starts
/// build/<tool> on it, waits until the first row's read mark is on disk, sends `sig` and waits
/// for the end; `whileRunning` runs just before the signal. The exit status; -1 when the
/// program was not ready in time, died of the signal or had not ended a few seconds after it.
int StopBySignal(const std::string& tool, std::vector<std::string> args, TGameFolder& folder,
                 int sig, const std::function<void()>& whileRunning = {});

/// The environment the programs run in: offscreen, silent, and a runtime folder of their own.
std::vector<std::string> ToolEnvironment(const TGameFolder& folder);

/// Whether the folder's database passes SQLite's integrity check.
bool DatabaseIntact(TGameFolder& folder);
