#pragma once
// The window program's command line: quillet [--dev] [--root DIR].

#include <optional>
#include <string>

struct TCommandLine {
  bool dev = false;       // development mode (bCorvina)
  std::string root = "."; // the game folder
  bool help = false;      // print the usage and end
};

/// The usage line printed by --help and after a bad command line.
const char* CommandLineUsage();

/// Reads argv[1..argc); nullopt on bad usage, with the reason in `error`.
std::optional<TCommandLine> ParseCommandLine(int argc, const char* const* argv, std::string& error);
