/*
 * Finds the file of a script row once, in the constructor, and then reads it from one of two
 * sources: an open loose file, or an archive stream with its directory and the entry found in it.
 * Head and All choose between them by whether archive_ is set. Faults from the layers below are
 * caught and thrown again through Fail, which adds the name kept in named_.
 */
#include "interpreter/RowFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "base/Encoding.h"
#include "base/Excerpt.h"
#include "base/GamePath.h"
#include "base/Saying.h"

namespace {

// Its header's signature, read without moving the stream.
bool LooksLikeQDA(std::istream& in) {
  char head[QDAFileHeaderSize] = {};
  const std::streampos at = in.tellg();
  in.read(head, sizeof head);
  const bool whole = in.gcount() == static_cast<std::streamsize>(sizeof head);
  // A file shorter than the header sets the fail bit, and seekg would then do nothing; clearing
  // first lets the position be restored.
  in.clear();
  in.seekg(at);
  // The signature is bytes 4 to 7 of the header, and a header cut short is refused whatever it
  // holds.
  return whole && std::string_view(head + 4, 4) == "QDA0";
}
} // namespace

std::string RowFileKindWord(TRowFileKind kind) {
  return kind == TRowFileKind::Picture ? Say("Quillet", "画像") : Say("Quillet", "音声");
}

std::string RowFileNamed(TRowFileKind kind, const std::string& name) {
  return (kind == TRowFileKind::Picture ? Say("Quillet", "画像 '%1'") : Say("Quillet", "音声 '%1'"))
      .arg(Excerpt(name));
}

std::string RowNamesNoFile(TRowFileKind kind) {
  return Say("Quillet", "%1: 行がファイルを指定していません (text_exec が空です)")
      .arg(RowFileKindWord(kind));
}

std::string NotInGameFolder(const std::string& named) {
  return Say("Quillet", "%1 はゲームフォルダにありません").arg(named);
}

TRowFile::TRowFile(TRowFileKind kind, const std::string& root, const std::string& name,
                   const std::string& archive, bool bCorvina) {
  if (name.empty())
    throw ERowFileError(RowNamesNoFile(kind));
  // Set before anything is opened, since Fail builds its message from it.
  named_ = RowFileNamed(kind, name);
  if (bCorvina) {
    const auto path = ResolveGamePath(root, name);
    if (!path)
      throw ERowFileError(NotInGameFolder(named_));
    try {
      loose_.emplace(*path);
    } catch (const EGameFileError& e) {
      Fail(TRowFileUse::Read, e.what());
    }
    return;
  }
  OpenArchive(kind, root, name, archive);
}

TRowFile::~TRowFile() = default;

void TRowFile::OpenArchive(TRowFileKind kind, const std::string& root, const std::string& name,
                           const std::string& archive) {
  // Keeps the plain file name for the messages that word the archive themselves; named_ is
  // extended once the archive's path is known.
  const std::string what = named_;
  if (archive.empty())
    throw ERowFileError(
        Say("Quillet", "%1: 行がアーカイブを指定していません (label が空です)").arg(what));
  const auto path = ResolveGamePath(root, archive);
  if (!path)
    throw ERowFileError(Say("Quillet", "%1: アーカイブ '%2' はゲームフォルダにありません")
                            .arg(what)
                            .arg(Excerpt(archive)));
  named_ = Say("Quillet", "%1 (アーカイブ '%2')").arg(what).arg(Excerpt(archive));
  try {
    archive_ = TGameFile(*path).Stream();
    if (!LooksLikeQDA(*archive_))
      Fail(TRowFileUse::Read, Say("Quillet", "QDAアーカイブではありません"));
    directory_ = ReadQDADirectory(*archive_);
  } catch (const EGameFileError& e) {
    Fail(TRowFileUse::Read, e.what());
  } catch (const EQDAError& e) {
    Fail(TRowFileUse::Read, e.what());
  }
  try {
    // entry_ stays null both when the lookup finds nothing and when the name cannot be converted,
    // so the one test below covers both.
    entry_ = FindQDAEntry(directory_, Utf8ToCp932(name));
  } catch (const EEncodingError&) {
    // A name with no CP932 form cannot be in the archive.
  }
  if (!entry_)
    throw ERowFileError(Say("Quillet", "%1 はアーカイブ '%2' にありません")
                            .arg(RowFileNamed(kind, name))
                            .arg(Excerpt(archive)));
}

std::vector<uint8_t> TRowFile::Head(size_t count) {
  try {
    if (archive_)
      return ReadQDAEntryHead(*archive_, directory_, *entry_, count);
    // A 10,000-byte file asked for 65,536 bytes gets a buffer of 10,000.
    std::vector<uint8_t> head(std::min<uint64_t>(count, loose_->Size()));
    ssize_t n;
    // pread reads at offset 0 without moving the file position; a call interrupted by a signal is
    // repeated.
    do
      n = ::pread(loose_->Fd(), head.data(), head.size(), 0);
    while (n < 0 && errno == EINTR);
    if (n < 0)
      Fail(TRowFileUse::Read, std::strerror(errno));
    // The read may return fewer bytes than asked for, so the unfilled zeros at the end are cut
    // off.
    head.resize(static_cast<size_t>(n));
    return head;
  } catch (const EQDAError& e) {
    Fail(TRowFileUse::Read, e.what());
  }
}

std::vector<uint8_t> TRowFile::All() {
  try {
    return archive_ ? ReadQDAEntry(*archive_, directory_, *entry_) : loose_->ReadAll();
  } catch (const std::exception& e) { // EGameFileError, EQDAError
    Fail(TRowFileUse::Read, e.what());
  }
}

void TRowFile::Fail(TRowFileUse use, const std::string& reason) const {
  switch (use) {
  case TRowFileUse::Read:
    throw ERowFileError(Say("Quillet", "%1 を読めません: %2").arg(named_).arg(reason));
  case TRowFileUse::Load:
    throw ERowFileError(Say("Quillet", "%1 を読み込めません: %2").arg(named_).arg(reason));
  case TRowFileUse::Play:
    break;
  }
  // Play is thrown here, after the switch, so that no value of `use` lets this [[noreturn]]
  // function return.
  throw ERowFileError(Say("Quillet", "%1 を再生できません: %2").arg(named_).arg(reason));
}
