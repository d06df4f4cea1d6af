// The font lookup over packed font files, read with FreeType alone: the web player's, and the
// desktop's too when it is built without fontconfig.
#include "text/FontLookup.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <memory>
#include <type_traits>

namespace {
namespace fs = std::filesystem;

constexpr char32_t kJapaneseProbe = U'あ';

struct LibraryDeleter {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
using LibraryPtr = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryDeleter>;
struct FaceDeleter {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using FacePtr = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceDeleter>;

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

using FaceTest = std::function<bool(FT_Face)>;

// The first scalable face of the file that passes the test.
std::optional<TFontFile> FaceOf(FT_Library library, const std::string& file, const FaceTest& test) {
  FT_Long count = 1;
  for (FT_Long index = 0; index < count; ++index) {
    FT_Face raw = nullptr;
    if (FT_New_Face(library, file.c_str(), index, &raw) != 0)
      return std::nullopt;
    const FacePtr face(raw);
    count = face->num_faces;
    if (FT_IS_SCALABLE(face.get()) && face->units_per_EM != 0 && test(face.get()))
      return TFontFile{file, static_cast<int>(index),
                       face->family_name != nullptr ? face->family_name : ""};
  }
  return std::nullopt;
}

// The files of each folder and its subfolders, by name, folder after folder.
std::vector<std::string> FilesIn(const std::vector<std::string>& dirs) {
  std::vector<std::string> all;
  for (const std::string& dir : dirs) {
    std::vector<std::string> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(dir, error), end; !error && it != end;
         it.increment(error))
      if (it->is_regular_file(error))
        files.push_back(it->path().string());
    std::sort(files.begin(), files.end());
    all.insert(all.end(), files.begin(), files.end());
  }
  return all;
}

std::optional<TFontFile> FirstFace(FT_Library library, const std::vector<std::string>& files,
                                   const FaceTest& test) {
  for (const std::string& file : files)
    if (auto font = FaceOf(library, file, test))
      return font;
  return std::nullopt;
}
} // namespace

std::optional<TFontFile> FindPackedFont(const TPackedFonts& fonts, std::string_view family) {
  FT_Library raw = nullptr;
  if (FT_Init_FreeType(&raw) != 0)
    return std::nullopt;
  const LibraryPtr library(raw);
  const std::vector<std::string> files = FilesIn(fonts.dirs);
  const auto ofFamily = [&](FT_Face face) {
    return face->family_name != nullptr && SameName(face->family_name, family);
  };
  if (auto font = FirstFace(library.get(), files, ofFamily))
    return font;
  if (!fonts.fallback.empty())
    if (auto font = FaceOf(library.get(), fonts.fallback, [](FT_Face) { return true; }))
      return font;
  return FirstFace(library.get(), files,
                   [](FT_Face face) { return FT_Get_Char_Index(face, kJapaneseProbe) != 0; });
}

#if !defined(QUILLET_FONTCONFIG)
// Where the player's data puts the packed fonts (folders separated by ':'); a build may say
// otherwise, as the headless player under node does, which reads the machine's own fonts.
#if !defined(QUILLET_PACKED_FONT_DIRS)
#define QUILLET_PACKED_FONT_DIRS "/fonts"
#endif
#if !defined(QUILLET_PACKED_DEFAULT_FONT)
#define QUILLET_PACKED_DEFAULT_FONT "/fonts/default.ttf"
#endif

namespace {
std::vector<std::string> PackedFontDirs() {
  std::vector<std::string> dirs;
  const std::string_view all = QUILLET_PACKED_FONT_DIRS;
  for (size_t from = 0; from <= all.size();) {
    const size_t to = std::min(all.find(':', from), all.size());
    if (to > from)
      dirs.emplace_back(all.substr(from, to - from));
    from = to + 1;
  }
  return dirs;
}
} // namespace

std::optional<TFontFile> FindTextWindowFont(const std::vector<std::string>& fontDirs) {
  TPackedFonts fonts{fontDirs, {}};
  if (fonts.dirs.empty())
    fonts = {PackedFontDirs(), QUILLET_PACKED_DEFAULT_FONT};
  return FindPackedFont(fonts, kTextWindowFamily);
}
#endif
