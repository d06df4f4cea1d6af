#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "RunTool.h"
#include "base/LocaleText.h"
#include "database/JetImport.h"
#include "database/JetImportIsolated.h"

namespace fs = std::filesystem;

namespace {
// A bound no loaded machine reaches while the child works; a stalled child meets any bound.
constexpr int kGenerousMs = 30000;

std::string Failure(const TJetWork& work, int quietMs = kGenerousMs) {
  try {
    RunIsolated(work, quietMs);
  } catch (const EJetImportError& e) {
    return InEnglish(e.what());
  }
  return "";
}
} // namespace

TEST(JetImportIsolated, TheChildsAnswerComesBackWhole) {
  const std::vector<TJetTableCount> sent{{"Order Details", 2155}, {"tab\tand\nline 7", 0}, {"", 3}};
  const auto got = RunIsolated(
      [&](const TJetProgress& progress) {
        progress();
        return sent;
      },
      kGenerousMs);
  ASSERT_EQ(got.size(), sent.size());
  for (size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(got[i].name, sent[i].name);
    EXPECT_EQ(got[i].rows, sent[i].rows);
  }
  EXPECT_EQ(Failure([](const TJetProgress&) -> std::vector<TJetTableCount> {
              throw EJetImportError("Orders: row 3: bad");
            }),
            "Orders: row 3: bad");
}

TEST(JetImportIsolated, AReaderThatCrashesOrStallsEndsInAnError) {
  EXPECT_NE(Failure([](const TJetProgress&) -> std::vector<TJetTableCount> {
              raise(SIGSEGV);
              return {};
            }) // a sanitizer's crash report may take a while to write
                .find("failed on this file"),
            std::string::npos);
  EXPECT_NE(Failure(
                [](const TJetProgress&) -> std::vector<TJetTableCount> {
                  for (;;)
                    pause();
                },
                300)
                .find("no progress"),
            std::string::npos);
  // Progress keeps a slow reader alive: it works for longer than the bound, but never goes that
  // long without a sign (its pauses are a fortieth of the bound).
  EXPECT_EQ(RunIsolated(
                [](const TJetProgress& progress) {
                  for (int i = 0; i < 50; ++i) {
                    usleep(50 * 1000);
                    progress();
                  }
                  return std::vector<TJetTableCount>{{"slow", 1}};
                },
                2000)
                .size(),
            1u);
}

// One byte of the sample's table properties, found by fuzzing, sends libmdb's catalogue reader
// round in circles.
TEST(JetImportIsolated, AFileThatStallsTheJetReaderIsRefusedAndLeavesNothing) {
  const fs::path nwind = fs::path(QUILLET_TESTDATA_DIR) / "jet" / "nwind.mdb";
  if (!fs::exists(nwind))
    GTEST_SKIP() << nwind << " is absent";
  std::vector<uint8_t> bytes = ReadFileBytes(nwind);
  ASSERT_EQ(bytes.at(1114103), 9);
  bytes[1114103] = 0;
  const fs::path dir = fs::temp_directory_path() / ("quillet-stall-" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "old.mdb", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  try {
    ImportJet((dir / "old.mdb").string(), (dir / "new.db").string());
    ADD_FAILURE() << "the stalling file was imported";
  } catch (const EJetImportError& e) {
    EXPECT_NE(InEnglish(e.what()).find("no progress"), std::string::npos) << e.what();
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  fs::remove_all(dir);
}
