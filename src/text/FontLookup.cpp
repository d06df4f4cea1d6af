// The desktop's font lookup, through fontconfig (left out with QUILLET_FONTCONFIG=OFF).
#include "text/FontLookup.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <memory>

namespace {
constexpr const char* kLanguage = "ja";

// unique_ptr runs these deleters only for non-null pointers, so a failed fontconfig call that
// returned null needs no check before clean-up.
struct ConfigDeleter {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct FontSetDeleter {
  void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
using ConfigPtr = std::unique_ptr<FcConfig, ConfigDeleter>;
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;
using FontSetPtr = std::unique_ptr<FcFontSet, FontSetDeleter>;

const FcChar8* Str(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

// The fonts to choose from: the system's, through our own configuration rather than fontconfig's
// process-wide one, or only the files in the given folders, read without any font cache.
struct FontChoice {
  ConfigPtr config;
  // Whichever of `config` and `own` supplies the fonts must outlive every use of `fonts`. Moving
  // the struct keeps that pointer valid, since only the owning pointers move.
  FontSetPtr own;             // the folders' fonts, when folders were given
  FcFontSet* fonts = nullptr; // not owned when it is the system's
};

// On failure `fonts` stays null, which FindTextWindowFont tests before it searches.
FontChoice LoadFonts(const std::vector<std::string>& fontDirs) {
  FontChoice choice;
  if (fontDirs.empty()) {
    choice.config.reset(FcInitLoadConfigAndFonts());
    if (choice.config)
      choice.fonts = FcConfigGetFonts(choice.config.get(), FcSetSystem);
    return choice;
  }
  // An empty configuration with no system fonts is still needed: the substitution, match and sort
  // calls below take one, and a null would select fontconfig's process-wide configuration.
  choice.config.reset(FcConfigCreate());
  choice.own.reset(FcFontSetCreate());
  if (!choice.config || !choice.own)
    return choice;
  std::error_code error;
  // A missing folder gives an empty iteration instead of an exception. Subfolders are not entered,
  // and the id −1 adds all faces of a collection, not just the first.
  for (const std::string& dir : fontDirs)
    for (const auto& entry : std::filesystem::directory_iterator(dir, error))
      if (entry.is_regular_file(error))
        FcFreeTypeQueryAll(Str(entry.path().c_str()), -1, nullptr, nullptr, choice.own.get());
  choice.fonts = choice.own.get();
  return choice;
}

std::optional<TFontFile> FileOf(FcPattern* font) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
    return std::nullopt;
  // A font that doesn't state whether it is scalable is refused like a bitmap font, because
  // TGlyphRenderer accepts outlines only.
  FcBool scalable = FcFalse;
  if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable)
    return std::nullopt;
  TFontFile out;
  // The strings belong to the pattern, which the caller may destroy right after this call, so they
  // are copied here.
  out.file = reinterpret_cast<const char*>(file);
  int index = 0;
  if (FcPatternGetInteger(font, FC_INDEX, 0, &index) == FcResultMatch)
    out.index = index;
  FcChar8* family = nullptr;
  if (FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch)
    out.family = reinterpret_cast<const char*>(family);
  return out;
}

// A font may list several family names, such as a localised one beside the English one, so each is
// compared until the index runs past the last.
bool HasFamily(FcPattern* font, const char* family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    if (FcStrCmpIgnoreCase(name, Str(family)) == 0)
      return true;
  return false;
}

// Builds a search pattern from one property. The configuration's rules must run before the
// defaults, which fill only what is still unset. FC_SCALABLE is a preference in the ranking, not a
// filter, hence the check in FileOf.
PatternPtr Query(FcConfig* config, const char* object, const char* value) {
  PatternPtr pattern(FcPatternCreate());
  if (!pattern)
    return pattern;
  FcPatternAddString(pattern.get(), object, Str(value));
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  return pattern;
}

// fontconfig always matches something; only a font of that very family counts.
std::optional<TFontFile> FindFamily(FontChoice& choice, const char* family) {
  PatternPtr pattern = Query(choice.config.get(), FC_FAMILY, family);
  if (!pattern)
    return std::nullopt;
  FcResult result = FcResultNoMatch;
  PatternPtr match(FcFontSetMatch(choice.config.get(), &choice.fonts, 1, pattern.get(), &result));
  if (!match || !HasFamily(match.get(), family))
    return std::nullopt;
  return FileOf(match.get());
}

std::optional<TFontFile> FindLanguage(FontChoice& choice, const char* language) {
  PatternPtr pattern = Query(choice.config.get(), FC_LANG, language);
  if (!pattern)
    return std::nullopt;
  FcResult result = FcResultNoMatch;
  // FcFalse turns trimming off: trimming drops fonts that add no characters to those ranked before
  // them, which could remove a usable Japanese font.
  FontSetPtr fonts(FcFontSetSort(choice.config.get(), &choice.fonts, 1, pattern.get(), FcFalse,
                                 nullptr, &result));
  if (!fonts)
    return std::nullopt;
  for (int i = 0; i < fonts->nfont; ++i) {
    FcLangSet* langs = nullptr;
    if (FcPatternGetLangSet(fonts->fonts[i], FC_LANG, 0, &langs) != FcResultMatch)
      continue;
    // The sort only ranks by closeness, so a font near the top may still lack the language;
    // anything but an exact match is passed over.
    if (FcLangSetHasLang(langs, Str(language)) != FcLangEqual)
      continue;
    if (auto file = FileOf(fonts->fonts[i]))
      return file;
  }
  return std::nullopt;
}
} // namespace

std::optional<TFontFile> FindTextWindowFont(const std::vector<std::string>& fontDirs) {
  FontChoice choice = LoadFonts(fontDirs);
  // A zero count covers folders that exist but hold no fonts.
  if (!choice.config || choice.fonts == nullptr || choice.fonts->nfont == 0)
    return std::nullopt;
  if (auto font = FindFamily(choice, std::string(kTextWindowFamily).c_str()))
    return font;
  return FindLanguage(choice, kLanguage);
}
