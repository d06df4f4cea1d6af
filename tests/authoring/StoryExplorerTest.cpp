// The story explorer on small games made from the starter scene: a choice of two whose branches
// (hill 1000…, lake 2000…) meet again at 9000, each game changed to show one kind of route.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "GameFolder.h"
#include "authoring/ExploreReport.h"
#include "authoring/FrameRecord.h"
#include "authoring/NewGame.h"
#include "authoring/StarterPictures.h"
#include "database/Database.h"
#include "graphics/Bmp.h"

namespace fs = std::filesystem;

namespace {
// Each object makes a fresh game in its own scratch folder, so an edit cannot leak into another
// case. scratch must stay declared before game, whose initialiser uses its path.
struct TStoryGame {
  TGameFolder scratch;
  fs::path game = CreateNewGame(scratch.Path() / "game").folder;
  // The connection lives for this one statement, so the edit is finished and the file closed
  // before the explorer opens it. The unchanged case passes an empty edit and is skipped.
  void Exec(const std::string& sql) {
    if (!sql.empty())
      TDatabase((game / "quillet.dat").string()).Exec(sql);
  }
  TExploreReport Explore(const std::string& frames = {}) {
    TExploreOptions options;
    options.root = game.string();
    options.bCorvina = true;
    options.jobs = 2;
    options.frameDir = frames;
    return BuildReport(ExploreStory(options), options.maxRoutes);
  }
};

// Sorted, so that the expected lists do not depend on the order in which the routes are reported.
std::vector<std::string> Ends(const TExploreReport& report) {
  std::vector<std::string> ends;
  for (const TRoute& r : report.routes)
    ends.push_back(EndName(r.end));
  std::sort(ends.begin(), ends.end());
  return ends;
}

// The path is the number of the choice taken: "1" is the hill and "2" the lake. The result points
// into the report, which must outlive it, and is null when no route has that path.
const TRoute* RouteBy(const TExploreReport& report, const std::string& path) {
  for (const TRoute& r : report.routes)
    if (r.path == path)
      return &r;
  return nullptr;
}
} // namespace

