#pragma once
// TRowFile: the file a script row names (a picture or a wave), found and read the way the player
// reads it — a loose file of the game folder in development mode, else the entry of the row's
// QDA archive. Every fault is an ERowFileError worded as the game check reports it, so the cause
// under a failed row's message and the check's line for that row say the same thing.

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "archive/QDArc.h"
#include "base/GameFile.h"

/// What a row names a file for: the word its every reason begins with.
enum class TRowFileKind { Picture, Wave };

/// What could not be done with a file that is there: read it, load it as a picture, play it.
enum class TRowFileUse { Read, Load, Play };

/// A file a row names that is not there or cannot be read or used; what() names the file.
class ERowFileError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// The kind's word (画像, 音声) and the file as every reason names it (画像 'a.bmp').
std::string RowFileKindWord(TRowFileKind kind);
std::string RowFileNamed(TRowFileKind kind, const std::string& name);
/// The reason for a row whose text_exec is empty, and for a loose file the folder lacks.
std::string RowNamesNoFile(TRowFileKind kind);
std::string NotInGameFolder(const std::string& named);

class TRowFile {
public:
  /// Finds `name` (a loose file with bCorvina, else an entry of archive `archive`) in the game
  /// folder `root`. `kind` (画像, 音声) begins every reason. Throws ERowFileError when
  /// the row names no file, or the file, the archive or the entry is not there.
  TRowFile(TRowFileKind kind, const std::string& root, const std::string& name,
           const std::string& archive, bool bCorvina);
  ~TRowFile();
  TRowFile(const TRowFile&) = delete;
  TRowFile& operator=(const TRowFile&) = delete;

  /// The first `count` bytes of the file (all of it when it is shorter), without reading the
  /// rest; none when a packed entry's first blocks do not say.
  std::vector<uint8_t> Head(size_t count);
  /// Every byte of the file.
  std::vector<uint8_t> All();
  /// Throws "<kind> '<name>'[ (アーカイブ '<archive>')] を<use>: <reason>".
  [[noreturn]] void Fail(TRowFileUse use, const std::string& reason) const;

private:
  std::string named_; // "画像 'a.bmp' (アーカイブ 'bg.qda')"
  std::optional<TGameFile> loose_;
  std::unique_ptr<std::istream> archive_;
  TQDADirectory directory_;
  const TQDADataHeader* entry_ = nullptr;

  void OpenArchive(TRowFileKind kind, const std::string& root, const std::string& name,
                   const std::string& archive);
};
