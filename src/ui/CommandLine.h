#pragma once
// The window program's command line: quillet [--dev] [--root DIR] | --new DIR | --help |
// --version.

#include <optional>
#include <string>

struct TCommandLine {
  bool dev = false;       // development mode (bCorvina)
  std::string root = "."; // the game folder
  std::string newGame;    // --new: the game folder to make, then open in development mode
  bool help = false;      // print the usage and end
  bool version = false;   // print the version and end
};

/// "quillet <version>" and a line break, as --version prints it.
std::string VersionLine();

/// The usage printed by --help and after a bad command line, in the locale's language.
std::string CommandLineUsage();

/// Reads argv[1..argc); nullopt on bad usage, with the reason in `error` (in the locale's
/// language).
std::optional<TCommandLine> ParseCommandLine(int argc, const char* const* argv, std::string& error);
