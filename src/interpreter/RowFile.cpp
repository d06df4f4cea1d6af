#include "interpreter/RowFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "base/Encoding.h"
#include "base/Excerpt.h"
#include "base/GamePath.h"

namespace {
std::string Quoted(const std::string& name) { return "'" + Excerpt(name) + "'"; }

// Its header's signature, read without moving the stream.
bool LooksLikeQDA(std::istream& in) {
  char head[QDAFileHeaderSize] = {};
  const std::streampos at = in.tellg();
  in.read(head, sizeof head);
  const bool whole = in.gcount() == static_cast<std::streamsize>(sizeof head);
  in.clear();
  in.seekg(at);
  return whole && std::string_view(head + 4, 4) == "QDA0";
}
} // namespace

TRowFile::TRowFile(std::string kind, const std::string& root, const std::string& name,
                   const std::string& archive, bool bCorvina) {
  if (name.empty())
    throw ERowFileError(kind + ": the row names no file (text_exec is empty)");
  const std::string what = kind + " " + Quoted(name);
  named_ = what;
  if (bCorvina) {
    const auto path = ResolveGamePath(root, name);
    if (!path)
      throw ERowFileError(what + " is not in the game folder");
    try {
      loose_.emplace(*path);
    } catch (const EGameFileError& e) {
      Fail("read", e.what());
    }
    return;
  }
  OpenArchive(kind, root, name, archive);
}

TRowFile::~TRowFile() = default;

void TRowFile::OpenArchive(const std::string& kind, const std::string& root,
                           const std::string& name, const std::string& archive) {
  const std::string what = named_;
  if (archive.empty())
    throw ERowFileError(what + ": the row names no archive (label is empty)");
  const auto path = ResolveGamePath(root, archive);
  if (!path)
    throw ERowFileError(what + ": archive " + Quoted(archive) + " is not in the game folder");
  named_ = what + " in archive " + Quoted(archive);
  try {
    archive_ = TGameFile(*path).Stream();
    if (!LooksLikeQDA(*archive_))
      Fail("read", "not a QDA archive"); // the reader's own words are the player's message
    directory_ = ReadQDADirectory(*archive_);
  } catch (const EGameFileError& e) {
    Fail("read", e.what());
  } catch (const EQDAError& e) {
    Fail("read", e.what());
  }
  try {
    entry_ = FindQDAEntry(directory_, Utf8ToCp932(name));
  } catch (const EEncodingError&) {
    // A name with no CP932 form cannot be in the archive.
  }
  if (!entry_)
    throw ERowFileError(kind + " " + Quoted(name) + " is not in archive " + Quoted(archive));
}

std::vector<uint8_t> TRowFile::Head(size_t count) {
  try {
    if (archive_)
      return ReadQDAEntryHead(*archive_, directory_, *entry_, count);
    std::vector<uint8_t> head(std::min<uint64_t>(count, loose_->Size()));
    ssize_t n;
    do
      n = ::pread(loose_->Fd(), head.data(), head.size(), 0);
    while (n < 0 && errno == EINTR);
    if (n < 0)
      Fail("read", std::strerror(errno));
    head.resize(static_cast<size_t>(n));
    return head;
  } catch (const EQDAError& e) {
    Fail("read", e.what());
  }
}

std::vector<uint8_t> TRowFile::All() {
  try {
    return archive_ ? ReadQDAEntry(*archive_, directory_, *entry_) : loose_->ReadAll();
  } catch (const std::exception& e) { // EGameFileError, EQDAError
    Fail("read", e.what());
  }
}

void TRowFile::Fail(const std::string& verb, const std::string& reason) const {
  throw ERowFileError(named_ + " cannot be " + verb + ": " + reason);
}
