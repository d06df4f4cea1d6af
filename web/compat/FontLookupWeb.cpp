// The web player's font lookup: the fonts packed with the game under /fonts (or the folders
// asked for), IPA Mincho first, else the first scalable font there; the folders are read in
// turn, and the first that holds a font gives it. Stands in for fontconfig
// until the core's lookup reads packed fonts itself.

#include "text/FontLookup.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <filesystem>

namespace {
constexpr const char* kPackedFonts = "/fonts";
// Where Debian keeps IPA Mincho: the headless renderer under node reads the machine's files.
constexpr const char* kSystemFonts = "/usr/share/fonts/opentype/ipafont-mincho";

std::optional<TFontFile> Describe(FT_Library lib, const std::string& file) {
  FT_Face face = nullptr;
  if (FT_New_Face(lib, file.c_str(), 0, &face) != 0)
    return std::nullopt;
  std::optional<TFontFile> found;
  if (FT_IS_SCALABLE(face))
    found = TFontFile{file, 0, face->family_name ? face->family_name : ""};
  FT_Done_Face(face);
  return found;
}

// IPA Mincho among `files`, else the first scalable font of them.
std::optional<TFontFile> FirstFont(FT_Library lib, const std::vector<std::string>& files) {
  std::optional<TFontFile> first;
  for (const std::string& file : files) {
    const auto font = Describe(lib, file);
    if (!font)
      continue;
    if (font->family == "IPAMincho" || font->family == "IPA明朝")
      return font;
    if (!first)
      first = font;
  }
  return first;
}
} // namespace

std::optional<TFontFile> FindTextWindowFont(const std::vector<std::string>& fontDirs) {
  const std::vector<std::string> dirs =
      fontDirs.empty() ? std::vector<std::string>{kPackedFonts, kSystemFonts} : fontDirs;
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0)
    return std::nullopt;
  std::optional<TFontFile> first;
  for (const std::string& dir : dirs) {
    if (first)
      break;
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, ec))
      if (entry.is_regular_file(ec))
        files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    first = FirstFont(lib, files);
  }
  FT_Done_FreeType(lib);
  return first;
}
