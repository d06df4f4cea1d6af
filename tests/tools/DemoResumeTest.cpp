// Exact positions over the demo: every page of both branches comes back byte for byte after a
// quick save and load, after stepping back and forward, and after a jump to an earlier page; a
// choice stepped back over can be taken the other way.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestHost.h"
#include "app/MainForm.h"
#include "app/Program.h"
#include "database/DataModule.h"
#include "shell/PlayHistory.h"
#include "shell/SaveLoad.h"

namespace fs = std::filesystem;

namespace {
bool SameFrame(const TWImage& a, const TWImage& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::memcmp(a.Bits(), b.Bits(), size_t(a.Stride()) * size_t(a.Height())) == 0;
}

// A page as the player saw it: the frame once nothing moved any more, and what awaited them.
struct TPageSeen {
  TWImage frame;
  bool choice = false;
  std::string text;
};

// The demo, copied, played headless with its history: pages are where a click wait or the
// choices have settled.
class TDemoPlay {
public:
  explicit TDemoPlay(const std::string& name)
      : copy_(fs::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
    fs::remove_all(copy_);
    fs::copy(fs::path(QUILLET_BINARY_DIR) / "demo", copy_, fs::copy_options::recursive);
    program_ = std::make_unique<TProgram>(host, TProgramOptions{copy_.string(), false, true, 0});
    history = std::make_unique<TPlayHistory>(F());
    history->SetMaxPages(1000);
    // Choices keep the loop running; it is let go once they have settled, as a player looks.
    host.AtNextPump([this] { WatchChoices(); });
  }
  ~TDemoPlay() {
    history.reset();
    program_.reset();
    fs::remove_all(copy_);
  }
  TMainForm& F() { return program_->MainForm(); }
  TSaveLoad SaveLoad() { return TSaveLoad(F(), history.get()); }

  /// Runs to the next page; false when the run ended first.
  bool ToNextPage() {
    for (int tick = 0; tick < 20000; ++tick) {
      if (!host.timerEnabled)
        return false;
      F().Timer1Timer();
      if (Settled())
        return true;
    }
    ADD_FAILURE() << "no page within the limit";
    return false;
  }
  bool Settled() {
    return !F().move_ck && (F().key_wait || (!F().Scene.SelectIDList.empty() && quiet_ >= 3));
  }
  TPageSeen Page() {
    const bool choice = !F().Scene.SelectIDList.empty();
    return {host.screen, choice, history->Here() ? history->Here()->PageText : std::string()};
  }
  /// Goes on from the page: a click, or choice `choice` when choices are shown.
  void Go(size_t choice) {
    quiet_ = 0;
    if (F().Scene.SelectIDList.empty())
      F().NextStep();
    else
      F().SelectLabel(*F().Scene.SelectIDList.at(choice));
  }
  /// Every page to the end, taking choice `choice`; `atPage` runs at each page first.
  std::vector<TPageSeen> PlayToTheEnd(size_t choice,
                                      const std::function<void(size_t)>& atPage = {}) {
    std::vector<TPageSeen> pages;
    while (ToNextPage()) {
      if (atPage)
        atPage(pages.size());
      pages.push_back(Page());
      Go(choice);
    }
    return pages;
  }

  TTestHost host;
  std::unique_ptr<TPlayHistory> history;

private:
  void WatchChoices() {
    quiet_ = !F().Scene.SelectIDList.empty() && !F().move_ck ? quiet_ + 1 : 0;
    if (quiet_ >= 3)
      F().SystemRun.bRunning = false; // the loop leaves; the run goes on at the next tick
    host.AtNextPump([this] { WatchChoices(); });
  }

