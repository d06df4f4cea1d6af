/*
 * Answers whether a picture or a wave can be loaded by loading it and throwing the result away;
 * the text of an ERowFileError becomes the answer. Picture and Wave look in known_ first and store
 * through Remember, while CdTrack only looks for the track's file and keeps nothing.
 */
#include "authoring/GameCheckFiles.h"

#include <cstdio>
#include <exception>
#include <vector>

#include "base/Saying.h"
#include "interpreter/PictureLoader.h"
#include "interpreter/RowFile.h"
#include "sound/CDPlayer.h"
#include "sound/WaveFile.h"

TGameFiles::TGameFiles(std::filesystem::path root, bool bCorvina)
    : root_(std::move(root)), bCorvina_(bCorvina) {}

std::optional<std::string> TGameFiles::Picture(const std::string& name,
                                               const std::string& archive) {
  // The leading letter keeps a picture and a wave of one name apart. The archive is left out in
  // development mode, so rows that differ only there share an answer.
  const std::string key = "p\n" + name + "\n" + (bCorvina_ ? "" : archive);
  if (auto known = known_.find(key); known != known_.end())
    return known->second;
  std::optional<std::string> fault;
  try {
    LoadPicture(root_.string() + "/", name, archive, bCorvina_); // as the player loads it
  } catch (const ERowFileError& e) {
    fault = e.what();
  }
  return Remember(key, fault);
}

std::optional<std::string> TGameFiles::Wave(const std::string& name, const std::string& archive) {
  const std::string key = "w\n" + name + "\n" + (bCorvina_ ? "" : archive);
  if (auto known = known_.find(key); known != known_.end())
    return known->second;
  std::optional<std::string> fault;
  try {
    TRowFile file(TRowFileKind::Wave, root_.string() + "/", name, archive, bCorvina_);
    const std::vector<uint8_t> bytes = file.All();
    // Bytes that load but do not parse are handed to file.Fail inside the outer try, where an
    // ERowFileError becomes the answer.
    try {
      ParseWave(bytes);
    } catch (const std::exception& e) {
      file.Fail(TRowFileUse::Play, e.what());
    }
  } catch (const ERowFileError& e) {
    fault = e.what();
  }
  return Remember(key, fault);
}

std::optional<std::string> TGameFiles::Remember(const std::string& key,
                                                const std::optional<std::string>& fault) {
  // No file has a name this long; remembering a row's megabyte of text would cost more than
  // looking again.
  if (key.size() <= kLongestKnownName)
    known_[key] = fault;
  return fault;
}

std::optional<std::string> TGameFiles::CdTrack(int32_t track) {
  if (FindTrackFile(root_, track))
    return std::nullopt;
  char name[40];
  // Track 3 is shown as CD/track03 and track 12 as CD/track12.
  std::snprintf(name, sizeof name, "CD/track%02d", static_cast<int>(track));
  return Say("Quillet", "CDトラック %1: ファイル %2.ogg, .flac, .wav, .mp3 のどれもありません")
      .arg(track)
      .arg(name);
}
