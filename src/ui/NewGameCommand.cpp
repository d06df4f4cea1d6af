/*
 * Makes a new game folder for the command line and words the messages about it and about a copy
 * that is already running. Each message is built with Say, converted by InLocale and written to a
 * stream the caller supplies. Folders that appear inside a suggested command go through ShellWord
 * first.
 */
#include "ui/NewGameCommand.h"

#include <ostream>
#include <stdexcept>

#include "authoring/NewGame.h"
#include "base/LocaleText.h"
#include "base/Saying.h"

namespace {
// The folder as a shell word, so that the command printed can be pasted as it stands.
std::string ShellWord(const std::string& word) {
  // Only words made wholly of these characters go out bare. An empty word needs quotes too, or it
  // would vanish from the command line.
  if (!word.empty() && word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                              "0123456789_./-+,:@") == std::string::npos)
    return word;
  std::string quoted = "'";
  // Nothing can be escaped inside single quotes, so each quote closes the string, adds an escaped
  // quote and opens it again: it's becomes 'it'\''s'.
  for (char c : word)
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}
} // namespace

// Prints and returns the folder as CreateNewGame reports it, not the argument as typed. Only
// exceptions derived from std::exception become a message and an empty result.
std::optional<std::string> MakeNewGameFolder(const std::string& folder, std::ostream& out,
                                             std::ostream& err) {
  try {
    const TNewGame game = CreateNewGame(folder);
    const std::string root = game.folder.string();
    out << "quillet: "
        << InLocale(
               Say("Quillet", "新しいゲーム \"%1\" を %2 に作りました:").arg(game.name).arg(root))
        << "\n";
    for (const std::string& file : game.files)
      out << "  " << file << "\n";
    out << "quillet: "
        << InLocale(Say("Quillet", "開発モードで開きます (quillet --dev --root %1)")
                        .arg(ShellWord(root)))
        << "\n";
    return root;
  } catch (const std::exception& e) {
    err << "quillet: " << InLocale(e.what()) << "\n";
    return std::nullopt;
  }
}

void SayNewGameWaits(const std::string& folder, std::ostream& err) {
  err << "quillet: "
      << InLocale(Say("Quillet", "quillet がもう一つ動いています。それを閉じてから quillet --dev "
                                 "--root %1 で新しいゲームを開いてください")
                      .arg(ShellWord(folder)))
      << "\n";
}

// An empty `folder` means none was asked for, so the hint about opening it later is left out.
void SayRaised(bool raised, const std::string& folder, std::ostream& err) {
  // One copy plays at a time: the folder asked for here is not the one that came forward.
  const std::string said =
      raised ? Say("Quillet", "quillet はもう動いています。そのウィンドウを前に出しました")
             : Say("Quillet", "quillet はもう動いていますが、そのウィンドウが答えません");
  err << "quillet: "
      << (folder.empty() ? InLocale(said)
                         : InLocale(Say("Quillet", "%1 (それを閉じると %2 を開けます)")
                                        .arg(said)
                                        .arg(ShellWord(folder))))
      << "\n";
}
