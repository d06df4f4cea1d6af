#pragma once
// Finding the text windows' font: IPA Mincho, the stand-in for "ＭＳ 明朝", else another font.
// The desktop asks fontconfig; a build without it (QUILLET_FONTCONFIG=OFF, the web player) looks
// in the fonts packed with the player and the game.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The family of the text windows' font.
inline constexpr std::string_view kTextWindowFamily = "IPAMincho";

struct TFontFile {
  std::string file;
  int index = 0; // face index inside a collection
  std::string family;
};

/// Looks in the system's fonts (or the packed ones), or, when fontDirs is not empty, only in
/// those folders; with fontconfig the fallback is any scalable font that covers Japanese, without
/// it as FindPackedFont says.
std::optional<TFontFile> FindTextWindowFont(const std::vector<std::string>& fontDirs = {});

/// Fonts packed as plain files, read with FreeType alone.
struct TPackedFonts {
  std::vector<std::string> dirs; // searched in this order, the files of each by name
  std::string fallback;          // the bundled default font file; may be empty
};

/// The first scalable face of that family (compared without case) in the folders and their
/// subfolders; else the
/// fallback file's first face; else the first scalable face that covers Japanese. Files that are
/// no fonts, and folders that are missing, are passed over.
std::optional<TFontFile> FindPackedFont(const TPackedFonts& fonts, std::string_view family);