  fs::path copy_;
  std::unique_ptr<TProgram> program_;
  int quiet_ = 0;
};

std::vector<TPageSeen> Reference(size_t choice) {
  TDemoPlay play("quillet-resume-reference");
  std::vector<TPageSeen> pages = play.PlayToTheEnd(choice);
  EXPECT_EQ(play.host.messages, std::vector<std::string>{});
  return pages;
}

size_t ChoicePage(const std::vector<TPageSeen>& pages) {
  for (size_t i = 0; i < pages.size(); ++i)
    if (pages[i].choice)
      return i;
  ADD_FAILURE() << "the demo shows no choice";
  return 0;
}
} // namespace

// At every page of both branches: a quick save, a quick load at once, and the page is the same
// frame; the play then goes on from the loaded page and meets every later page as before.
TEST(DemoResume, EveryPageOfBothBranchesComesBackFromTheQuickSlot) {
  ASSERT_TRUE(fs::exists(fs::path(QUILLET_BINARY_DIR) / "demo" / "quillet.dat"));
  for (size_t choice : {0u, 1u}) {
    SCOPED_TRACE("choice " + std::to_string(choice));
    const std::vector<TPageSeen> reference = Reference(choice);
    ASSERT_GT(reference.size(), 20u);
    TDemoPlay play("quillet-resume-quick");
    std::vector<TPageSeen> seen = play.PlayToTheEnd(choice, [&](size_t i) {
      TSaveLoad slots = play.SaveLoad();
      ASSERT_TRUE(slots.QuickSave());
      play.host.screen.Fill(0); // what the load shows is drawn by the load
      ASSERT_TRUE(slots.QuickLoad());
      ASSERT_LT(i, reference.size());
      EXPECT_TRUE(SameFrame(play.host.screen, reference[i].frame)) << "page " << i;
      EXPECT_EQ(!play.F().Scene.SelectIDList.empty(), reference[i].choice) << "page " << i;
    });
    ASSERT_EQ(seen.size(), reference.size());
    for (size_t i = 0; i < seen.size(); ++i)
      EXPECT_TRUE(SameFrame(seen[i].frame, reference[i].frame)) << "page " << i;
    EXPECT_EQ(play.host.messages, std::vector<std::string>{});
  }
}

// F6 at the choice, the play on to the end two scenes later, F7: the choice shows again, and
// it can be taken.
TEST(DemoResume, TheChoiceSavedComesBackAtTheEnd) {
  const std::vector<TPageSeen> reference = Reference(1);
  const size_t choicePage = ChoicePage(reference);
  TDemoPlay play("quillet-resume-choice");
  play.PlayToTheEnd(0, [&](size_t i) {
    if (i != choicePage)
      return;
    ASSERT_TRUE(play.SaveLoad().QuickSave());
    // A slot shows the page's line where it resumes there.
    ASSERT_TRUE(play.SaveLoad().SaveData(0, ""));
    EXPECT_EQ(TSaveLoad(play.F(), play.history.get(), true).Page(1, 1).at(0).PageText,
              "どうする？");
    EXPECT_EQ(play.SaveLoad().Page(1, 1).at(0).PageText, "");
  });
  ASSERT_FALSE(play.host.timerEnabled); // the run ended
  ASSERT_TRUE(play.SaveLoad().QuickLoad());
  EXPECT_TRUE(SameFrame(play.host.screen, reference[choicePage].frame));
  ASSERT_EQ(play.F().Scene.SelectIDList.size(), 2u);
  // Taking the other way from here plays the other branch's pages.
  play.Go(1);
  const std::vector<TPageSeen> rest = play.PlayToTheEnd(1);
  ASSERT_EQ(rest.size(), reference.size() - choicePage - 1);
  for (size_t i = 0; i < rest.size(); ++i)
    EXPECT_TRUE(SameFrame(rest[i].frame, reference[choicePage + 1 + i].frame)) << i;
  EXPECT_EQ(play.host.messages, std::vector<std::string>{});
}

