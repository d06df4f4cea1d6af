#pragma once
// Writes QDA archives for the archive tool and the tests: entries stored as is or byte-pair
// encoded in the block form that Expand restores. The program itself only reads archives.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct TQDAPackEntry {
  std::string Name; // UTF-8; stored as CP932
  std::vector<uint8_t> Data;
};

/// A whole archive in memory. Throws EQDAError for a name that is empty, has no CP932 form or
/// does not fit the 255 bytes of the ID field, and for data beyond what the reader accepts.
std::vector<uint8_t> PackQDA(const std::vector<TQDAPackEntry>& Entries, bool Compress);

/// Byte-pair encodes data into blocks of at most 64 KiB of input each; empty data gives no block.
std::vector<uint8_t> CompressQDAData(std::span<const uint8_t> Data);
