/*
 * Turns the program's arguments into a TCommandLine and builds the version and usage texts.
 * ParseCommandLine walks the arguments once, using IsOption to recognise the options that take a
 * folder and FolderOf to read it. A failed parse returns nullopt with a localized message in
 * error; help and version are only recorded as flags for the caller.
 */
#include "ui/CommandLine.h"

#include <string_view>

#include "base/LocaleText.h"
#include "base/Saying.h"

std::string VersionLine() { return std::string("quillet ") + QUILLET_VERSION + "\n"; }

std::string CommandLineUsage() {
  return InLocale(
      Say("Quillet",
          "使い方: quillet [--dev] [--root DIR]\n"
          "        quillet --new DIR\n"
          "        quillet --help | --version\n"
          "  --dev       開発モード: ゲーム画面のまわりに書き手のパネルを出す\n"
          "  --root DIR  quillet.dat のあるゲームフォルダ (省略時は今のフォルダ)。書き込めない\n"
          "              フォルダは quillet.dat の写しを $XDG_DATA_HOME/quillet/<フォルダ名>/ "
          "に作って\n"
          "              遊び、セーブもそこに置く\n"
          "  --new DIR   新しいゲームフォルダ DIR (まだないフォルダか空のフォルダ) を作り、\n"
          "              短い最初の場面の入った quillet.dat、その画像、ゲームの名前\n"
          "              (フォルダの名前) を書いた game.ini を置いて、\n"
          "              開発モードで開く\n"
          "  --help      これを表示して終わる\n"
          "  --version   版を表示して終わる\n"));
}

namespace {
// The character after the name must be '=', so "--root=DIR" matches "--root" but "--rooted" does
// not.
bool IsOption(std::string_view arg, std::string_view option) {
  return arg == option ||
         (arg.starts_with(option) && arg.size() > option.size() && arg[option.size()] == '=');
}

// The folder of "--option DIR" or "--option=DIR"; false when there is none.
bool FolderOf(std::string_view option, int argc, const char* const* argv, int& i,
              std::string& folder) {
  const std::string_view arg = argv[i];
  // Relies on IsOption having matched: a longer arg has '=' at option.size(), so "--root=DIR" is
  // cut at 7.
  if (arg != option)
    folder = arg.substr(option.size() + 1);
  else if (i + 1 < argc)
    folder = argv[++i];
  else
    return false;
  // An empty folder counts as missing, so "--root=" fails like a final "--root".
  return !folder.empty();
}
} // namespace

std::optional<TCommandLine> ParseCommandLine(int argc, const char* const* argv,
                                             std::string& error) {
  TCommandLine line;
  bool rootGiven = false;
  // FolderOf advances i past a folder given as its own argument.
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
        error =
            InLocale(Say("Quillet", "%1 にはフォルダが要ります").arg(root ? "--root" : "--new"));
        return std::nullopt;
      }
      rootGiven = rootGiven || root;
    } else {
      error = InLocale(Say("Quillet", "知らない引数です: %1").arg(arg));
      return std::nullopt;
    }
  }
  // Checked after the loop so that the order of the two options does not matter.
  if (!line.newGame.empty() && rootGiven) {
    error = InLocale(
        Say("Quillet", "--new はゲームフォルダそのものを指します: --root は付けないでください"));
    return std::nullopt;
  }
  return line;
}
