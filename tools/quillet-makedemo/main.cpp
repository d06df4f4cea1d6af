// quillet-makedemo SRC OUT: builds the bundled demo game folder: quillet.dat from the schema and
// the scenario rows of SRC/script.sql.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "script/Database.h"

namespace fs = std::filesystem;

namespace {
std::string ReadText(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw std::runtime_error(path.string() + ": cannot read");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void BuildDatabase(const fs::path &src, const fs::path &out) {
  // Built under a temporary name and moved into place, so a failed build leaves no half file.
  const fs::path temp = out / "quillet.dat.new";
  for (const char *suffix : {"", "-wal", "-shm"})
    fs::remove(temp.string() + suffix);
  {
    auto db = TDatabase::CreateNew(temp.string());
    db->Exec("BEGIN");
    db->Exec(ReadText(src / "script.sql"));
    db->Exec("COMMIT");
    db->Exec("PRAGMA wal_checkpoint(TRUNCATE)");
  }
  for (const char *suffix : {"-wal", "-shm"})
    fs::remove((out / "quillet.dat").string() + suffix);
  fs::rename(temp, out / "quillet.dat");
  for (const char *suffix : {"-wal", "-shm"})
    fs::remove(temp.string() + suffix);
}
} // namespace

int main(int argc, char **argv) {
  if (argc != 3) {
    std::cerr << "usage: quillet-makedemo SRC_DIR OUT_DIR\n";
    return 2;
  }
  try {
    const fs::path src = argv[1], out = argv[2];
    fs::create_directories(out);
    fs::create_directories(out / "Movie");
    BuildDatabase(src, out);
  } catch (const std::exception &e) {
    std::cerr << "quillet-makedemo: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
