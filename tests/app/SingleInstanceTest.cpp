/*
 * Checks the lock-file guard that lets only one copy of the program run. Each test works in a
 * temporary folder of its own, and a forked child plays the second copy, reporting through its
 * exit status because nothing it changes in memory reaches the parent. Further tests cover how the
 * lock folder is chosen and how a second copy asks the first to come to the front.
 */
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
    // mkdtemp replaces the six X in place, so the pattern must be a writable string, and dir_ can
    // be taken from it only after the call.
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
      // _exit ends the child without running the test program's exit handlers or the rest of the
      // tests it inherited. The codes 10 and 20 keep an ordinary exit with 0 or 1 from passing as
      // an answer.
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
  // The optional lets the test end the first guard midway with reset(), while the fixture and its
  // folder live on.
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

// A shell with $XDG_RUNTIME_DIR and one without it must meet at the same lock.
TEST_F(SingleInstanceTest, LockFolderIsOnePerUserWhateverTheEnvironment) {
  const uid_t uid = getuid();
  const fs::path runUser = dir_ / "run-user", temp = dir_ / "tmp";
  fs::create_directories(temp);
  // nullptr stands for an unset variable. No folder for this uid exists under runUser yet, so the
  // choice falls to a folder inside temp.
  const fs::path ownTemp = TSingleInstance::LockFolder(nullptr, uid, runUser, temp);
  EXPECT_EQ(ownTemp.parent_path(), temp);
  EXPECT_EQ(ownTemp.filename().string().rfind("quillet-", 0), 0u) << ownTemp;
  EXPECT_EQ(fs::status(ownTemp).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(TSingleInstance::LockFolder("", uid, runUser, temp), ownTemp);

  fs::create_directories(runUser / std::to_string(uid));
  EXPECT_EQ(TSingleInstance::LockFolder(nullptr, uid, runUser, temp),
            runUser / std::to_string(uid));
  // A value that is set wins even over the run-user folder that now exists.
  EXPECT_EQ(TSingleInstance::LockFolder("/elsewhere", uid, runUser, temp), "/elsewhere");

  // A folder others may write is no private folder: no lock rather than a shared one.
  fs::remove_all(runUser);
  fs::permissions(ownTemp, fs::perms::all);
  EXPECT_EQ(TSingleInstance::LockFolder(nullptr, uid, runUser, temp), fs::path());
  fs::remove(ownTemp);
  // dir_ was made by mkdtemp with mode 0700, so the link's target would pass the permission check.
  // The refusal must come from ownTemp being a link.
  fs::create_symlink(dir_, ownTemp);
  EXPECT_EQ(TSingleInstance::LockFolder(nullptr, uid, runUser, temp), fs::path());
}

TEST_F(SingleInstanceTest, TheDefaultLockFileIsInTheRuntimeFolder) {
  const char* saved = std::getenv("XDG_RUNTIME_DIR");
  // Copied before setenv, which may invalidate the pointer that getenv returned.
  const std::optional<std::string> savedValue =
      saved ? std::optional<std::string>(saved) : std::nullopt;
  setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
  EXPECT_EQ(TSingleInstance::DefaultLockFile(), dir_ / "EX_Corvina");
  if (savedValue)
    setenv("XDG_RUNTIME_DIR", savedValue->c_str(), 1);
  else
    unsetenv("XDG_RUNTIME_DIR");
}

TEST_F(SingleInstanceTest, ASecondCopyBringsTheRunningOneToTheFront) {
  TSingleInstance first(lockFile_);
  ASSERT_GE(first.RaiseRequests(), 0);
  EXPECT_FALSE(first.TakeRaiseRequests());
  pid_t pid = fork();
  if (pid == 0) {
    TSingleInstance second(lockFile_);
    _exit(second.AnotherInstance() && second.AskToRaise() ? 10 : 20);
  }
  int status = 0;
  // Waiting for the child first makes sure its request was sent before the parent looks for it.
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_EQ(WEXITSTATUS(status), 10);
  EXPECT_TRUE(first.TakeRaiseRequests());
  EXPECT_FALSE(first.TakeRaiseRequests()); // each request counts once
}

} // namespace
