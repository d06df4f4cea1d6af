#include "authoring/GameCheckFiles.h"

#include <cstdio>
#include <exception>
#include <vector>

#include "archive/QDArc.h"
#include "base/GameFile.h"
#include "base/GamePath.h"
#include "interpreter/PictureLoader.h"
#include "sound/CDPlayer.h"
#include "sound/WaveFile.h"

TGameFiles::TGameFiles(std::filesystem::path root, bool bCorvina)
    : root_(std::move(root)), bCorvina_(bCorvina) {}

std::optional<std::string> TGameFiles::Find(const char* kind, const std::string& name,
                                            const std::string& archive) {
  const std::string what = std::string(kind) + " '" + name + "'";
  if (name.empty())
    return std::string(kind) + ": the row names no file (text_exec is empty)";
  if (bCorvina_) {
    if (!ResolveGamePath(root_, name))
      return what + " is not in the game folder";
    return std::nullopt;
  }
  if (archive.empty())
    return what + ": the row names no archive (label is empty)";
  if (!ResolveGamePath(root_, archive))
    return what + ": archive '" + archive + "' is not in the game folder";
  return std::nullopt;
}

std::optional<std::string> TGameFiles::Picture(const std::string& name,
                                               const std::string& archive) {
  const std::string key = "p\n" + name + "\n" + (bCorvina_ ? "" : archive);
  if (auto known = known_.find(key); known != known_.end())
    return known->second;
  std::optional<std::string> fault = Find("picture", name, archive);
  if (!fault) {
    try {
      LoadPicture(root_.string() + "/", name, archive, bCorvina_); // as the player loads it
    } catch (const std::exception& e) {
      fault = "picture '" + name + "'" + (bCorvina_ ? "" : " in archive '" + archive + "'") +
              " cannot be loaded: " + e.what();
    }
  }
  return known_[key] = fault;
}

std::optional<std::string> TGameFiles::Wave(const std::string& name, const std::string& archive) {
  const std::string key = "w\n" + name + "\n" + (bCorvina_ ? "" : archive);
  if (auto known = known_.find(key); known != known_.end())
    return known->second;
  std::optional<std::string> fault = Find("wave", name, archive);
  if (!fault) {
    try {
      const std::vector<uint8_t> bytes =
          bCorvina_ ? ReadGameFile(*ResolveGamePath(root_, name))
                    : ExtractFromQDAFile(ResolveGamePath(root_, archive)->string(), name);
      ParseWave(bytes);
    } catch (const std::exception& e) {
      fault = "wave '" + name + "'" + (bCorvina_ ? "" : " in archive '" + archive + "'") +
              " cannot be played: " + e.what();
    }
  }
  return known_[key] = fault;
}

std::optional<std::string> TGameFiles::CdTrack(int32_t track) {
  if (FindTrackFile(root_, track))
    return std::nullopt;
  char name[40];
  std::snprintf(name, sizeof name, "CD/track%02d", static_cast<int>(track));
  return std::string("CD track ") + std::to_string(track) + ": no file " + name +
         ".ogg, .flac, .wav or .mp3";
}
