// Every reader of a file the game names — loose pictures, archived pictures, waves, the CD's
// tracks — refuses a FIFO or a folder under that name at once instead of hanging the player.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "GameFolder.h"
#include "archive/QDArc.h"
#include "interpreter/PictureLoader.h"
#include "sound/CDPlayer.h"
#include "sound/DDSD.h"
#include "sound/DDSDWDataEx.h"

TEST(GameFileReaders, RefuseFifosAndFoldersWithoutBlocking) {
  TGameFolder folder;
  const std::string root = folder.Path().string() + "/";
  std::filesystem::create_directory(folder.Path() / "CD");
  TDDSD dsd(nullptr);
  struct Reader {
    const char* what;
    std::string name; // the file the game names
    std::function<void()> read;
  };
  const Reader readers[] = {
      {"loose picture", "p.bmp", [&] { LoadPicture(root, "p.bmp", "", true); }},
      {"archive", "a.qda", [&] { LoadPicture(root, "p.bmp", "a.qda", false); }},
      {"archive by name", "b.qda", [&] { ExtractFromQDAFile(root + "b.qda", "x"); }},
      {"wave", "w.wav", [&] { TDDSDWDataEx(dsd, root + "w.wav", "w.wav"); }},
      {"wave archive", "c.qda", [&] { TDDSDWDataEx::CreateFromQDA(dsd, "w.wav", root + "c.qda"); }},
      {"CD track", "CD/track02.ogg",
       [&] {
         TCDPlayer cd(dsd, root);
         cd.Open();
         cd.PlayTrack(2);
       }},
  };
  alarm(20); // a reader that blocks in open fails here instead of hanging the suite
  for (const Reader& r : readers) {
    const auto path = folder.Path() / r.name;
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << r.what;
    EXPECT_THROW(r.read(), std::runtime_error) << r.what << " (FIFO)";
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    EXPECT_THROW(r.read(), std::runtime_error) << r.what << " (folder)";
    std::filesystem::remove(path);
  }
  alarm(0);
}
