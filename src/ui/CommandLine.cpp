/*
 * Turns the program's arguments into a TCommandLine and holds the version and usage texts. Parsing
 * runs left to right and stops at the first bad argument; nothing is printed here, so help,
 * version and the error text are left to the caller.
 */
#include "ui/CommandLine.h"

#include <string_view>

std::string VersionLine() { return std::string("quillet ") + QUILLET_VERSION + "\n"; }

const char* CommandLineUsage() {
  return "usage: quillet [--dev] [--root DIR]\n"
         "       quillet --help | --version\n"
         "  --dev       development mode: the writer's panels around the game screen\n"
         "  --root DIR  the game folder holding quillet.dat (default: the current folder);\n"
         "              a folder you cannot write plays from a copy of its quillet.dat in\n"
         "              $XDG_DATA_HOME/quillet/<folder name>/, where the saves then live\n"
         "  --help      print this and end\n"
         "  --version   print the version and end\n";
}

std::optional<TCommandLine> ParseCommandLine(int argc, const char* const* argv,
                                             std::string& error) {
  TCommandLine line;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--dev") {
      line.dev = true;
    } else if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (arg == "--version") {
      line.version = true;
    } else if (arg == "--root") {
      // The next argument is taken as the folder whatever it looks like: "--root --dev" names a
      // folder "--dev".
      if (i + 1 >= argc) {
        error = "--root needs a folder";
        return std::nullopt;
      }
      line.root = argv[++i];
    } else if (arg.starts_with("--root=")) {
      // Seven characters are "--root=" itself, so "--root=" alone leaves an empty folder for the
      // test below.
      line.root = arg.substr(7);
    } else {
      error = "unknown argument: " + std::string(arg);
      return std::nullopt;
    }
    // The default is ".", so an empty root can only come from an option just read.
    if (line.root.empty()) {
      error = "--root needs a folder";
      return std::nullopt;
    }
  }
  return line;
}
