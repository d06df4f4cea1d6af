#include "ui/CommandLine.h"

#include <string_view>

std::string VersionLine() { return std::string("quillet ") + QUILLET_VERSION + "\n"; }

const char* CommandLineUsage() {
  return "usage: quillet [--dev] [--root DIR]\n"
         "       quillet --new DIR\n"
         "       quillet --help | --version\n"
         "  --dev       development mode: the writer's panels around the game screen\n"
         "  --root DIR  the game folder holding quillet.dat (default: the current folder);\n"
         "              a folder you cannot write plays from a copy of its quillet.dat in\n"
         "              $XDG_DATA_HOME/quillet/<folder name>/, where the saves then live\n"
         "  --new DIR   make a new game folder DIR (a folder that does not exist yet, or an\n"
         "              empty one) holding quillet.dat with a short starter scene, its\n"
         "              pictures and game.ini with the game's name (the folder's name), then\n"
         "              open it in development mode\n"
         "  --help      print this and end\n"
         "  --version   print the version and end\n";
}

namespace {
bool IsOption(std::string_view arg, std::string_view option) {
  return arg == option ||
         (arg.starts_with(option) && arg.size() > option.size() && arg[option.size()] == '=');
}

// The folder of "--option DIR" or "--option=DIR"; false when there is none.
bool FolderOf(std::string_view option, int argc, const char* const* argv, int& i,
              std::string& folder) {
  const std::string_view arg = argv[i];
  if (arg != option)
    folder = arg.substr(option.size() + 1);
  else if (i + 1 < argc)
    folder = argv[++i];
  else
    return false;
  return !folder.empty();
}
} // namespace

std::optional<TCommandLine> ParseCommandLine(int argc, const char* const* argv,
                                             std::string& error) {
  TCommandLine line;
  bool rootGiven = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--dev") {
      line.dev = true;
    } else if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (arg == "--version") {
      line.version = true;
    } else if (IsOption(arg, "--root") || IsOption(arg, "--new")) {
      const bool root = IsOption(arg, "--root");
      if (!FolderOf(root ? "--root" : "--new", argc, argv, i, root ? line.root : line.newGame)) {
        error = std::string(root ? "--root" : "--new") + " needs a folder";
        return std::nullopt;
      }
      rootGiven = rootGiven || root;
    } else {
      error = "unknown argument: " + std::string(arg);
      return std::nullopt;
    }
  }
  if (!line.newGame.empty() && rootGiven) {
    error = "--new names the game folder itself: leave out --root";
    return std::nullopt;
  }
  return line;
}
