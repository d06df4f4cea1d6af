#pragma once
// Where a game keeps what it writes as it plays. A game folder the player may write holds its
// own quillet.dat; one installed read-only (say under /usr/share/games) plays from a copy in
// the player's data folder, made on the first start, so the folder itself is never written.

#include <filesystem>
#include <string>

/// The value of `key` in [section] of the folder's "game.ini" (UTF-8), blanks around it taken
/// off; empty when the file, the section or the key is not there.
std::string GameIniValue(const std::filesystem::path& gameFolder, const std::string& section,
                         const std::string& key);

/// The game's name: Name= in the [game] section of the folder's "game.ini" (UTF-8) when it
/// declares one with anything besides blanks, else the folder's own name.
std::string GameName(const std::filesystem::path& gameFolder);

/// $XDG_DATA_HOME/quillet/<folder name>, or ~/.local/share/quillet/<folder name> when
/// XDG_DATA_HOME is unset or not absolute.
std::filesystem::path GameDataFolder(const std::filesystem::path& gameFolder);

/// The database the game plays from: gameFolder/quillet.dat when the folder and the file can
/// be written, else its copy in GameDataFolder, made (with its write-ahead log, when there is
/// one) if it is not there yet. The data folder names the game folder its copy came from; when
/// it holds another game's copy, this game's lives in "<folder name>-<tag of its path>" beside it.
/// When the installed quillet.dat has changed since its copy was made (a new version of the
/// game), a fresh copy replaces it, carrying the saves and read marks over; the copy played
/// before stays beside it as "quillet.dat.previous". Throws std::runtime_error naming the folder
/// when quillet.dat is missing or the copy cannot be made.
std::filesystem::path PlayDatabase(const std::filesystem::path& gameFolder);