TEST(StoryExplorer, ReportsEachKindOfRouteAsItIs) {
  struct Case {
    const char* name;
    std::string edit;
    std::vector<std::string> ends; // sorted
    bool clean;
    std::vector<std::string> unreached;
  };
  // Clean and unreached are separate results. A dead end or a loop spoils the report although no
  // row is left unreached, while a merged route keeps it clean. In the error case row 2020 itself
  // counts as reached, so the list begins with 2030.
  const std::vector<Case> cases{
      {"branches with different flags", "", {"end", "end"}, true, {}},
      {"diamond: both choices set the same flag and meet again",
       "UPDATE Script SET c2 = 1 WHERE seq_no = 210",
       {"end", "merged"},
       true,
       {}},
      {"dead end: the hill branch waits for a time that never comes",
       "UPDATE Script SET command = 84, ExecTime = 2000000000, c3 = NULL WHERE seq_no = 1040",
       {"dead end", "end"},
       false,
       {}},
      {"error row on the lake branch only",
       "UPDATE Script SET text_exec = 'missing.bmp' WHERE seq_no = 2020",
       {"end", "error"},
       false,
       {"Script:2030", "Script:2040", "Script:2050"}}, // the route stops at the error
      {"unreachable scene between the branches",
       "INSERT INTO Script (seq_no, command, label) VALUES (1500, 83, '秘密');"
       "INSERT INTO Script (seq_no, command, text_exec, ID1) VALUES (1510, 22, 'x', 18)",
       {"end", "end"},
       false,
       {"Script:1500", "Script:1510"}},
      {"loop: the hill branch jumps back to its own label",
       "UPDATE Script SET c3 = 1000 WHERE seq_no = 1040",
       {"end", "loop"},
       false,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TStoryGame g;
    g.Exec(c.edit);
    const TExploreReport report = g.Explore();
    EXPECT_EQ(Ends(report), c.ends);
    EXPECT_EQ(report.Clean(), c.clean);
    std::vector<std::string> unreached;
    for (const TRowRef& r : report.unreachedRows)
      unreached.push_back(r.Text());
    EXPECT_EQ(unreached, c.unreached);
    // Holds for the routes that end early too: each has passed the one choice and shown at least
    // one page before its end.
    for (const TRoute& r : report.routes) {
      EXPECT_EQ(r.choices.size(), 1u);
      EXPECT_GT(r.pages, 0);
    }
  }
}

TEST(StoryExplorer, NamesTheFaultyRowAndItsCheckFindingOnItsRouteOnly) {
  TStoryGame g;
  g.Exec("UPDATE Script SET text_exec = 'missing.bmp' WHERE seq_no = 2020");
  const TExploreReport report = g.Explore();
  const TRoute* hill = RouteBy(report, "1");
  const TRoute* lake = RouteBy(report, "2");
  ASSERT_TRUE(hill && lake);
  EXPECT_EQ(lake->end, TSegmentEnd::Error);
  EXPECT_EQ(lake->at.Text(), "Script:2020");
  EXPECT_NE(lake->message.find("2020"), std::string::npos) << lake->message;
  // The same fault is told twice: as the error that ended the lake route, and as a check finding
  // attached to it. The hill route never meets the row and must stay without one.
  ASSERT_EQ(lake->findings.size(), 1u);
  EXPECT_NE(lake->findings[0].find("Script:2020"), std::string::npos);
  EXPECT_TRUE(hill->findings.empty());
  EXPECT_EQ(hill->choices, std::vector<std::string>{"▶ 丘をのぼる"});
}

TEST(StoryExplorer, SaysWhichChoiceLandsOnNoRowAndWhichLabelIsNeverReached) {
  TStoryGame g;
  // c3 of row 210 is where the lake choice jumps to, and there is no row 7777. The new label at
  // 1500 is a second, independent case, because nothing leads to it.
  g.Exec("UPDATE Script SET c3 = 7777 WHERE seq_no = 210;"
         "INSERT INTO Script (seq_no, command, label) VALUES (1500, 83, '秘密')");
  const TExploreReport report = g.Explore();
  ASSERT_EQ(report.strayChoices.size(), 1u);
  EXPECT_NE(report.strayChoices[0].find("7777"), std::string::npos);
  // The lake's label too: its only way in is the choice that lands nowhere.
  ASSERT_EQ(report.unreachedLabels.size(), 2u);
  // The labels come in row order: 1500 before the lake's 2000.
  EXPECT_EQ(report.unreachedLabels[0].text, "秘密");
  EXPECT_EQ(report.unreachedLabels[1].text, "湖のほとり");
  EXPECT_FALSE(report.Clean());
}

TEST(StoryExplorer, RecordThenCompareFindsTheChangedPictureOnItsRouteOnly) {
  TStoryGame g;
  TGameFolder record;
  const TExploreReport first = g.Explore(record.Path().string());
  WriteFrameManifest(first, record.Path().string());
  {
    // The unchanged game is compared first. If two equal explorations differed, the differences
    // found after the edit would prove nothing.
    TFrameScratch again;
    const TExploreReport same = g.Explore(again.path);
    EXPECT_TRUE(CompareFrames(same, record.Path().string(), again.path, {}).empty());
  }
  // The lake's evening sky turns green.
  const std::string evening = (g.game / kEveningPicture).string();
  TWImage picture = ReadBmpFile(evening);
  // A pixel takes four bytes, with green at offset 1. Flipping the top bit moves green by 128
  // whatever it was, 0x20 becoming 0xA0, so no pixel can stay as it was.
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      picture.ScanLine(y)[x * 4 + 1] ^= 0x80;
  // Written over the game's own picture, so the next exploration shows the new sky.
  WriteBmpFile(picture, evening);
  TFrameScratch now;
  TGameFolder pictures;
  const TExploreReport changed = g.Explore(now.path);
  const auto differences = CompareFrames(changed, record.Path().string(), now.path,
                                         (pictures.Path() / "compare").string());
  ASSERT_FALSE(differences.empty());
  for (const TFrameDifference& d : differences) {
    EXPECT_EQ(d.route, "r2") << d.what;
    EXPECT_GT(d.page, 1) << "the page before the choice is the same on both routes";
    ASSERT_FALSE(d.picture.empty());
    const TWImage side = ReadBmpFile((pictures.Path() / d.picture).string());
    // The comparison picture is three frames wide: 3 * 640 = 1920.
    EXPECT_EQ(side.Width(), 3 * 640);
  }
}
