#pragma once
// Where a game folder's quillet.dat is, found as the player finds it, so that the game check
// refuses exactly the folders the player refuses.

#include <filesystem>

/// folder/quillet.dat when it is a regular file inside the folder that may be read: never one
/// reached through a link that leads out of the folder (read marks would be written elsewhere).
/// Throws EDatabaseError naming the file (or the folder, when that cannot be read).
std::filesystem::path FindGameDatabase(const std::filesystem::path& folder);
