#pragma once
// Finding the text windows' font with fontconfig: IPA Mincho, the stand-in for "ＭＳ 明朝", else
// any scalable font that covers Japanese.

#include <optional>
#include <string>
#include <vector>

struct TFontFile {
  std::string file;
  int index = 0; // face index inside a collection
  std::string family;
};

/// Looks in the system's fonts, or, when fontDirs is not empty, only in those folders.
std::optional<TFontFile> FindTextWindowFont(const std::vector<std::string>& fontDirs = {});
