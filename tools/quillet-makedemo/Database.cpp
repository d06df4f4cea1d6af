#include "Database.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "database/Database.h"

namespace fs = std::filesystem;

namespace {
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw std::runtime_error(path.string() + ": cannot read");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
} // namespace

void BuildDatabase(const fs::path& src, const fs::path& out) {
  // Built under a temporary name and moved into place, so a failed build leaves no half file.
  const fs::path temp = out / "quillet.dat.new";
  for (const char* suffix : {"", "-wal", "-shm"})
    fs::remove(temp.string() + suffix);
  {
    auto db = TDatabase::CreateNew(temp.string());
    db->Exec("BEGIN");
    db->Exec(ReadText(src / "script.sql"));
    db->Exec("COMMIT");
    db->Exec("PRAGMA wal_checkpoint(TRUNCATE)");
  }
  for (const char* suffix : {"-wal", "-shm"})
    fs::remove((out / "quillet.dat").string() + suffix);
  fs::rename(temp, out / "quillet.dat");
  for (const char* suffix : {"-wal", "-shm"})
    fs::remove(temp.string() + suffix);
}
