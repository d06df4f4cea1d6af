#include "app/SingleInstance.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quillet-lock-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    lockFile_ = dir_ / "EX_Corvina";
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the guard in a child process, as a second copy of the program would, and tells whether
  // the child saw another instance.
  bool ChildSeesAnother() const {
    pid_t pid = fork();
    if (pid == 0) {
      TSingleInstance guard(lockFile_);
      _exit(guard.AnotherInstance() ? 10 : 20);
    }
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_TRUE(WEXITSTATUS(status) == 10 || WEXITSTATUS(status) == 20) << WEXITSTATUS(status);
    return WEXITSTATUS(status) == 10;
  }

  fs::path dir_;
  fs::path lockFile_;
};

TEST_F(SingleInstanceTest, SecondProcessIsRefusedWhileTheFirstHoldsTheLock) {
  std::optional<TSingleInstance> first(std::in_place, lockFile_);
  EXPECT_FALSE(first->AnotherInstance());
  EXPECT_TRUE(fs::exists(lockFile_));
  EXPECT_TRUE(ChildSeesAnother());

  // Once the first copy has ended, the next one starts.
  first.reset();
  EXPECT_FALSE(ChildSeesAnother());
}

TEST_F(SingleInstanceTest, UnopenableLockFileLetsTheProgramRun) {
  TSingleInstance guard(dir_ / "missing-folder" / "EX_Corvina");
  EXPECT_FALSE(guard.AnotherInstance());
}

TEST_F(SingleInstanceTest, LockFileLivesInTheRuntimeFolderElseTheTemporaryFolder) {
  const char* saved = std::getenv("XDG_RUNTIME_DIR");
  std::optional<std::string> savedValue;
  if (saved)
    savedValue = saved;

  setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
  EXPECT_EQ(TSingleInstance::DefaultLockFile(), dir_ / "EX_Corvina");
  for (bool unset : {true, false}) {
    if (unset)
      unsetenv("XDG_RUNTIME_DIR");
    else
      setenv("XDG_RUNTIME_DIR", "", 1);
    EXPECT_EQ(TSingleInstance::DefaultLockFile(), fs::temp_directory_path() / "EX_Corvina");
  }

  if (savedValue)
    setenv("XDG_RUNTIME_DIR", savedValue->c_str(), 1);
  else
    unsetenv("XDG_RUNTIME_DIR");
}

} // namespace
