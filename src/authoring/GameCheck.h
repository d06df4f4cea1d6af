#pragma once
// The game check: reads every script table of a game folder and says, one finding per fault,
// what will fail when the rows run — names that do not resolve, archive entries that do not
// decode, missing CD tracks, jump targets, tables, windows and save slots that do not exist, flag
// numbers out of range and columns a script table lacks. Shared by quillet-check and the
// development window.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct TGameFinding {
  std::string file;              // the database file the table is in
  std::string table;             // a script table, or SaveLoad
  std::optional<int64_t> seq_no; // the row (a SaveLoad finding: SaveNo); none for a whole table
  std::string message;
};

struct TGameCheckOptions {
  bool bCorvina = false;                    // development mode: pictures and waves as loose files
  std::string databaseFile = "quillet.dat"; // relative to the game folder
};

/// Checks the game folder root. Its database is opened as the player opens it; a folder the
/// player would refuse to start throws std::runtime_error saying why (the file and what is
/// wrong with it). At most 20 findings of one kind are listed per table, then a count of the
/// rest; quoted texts are cut to about 80 characters.
std::vector<TGameFinding> CheckGame(const std::filesystem::path& root,
                                    const TGameCheckOptions& options = {});

/// "table:seq_no: message" ("-" for a finding about a whole table), the message put through
/// `words` when given (the locale's or the window's language).
std::string FormatFinding(const TGameFinding& finding,
                          std::string (*words)(const std::string&) = nullptr);
