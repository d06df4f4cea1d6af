#pragma once
// The command-line tools' words for a game database that cannot be opened or read: what is wrong
// and with which file or table, never the statement or the engine's own message.

#include <string>

#include "database/Database.h"

/// "<file>: not a database", "<file>: permission denied", "<file>: the game has no table
/// 'Script' …" and the like.
std::string FaultInEnglish(const EDatabaseError& e);
