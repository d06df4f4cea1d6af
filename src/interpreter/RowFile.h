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

/// A file a row names that is not there or cannot be read or used; what() names the file.
class ERowFileError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class TRowFile {
public:
  /// Finds `name` (a loose file with bCorvina, else an entry of archive `archive`) in the game
  /// folder `root`. `kind` ("picture", "wave") begins every reason. Throws ERowFileError when
  /// the row names no file, or the file, the archive or the entry is not there.
  TRowFile(std::string kind, const std::string& root, const std::string& name,
           const std::string& archive, bool bCorvina);
  ~TRowFile();
  TRowFile(const TRowFile&) = delete;
  TRowFile& operator=(const TRowFile&) = delete;

  /// The first `count` bytes of the file (all of it when it is shorter), without reading the
  /// rest; none when a packed entry's first blocks do not say.
  std::vector<uint8_t> Head(size_t count);
  /// Every byte of the file.
  std::vector<uint8_t> All();
  /// Throws "<kind> '<name>'[ in archive '<archive>'] cannot be <verb>: <reason>".
  [[noreturn]] void Fail(const std::string& verb, const std::string& reason) const;

private:
  std::string named_; // "picture 'a.bmp' in archive 'bg.qda'"
  std::optional<TGameFile> loose_;
  std::unique_ptr<std::istream> archive_;
  TQDADirectory directory_;
  const TQDADataHeader* entry_ = nullptr;

  void OpenArchive(const std::string& kind, const std::string& root, const std::string& name,
                   const std::string& archive);
};
