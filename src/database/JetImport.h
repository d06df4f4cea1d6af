#pragma once
// Reading an old Jet 3 or Jet 4 quillet.dat (through mdbtools' libmdb) into a new SQLite file,
// and the player's conversion of a game folder whose quillet.dat is still such a file. A build
// without mdbtools (QUILLET_JET=OFF) still knows such a file and refuses to read it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "database/JetImportValues.h"
#include "database/JetImportWriter.h"

/// True when the bytes (or the file) start as a Jet 3 or Jet 4 database does.
bool IsJetHeader(const uint8_t* p, size_t n);
bool IsJetFile(const std::string& path);

/// Writes every ordinary table of the Jet file at jetPath, with its rows, into a new SQLite file
/// at sqlitePath (which must not exist), and checks the result. On any failure nothing is left
/// at sqlitePath. Returns the tables written with their row counts. Throws EJetImportError.
/// The file is read in a child process, so that a damaged file that crashes or stalls the Jet
/// reader ends in an error, not in the caller's crash or hang.
std::vector<TJetTableCount> ImportJet(const std::string& jetPath, const std::string& sqlitePath);
/// The same for a Jet file held in memory, read in this process (the fuzzer's way in).
std::vector<TJetTableCount> ImportJetBytes(const void* data, size_t size,
                                           const std::string& sqlitePath);

/// When fileName (in the current folder) is a Jet file, converts it in place: the old file is
/// kept as fileName + ".jet", the new one is written beside it, checked and only then renamed
/// into place. Returns what it did, to be shown once; empty when there was nothing to do.
/// Throws EJetImportError, the folder as it was, when it cannot convert.
std::string ConvertJetDatabase(const std::string& fileName = "quillet.dat");
