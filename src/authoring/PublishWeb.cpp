/*
 * Builds a web release in a staging folder: the game is published there as for the desktop, packed
 * with a font into one file, and joined by the web player's files. Destination, player files and
 * font are checked before work starts. Failures come back as a message in the result, including
 * exceptions thrown while building.
 */
#include "authoring/PublishWeb.h"

#include <cctype>
#include <stdexcept>

#include "authoring/GamePack.h"
#include "authoring/PublishFolder.h"
#include "base/Saying.h"
#include "text/FontLookup.h"

namespace fs = std::filesystem;

namespace {
// Reports the first missing file only; nothing means the player is complete.
std::optional<std::string> MissingPlayerFile(const fs::path& playerDir) {
  for (const char* name : kWebPlayerFiles)
    if (!fs::is_regular_file(playerDir / name))
      return Say("Quillet", "%1 にウェブのプレイヤーがありません (%2 がない)。"
                            "./quillet.sh web で作ってください")
          .arg(playerDir.string())
          .arg(name)
          .str();
  return std::nullopt;
}
} // namespace

// "My Game-2" becomes "MyGame-2".
std::string WebGameName(const fs::path& root) {
  std::string name;
  for (const char c : FolderPath(root).filename().string())
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')
      name += c;
  return name.empty() ? "game" : name;
}

TPublishResult PublishWeb(const fs::path& root, const fs::path& dist, const fs::path& playerDir,
                          const TPublishProgressFn& progress) {
  const fs::path to = FolderPath(dist);
  if (auto why = RefuseDestination(FolderPath(root), to))
    return {{}, *why};
  if (auto why = MissingPlayerFile(playerDir))
    return {{}, *why};
  const std::optional<TFontFile> font = FindTextWindowFont();
  if (!font)
    return {{},
            Say("Quillet", "テキストウィンドウのフォントが見つかりません "
                           "(fonts-ipafont-mincho を入れてください)")};
  try {
    TStagingFolder stage(to);
    // The folder as players get it, then packed: the pack holds what a desktop player reads.
    const fs::path game = stage.Path() / "game";
    // A refused publication is returned whole, so its details reach the caller.
    TPublishResult folder = PublishGame(root, game, progress);
    if (!folder.Published())
      return folder;
    std::vector<TPackEntry> entries = FolderEntries(game);
    // The font lies outside the game folder, so it is added by hand under fonts/.
    entries.push_back({"fonts/" + fs::path(font->file).filename().string(), font->file});
    WriteGamePack(stage.Path() / kGamePackName, WebGameName(root), entries);
    // Only after packing, because the entries refer to files in this folder; the release carries
    // the pack instead.
    fs::remove_all(game);
    for (const char* name : kWebPlayerFiles)
      fs::copy_file(playerDir / name, stage.Path() / name);
    // Comes last, when the pack and the player's files are all in place.
    stage.Commit();
    return {};
  } catch (const std::exception& e) {
    return {{}, e.what()};
  }
}
