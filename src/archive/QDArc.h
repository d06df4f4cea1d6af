#pragma once
// QDArc: reads one named entry out of a QDA archive (a directory of named entries, stored as is
// or byte-pair encoded) and returns its restored bytes. Broken archives raise EQDAError.

#include <cstdint>
#include <istream>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

class EQDAError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

constexpr uint32_t QDAFileHeaderSize = 256;
constexpr uint32_t QDADataHeaderSize = 268;
constexpr uint32_t QDAIDSize = 256;
/// Entries that would restore to more than this are refused as broken.
constexpr uint32_t QDAMaxRestoredLength = 256u << 20;

struct TQDAFileHeader {
  uint32_t Compress = 0; // 1: every entry is byte-pair encoded
  uint8_t Signature[4] = {};
  uint32_t DataCount = 0;
};

/// One directory record; ID holds the stored name bytes (CP932) without the terminating zero.
struct TQDADataHeader {
  uint32_t Offset = 0;
  uint32_t Length = 0;
  uint32_t RestoredLength = 0;
  std::string ID;
};

/// An archive's header and directory, with the archive's size for checking entries against it.
struct TQDADirectory {
  TQDAFileHeader Header;
  std::vector<TQDADataHeader> Entries;
  std::streamoff Base = 0;  // source position of the archive's first byte
  uint64_t ArchiveSize = 0; // bytes from Base to the source's end
  bool Compressed() const { return Header.Compress == 1; }
};

/// True when the signature is ASCII "QDA0".
bool CheckFileHeader(const TQDAFileHeader& Header);

/// Restores a run of byte-pair encoded blocks to exactly RestoredLength bytes.
std::vector<uint8_t> Expand(std::span<const uint8_t> Packed, uint32_t RestoredLength);
/// Reads the source to its end and restores it.
std::vector<uint8_t> Expand(std::istream& Source, uint32_t RestoredLength);

/// The ANSI lower-casing of names: ASCII letters only, never the second byte of a CP932
/// double-byte character.
std::string QDALowerCase(std::string_view Cp932Name);

/// Reads header and directory of the archive starting at the source's position.
TQDADirectory ReadQDADirectory(std::istream& Source);
/// The first entry whose name equals the CP932 name after lower-casing both, or nullptr.
const TQDADataHeader* FindQDAEntry(const TQDADirectory& Directory, std::string_view Cp932Name);
/// The entry named ID (UTF-8) as ExtractFromQDAStream finds it; EQDAError when there is none.
const TQDADataHeader& LookUpQDAEntry(const TQDADirectory& Directory, const std::string& ID);
/// The restored bytes of one entry of a directory read from the same source.
std::vector<uint8_t> ReadQDAEntry(std::istream& Source, const TQDADirectory& Directory,
                                  const TQDADataHeader& Entry);

/// The first `count` restored bytes of one entry (the whole entry when it is shorter), reading
/// only the part of the archive they lie in; none when a packed entry's first blocks do not
/// reach that far or do not expand (reading the entry whole then says why).
std::vector<uint8_t> ReadQDAEntryHead(std::istream& Source, const TQDADirectory& Directory,
                                      const TQDADataHeader& Entry, size_t count);
/// The restored bytes of the entry named ID (UTF-8) of the archive at the source's position.
std::vector<uint8_t> ExtractFromQDAStream(std::istream& Source, const std::string& ID);
/// Opens the archive file read-only and extracts the entry named ID (UTF-8).
std::vector<uint8_t> ExtractFromQDAFile(const std::string& FileName, const std::string& ID);
