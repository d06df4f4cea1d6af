#pragma once
// How a table switch the game cannot make is worded, alike in the game check's line for the row
// and in the cause under the player's row error.

#include <string>

/// "table switch to '<table>': not a plain name (letters, digits and _ only)".
std::string TableSwitchNotPlain(const std::string& table);
/// "table switch to '<table>': no such table".
std::string TableSwitchMissing(const std::string& table);
