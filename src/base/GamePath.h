#pragma once
// Resolves file names that script rows give (pictures, waves, archives) inside the game folder,
// the way the old Windows program found them: either slash, any letter case, never outside.

#include <filesystem>
#include <optional>
#include <string_view>

/// True when `path` lies in `root` or is it, comparing their elements (both already canonical).
bool IsInsideFolder(const std::filesystem::path& path, const std::filesystem::path& root);

/// The existing file or folder that `name` denotes inside `root`, or nullopt. `\` counts as `/`;
/// each component matches exactly, else without regard to ASCII letter case (the byte-wise
/// smallest such name wins). Empty names, absolute names and names that leave `root` — by `..`
/// or through a symbolic link — are not found.
std::optional<std::filesystem::path> ResolveGamePath(const std::filesystem::path& root,
                                                     std::string_view name);
