// Game files are opened without blocking and read only when they are regular files of a size
// the game can hold; a FIFO, a folder or a huge file is refused at once.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <random>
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

// The stream buffers a window of the file: seeks and reads across its edges, large reads that go
// past it, and reads past the end must all see the file's own bytes.
TEST_F(GameFiles, StreamReadsAndSeeksAcrossItsBuffer) {
  std::mt19937 random(7); // bytes that never repeat at the buffer's period
  std::string bytes(300 * 1024, '\0');
  for (char& byte : bytes)
    byte = static_cast<char>(random());
  std::ofstream(At("big.bin"), std::ios::binary) << bytes;
  auto in = TGameFile(At("big.bin")).Stream();
  const auto readAt = [&](std::streamoff at, size_t count) {
    std::string got(count, '\0');
    in->clear();
    in->seekg(at);
    in->read(got.data(), static_cast<std::streamsize>(count));
    got.resize(static_cast<size_t>(in->gcount()));
    return got;
  };
  for (const auto& [at, count] : std::vector<std::pair<std::streamoff, size_t>>{{0, 10},
                                                                                {65530, 20},
                                                                                {70000, 200000},
                                                                                {3, 300 * 1024 - 3},
                                                                                {65536, 1},
                                                                                {65535, 2},
                                                                                {10, 5}})
    EXPECT_EQ(readAt(at, count), bytes.substr(static_cast<size_t>(at), count)) << at;
  EXPECT_EQ(readAt(300 * 1024 - 4, 100), bytes.substr(300 * 1024 - 4)) << "cut at the end";
  EXPECT_TRUE(in->eof());

  in->clear();
  in->seekg(100);
  in->seekg(50, std::ios::cur);
  EXPECT_EQ(in->tellg(), 150);
  EXPECT_EQ(in->get(), static_cast<unsigned char>(bytes[150]));
  in->seekg(-1, std::ios::beg);
  EXPECT_TRUE(in->fail()) << "a seek before the start";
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
