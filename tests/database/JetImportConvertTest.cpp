#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "AsPlayer.h"
#include "RunTool.h"
#include "base/LocaleText.h"
#include "database/Database.h"
#include "database/JetImport.h"

namespace fs = std::filesystem;

namespace {
const fs::path kNwind = fs::path(QUILLET_TESTDATA_DIR) / "jet" / "nwind.mdb";

// A game folder whose quillet.dat holds the given bytes.
struct TOldFolder {
  fs::path dir;
  explicit TOldFolder(const std::vector<uint8_t>& dat) {
    // mkdtemp overwrites the XXXXXX in the buffer it is given, so the template must be a writable
    // string of its own.
    std::string templ = (fs::temp_directory_path() / "quillet-old-XXXXXX").string();
    dir = mkdtemp(templ.data());
    Put("quillet.dat", dat);
  }
  ~TOldFolder() {
    // One test takes the write permission away, and without it the files inside could not be
    // removed.
    fs::permissions(dir, fs::perms::owner_all);
    fs::remove_all(dir);
  }
  void Put(const char* name, const std::vector<uint8_t>& bytes) const {
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  std::string Dat() const { return (dir / "quillet.dat").string(); }
  // Comparing the full set of names also catches a temporary file left behind by the conversion.
  std::set<std::string> Files() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
      names.insert(e.path().filename().string());
    return names;
  }
};

std::string Refusal(const std::string& dat) {
  try {
    ConvertJetDatabase(dat);
  } catch (const EJetImportError& e) {
    return InEnglish(e.what());
  }
  return "";
}
} // namespace

// The mode, 0640, differs from what a new file would usually get, so the check below shows that it
// was carried over from the old file.
TEST(JetConvert, AJetQuilletDatIsConvertedOnceAndTheOldFileKept) {
  if (!fs::exists(kNwind))
    GTEST_SKIP() << kNwind << " is absent";
  const std::vector<uint8_t> old = ReadFileBytes(kNwind);
  TOldFolder f(old);
  const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(f.Dat(), mode);
  const std::string said = ConvertJetDatabase(f.Dat());
  EXPECT_NE(said.find("quillet.dat.jet"), std::string::npos) << said;
  EXPECT_EQ(f.Files(), (std::set<std::string>{"quillet.dat", "quillet.dat.jet"}));
  EXPECT_EQ(ReadFileBytes(f.dir / "quillet.dat.jet"), old);
  EXPECT_EQ(fs::status(f.Dat()).permissions(), mode); // as open to others as the old file was
  TDatabase converted(f.Dat());                       // an SQLite file now, with the old tables
  EXPECT_TRUE(converted.TableExists("Order Details"));
  EXPECT_EQ(ConvertJetDatabase(f.Dat()), ""); // nothing more to do the next time
}

TEST(JetConvert, AFailureLeavesTheFolderAsItWasAndSaysWhy) {
  if (!fs::exists(kNwind))
    GTEST_SKIP() << kNwind << " is absent";
  const std::vector<uint8_t> old = ReadFileBytes(kNwind);
  // The first half keeps the header, so the file is still taken for a Jet database and the
  // conversion fails later, over its rows.
  const std::vector<uint8_t> cut(old.begin(), old.begin() + old.size() / 2);
  const std::vector<uint8_t> kept{'m', 'i', 'n', 'e'};
  struct Case {
    const char* name;
    std::vector<uint8_t> dat;
    bool jetTaken; // a quillet.dat.jet is there already
    const char* says;
  } cases[] = {
      {"truncated", cut, false, "rows"},
      {"backup name taken", old, true, "quillet.dat.jet"},
  };
  for (const Case& c : cases) {
    TOldFolder f(c.dat);
    if (c.jetTaken)
      f.Put("quillet.dat.jet", kept);
    const std::set<std::string> before = f.Files();
    const std::string why = Refusal(f.Dat());
    EXPECT_NE(why.find(c.says), std::string::npos) << c.name << ": " << why;
    // Names and bytes must both be unchanged: no half-made database, no backup, and a
    // quillet.dat.jet from earlier is not overwritten.
    EXPECT_EQ(f.Files(), before) << c.name;
    EXPECT_EQ(ReadFileBytes(f.Dat()), c.dat) << c.name;
    if (c.jetTaken) {
      EXPECT_EQ(ReadFileBytes(f.dir / "quillet.dat.jet"), kept);
    }
  }
}

TEST(JetConvert, AReadOnlyFolderIsToldToRunTheImportByHand) {
  if (!fs::exists(kNwind))
    GTEST_SKIP() << kNwind << " is absent";
  TOldFolder f(ReadFileBytes(kNwind));
  // Anyone may read the game, nobody may write its folder: the player below least of all.
  const auto readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const auto open = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  fs::permissions(f.Dat(), readable);
  fs::permissions(f.dir, readable | open);
  const int said = RunAsPlayer([&] {
    const std::string why = Refusal(f.Dat());
    std::fprintf(stderr, "%s\n", why.c_str());
    return why.find("quillet-import") != std::string::npos ? 10 : 11;
  });
  EXPECT_EQ(said, 10) << "10: the refusal names quillet-import";
  EXPECT_EQ(f.Files(), (std::set<std::string>{"quillet.dat"}));
}

TEST(JetConvert, AnSqliteQuilletDatIsLeftAlone) {
  TOldFolder f({});
  // The constructor has written an empty quillet.dat; it is removed so that CreateNew starts with
  // no file at that path.
  fs::remove(f.Dat());
  TDatabase::CreateNew(f.Dat());
  const std::vector<uint8_t> before = ReadFileBytes(f.Dat());
  EXPECT_EQ(ConvertJetDatabase(f.Dat()), "");
  EXPECT_EQ(ReadFileBytes(f.Dat()), before);
}
