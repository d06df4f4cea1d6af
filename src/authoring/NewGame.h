#pragma once
// A new game folder that plays at once: quillet.dat with the schema and the starter scene, the
// scene's backgrounds as loose files, an empty Movie/ for the frame output and game.ini naming
// the game. The folder is built whole in a temporary folder and only then takes its place, so a
// refusal or a failure leaves nothing behind.

#include <filesystem>
#include <string>
#include <vector>

struct TNewGame {
  std::filesystem::path folder;   // the game folder made, absolute
  std::string name;               // the game's name, as game.ini declares it
  std::vector<std::string> files; // what it holds, relative to it ("Movie/" for the folder)
};

/// Makes the game folder `folder`: a path that does not exist yet (in an existing folder) or an
/// empty folder. A blank `name` names the game after the folder. Throws std::runtime_error with
/// the reason when the folder is refused or cannot be made; nothing is left written then.
TNewGame CreateNewGame(const std::filesystem::path& folder, const std::string& name = {});
