#include "ui/NewGameCommand.h"

#include <ostream>
#include <stdexcept>

#include "authoring/NewGame.h"
#include "ui/Translation.h"

namespace {
// The folder as a shell word, so that the command printed can be pasted as it stands.
std::string ShellWord(const std::string& word) {
  if (!word.empty() && word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                              "0123456789_./-+,:@") == std::string::npos)
    return word;
  std::string quoted = "'";
  for (char c : word)
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}
} // namespace

std::optional<std::string> MakeNewGameFolder(const std::string& folder, std::ostream& out,
                                             std::ostream& err) {
  try {
    const TNewGame game = CreateNewGame(folder);
    const std::string root = game.folder.string();
    out << "quillet: made the new game \"" << game.name << "\" in " << root << ":\n";
    for (const std::string& file : game.files)
      out << "  " << file << "\n";
    out << "quillet: opening it in development mode (quillet --dev --root " << ShellWord(root)
        << ")\n";
    return root;
  } catch (const std::exception& e) {
    err << "quillet: " << CoreTextInEnglish(e.what()) << "\n";
    return std::nullopt;
  }
}

void SayNewGameWaits(const std::string& folder, std::ostream& err) {
  err << "quillet: another copy of quillet is running; close it, then open the new game with "
         "quillet --dev --root "
      << ShellWord(folder) << "\n";
}

void SayRaised(bool raised, const std::string& folder, std::ostream& err) {
  err << (raised ? "quillet: quillet is already running; brought its window to the front"
                 : "quillet: quillet is already running, but its window did not answer");
  // One copy plays at a time: the folder asked for here is not the one that came forward.
  if (!folder.empty())
    err << " (close it to open " << ShellWord(folder) << ")";
  err << "\n";
}
