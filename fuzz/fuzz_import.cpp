// Feeds arbitrary bytes to the Jet import as an old quillet.dat: it may refuse them with
// EJetImportError, but must never crash, hang, read or write out of bounds, throw anything else
// or leave a file behind.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "database/JetImport.h"

namespace {
std::string ScratchFolder() {
  const char* shm = "/dev/shm";
  std::string templ =
      std::string(access(shm, W_OK) == 0 ? shm : "/tmp") + "/quillet-fuzz-import-XXXXXX";
  if (!mkdtemp(templ.data()))
    std::abort();
  return templ;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string folder = ScratchFolder();
  const std::string out = folder + "/out.db";
  try {
    ImportJetBytes(data, size, out);
    std::filesystem::remove(out);
  } catch (const EJetImportError&) {
    // A refused file must leave nothing behind.
    if (!std::filesystem::is_empty(folder))
      std::abort();
  }
  return 0;
}
