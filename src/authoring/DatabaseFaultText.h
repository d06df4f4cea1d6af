#pragma once
// The command-line tools' words for a game database that cannot be opened or read: what is wrong
// and with which file or table, never the statement or the engine's own message.

#include <string>

#include "database/Database.h"

/// "<file>: データベースではありません", "<file>: 読む権限がありません" and the like, in the
/// locale's language once the tool prints them through InLocale.
std::string FaultInWords(const EDatabaseError& e);
