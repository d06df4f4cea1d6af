#pragma once
// Publishing a game for the web: the published folder (as PublishGame makes it) packed with the
// text windows' font into one game pack, beside the web player and its page, in a folder any
// static server can host and a game site can take as one zip.

#include <filesystem>

#include "authoring/Publish.h"

/// The files of the web player that a web folder carries beside the game pack.
inline constexpr const char* kWebPlayerFiles[] = {"index.html", "player.js", "player.css",
                                                  "quillet.js", "quillet.wasm"};
inline constexpr const char* kGamePackName = "game.qpk";

/// Publishes `root` for the web into the new folder `dist` (which must not exist yet or be an
/// empty folder), taking the player's files from `playerDir` (the web build's folder).
TPublishResult PublishWeb(const std::filesystem::path& root, const std::filesystem::path& dist,
                          const std::filesystem::path& playerDir,
                          const TPublishProgressFn& progress = {});

/// The name a game goes by in the browser (its folder there and its storage): the folder's
/// name kept to letters, digits, '-' and '_'; "game" when nothing is left.
std::string WebGameName(const std::filesystem::path& root);