// Three pages back across the choice, each page as it was; three forward again, the same pages,
// and the play goes on to the end as before. Stepping back over the choice and taking the other
// one plays the other branch.
TEST(DemoResume, SteppingBackAcrossTheChoiceAndForwardOrTheOtherWay) {
  const std::vector<TPageSeen> branchA = Reference(0), branchB = Reference(1);
  const size_t choicePage = ChoicePage(branchA);
  ASSERT_EQ(choicePage, ChoicePage(branchB));
  TDemoPlay play("quillet-resume-rollback");
  const size_t at = choicePage + 1;
  for (size_t i = 0; i <= at; ++i) {
    ASSERT_TRUE(play.ToNextPage());
    if (i < at)
      play.Go(0);
  }
  EXPECT_TRUE(SameFrame(play.host.screen, branchA[at].frame));
  for (size_t back = 1; back <= 3; ++back) {
    ASSERT_EQ(play.history->StepBack(), TRestoreResult::Restored);
    EXPECT_TRUE(SameFrame(play.host.screen, branchA[at - back].frame)) << back << " back";
    EXPECT_EQ(!play.F().Scene.SelectIDList.empty(), back == 1) << back << " back";
  }
  for (size_t forward = 1; forward <= 3; ++forward) {
    ASSERT_EQ(play.history->StepForward(), TRestoreResult::Restored);
    EXPECT_TRUE(SameFrame(play.host.screen, branchA[at - 3 + forward].frame)) << forward;
  }
  EXPECT_FALSE(play.history->SteppedBack());
  play.Go(0);
  const std::vector<TPageSeen> rest = play.PlayToTheEnd(0);
  ASSERT_EQ(rest.size(), branchA.size() - at - 1);
  for (size_t i = 0; i < rest.size(); ++i)
    EXPECT_TRUE(SameFrame(rest[i].frame, branchA[at + 1 + i].frame)) << i;

  // Back to the choice from the end, and the other way this time.
  TDemoPlay other("quillet-resume-otherway");
  for (size_t i = 0; i <= choicePage + 2; ++i) {
    ASSERT_TRUE(other.ToNextPage());
    if (i < choicePage + 2)
      other.Go(0);
  }
  for (int back = 0; back < 2; ++back)
    ASSERT_EQ(other.history->StepBack(), TRestoreResult::Restored);
  ASSERT_FALSE(other.F().Scene.SelectIDList.empty());
  other.Go(1);
  EXPECT_FALSE(other.history->SteppedBack()) << "a new choice drops the pages ahead";
  const std::vector<TPageSeen> b = other.PlayToTheEnd(1);
  ASSERT_EQ(b.size(), branchB.size() - choicePage - 1);
  for (size_t i = 0; i < b.size(); ++i)
    EXPECT_TRUE(SameFrame(b[i].frame, branchB[choicePage + 1 + i].frame)) << i;
  EXPECT_EQ(other.host.messages, std::vector<std::string>{});
}

// A jump to a page of an earlier scene shows it as it was; from there a click goes forward
// through the pages kept, to the one the player left.
TEST(DemoResume, AJumpToAnEarlierPageAndForwardToThePageLeft) {
  const std::vector<TPageSeen> reference = Reference(0);
  TDemoPlay play("quillet-resume-jump");
  std::vector<uint64_t> numbers;
  const size_t last = ChoicePage(reference) + 4;
  for (size_t i = 0; i <= last; ++i) {
    ASSERT_TRUE(play.ToNextPage());
    numbers.push_back(play.history->PageNow());
    if (i < last)
      play.Go(0);
  }
  ASSERT_EQ(play.history->GoTo(numbers[3]), TRestoreResult::Restored);
  EXPECT_TRUE(SameFrame(play.host.screen, reference[3].frame));
  EXPECT_EQ(play.history->PageNow(), numbers[3]);
  for (size_t i = 4; i <= last; ++i) {
    ASSERT_EQ(play.history->StepForward(), TRestoreResult::Restored);
    EXPECT_TRUE(SameFrame(play.host.screen, reference[i].frame)) << i;
  }
  EXPECT_FALSE(play.history->CanStepForward());
  EXPECT_EQ(play.history->GoTo(numbers[last] + 5), TRestoreResult::Refused);
}
