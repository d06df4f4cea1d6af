// Game files are opened without blocking and read only when they are regular files of a size
// the game can hold; a FIFO, a folder or a huge file is refused at once.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "GameFolder.h"
#include "base/GameFile.h"
#include "base/HeldFiles.h"

namespace {
struct GameFiles : ::testing::Test {
  TGameFolder folder;
  std::filesystem::path At(const char* name) { return folder.Path() / name; }
  // A regression here would block in open for ever; the alarm turns that into a failure.
  void SetUp() override { alarm(20); }
  void TearDown() override { alarm(0); }
};
} // namespace

TEST_F(GameFiles, ReadsARegularFileWholeAndAsASeekableStream) {
  std::ofstream(At("a.bin"), std::ios::binary) << "0123456789";
  EXPECT_EQ(ReadGameFile(At("a.bin")),
            std::vector<uint8_t>({'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}));
  TGameFile file(At("a.bin"));
  EXPECT_EQ(file.Size(), 10u);
  auto in = std::move(file).Stream();
  in->seekg(7);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(*in), {}), "789");
  in->seekg(0, std::ios::end);
  EXPECT_EQ(in->tellg(), 10);
}

TEST_F(GameFiles, RefusesWhatIsNotARegularFile) {
  ASSERT_EQ(mkfifo(At("pipe").c_str(), 0600), 0);
  std::filesystem::create_directory(At("dir"));
  for (const char* name : {"pipe", "dir", "missing"})
    EXPECT_THROW(TGameFile{At(name)}, EGameFileError) << name;
  EXPECT_THROW(TGameFile{"/dev/zero"}, EGameFileError);
}

TEST_F(GameFiles, ChecksTheSizeBeforeReading) {
  {
    std::ofstream(At("big.bin")); // a sparse file that claims 6 GiB
  }
  std::filesystem::resize_file(At("big.bin"), uint64_t{6} << 30);
  EXPECT_THROW(ReadGameFile(At("big.bin")), EGameFileError);
  std::ofstream(At("small.bin"), std::ios::binary) << "12345";
  EXPECT_THROW(ReadGameFile(At("small.bin"), 4), EGameFileError);
  EXPECT_EQ(ReadGameFile(At("small.bin"), 5).size(), 5u);
}

// Opening a database this process holds open, under any of its names, would drop its locks.
TEST_F(GameFiles, RefusesADatabaseHeldOpenAndItsSideFilesUnderAnyName) {
  std::ofstream(At("game.db")) << "db";
  std::ofstream(At("game.db-wal")) << "wal";
  std::ofstream(At("other.bmp")) << "bmp";
  std::filesystem::create_symlink(At("game.db"), At("link.bmp"));
  std::filesystem::create_symlink(At("game.db-wal"), At("wal.bmp"));
  {
    HeldFiles::THold held(At("game.db"));
    for (const char* name : {"game.db", "link.bmp", "game.db-wal", "wal.bmp"})
      EXPECT_THROW(TGameFile{At(name)}, EGameFileError) << name;
    EXPECT_NO_THROW(TGameFile{At("other.bmp")});
  }
  EXPECT_NO_THROW(TGameFile{At("link.bmp")}) << "released with the last holder";
}
