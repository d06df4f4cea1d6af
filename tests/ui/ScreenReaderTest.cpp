// The game as a screen reader sees it, from outside the program: the demo's real window on a
// virtual X display, read over the accessibility bus of a private D-Bus session by an AT-SPI
// client (tests/ui/screen_reader_demo.py). A test under the offscreen platform cannot see the
// bus, so this one starts everything itself.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/wait.h>

namespace {
bool Runs(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// What the test needs of the machine; quillet.sh installs all of it.
std::string Missing() {
  if (!Runs("command -v Xvfb"))
    return "Xvfb (Debian package xvfb)";
  if (!Runs("command -v dbus-run-session"))
    return "dbus-run-session (Debian package dbus)";
  if (!std::filesystem::exists("/usr/libexec/at-spi-bus-launcher"))
    return "at-spi-bus-launcher (Debian package at-spi2-core)";
  if (!Runs("/usr/bin/python3 -c \"import gi; gi.require_version('Atspi', '2.0')\""))
    return "the AT-SPI client (Debian packages python3-gi, gir1.2-atspi-2.0)";
  return {};
}

std::string Quoted(const std::string& s) { return "'" + s + "'"; }
} // namespace

TEST(ScreenReader, TheDemoIsReadPlayedAndReadBackOverTheBus) {
  if (const std::string missing = Missing(); !missing.empty())
    GTEST_SKIP() << "the accessibility bus cannot be started here: " << missing << " is absent";
  char work[] = "/tmp/quillet-screen-reader-XXXXXX";
  ASSERT_NE(mkdtemp(work), nullptr);
  // A runtime folder of its own: the accessibility bus's socket lies there, and a shared one
  // (~/.cache/at-spi) would let another session on the machine take it over.
  const std::string runtime = std::string(work) + "/xdg";
  ASSERT_TRUE(std::filesystem::create_directory(runtime));
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  const std::string command =
      "env XDG_RUNTIME_DIR=" + Quoted(runtime) + " dbus-run-session -- /usr/bin/python3 " +
      Quoted(std::string(QUILLET_SOURCE_DIR) + "/tests/ui/screen_reader_demo.py") + " " +
      Quoted(std::string(QUILLET_BINARY_DIR) + "/quillet") + " " +
      Quoted(std::string(QUILLET_BINARY_DIR) + "/demo") + " " + Quoted(std::string(work) + "/run") +
      " 2>&1";
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
    out.append(buffer, n);
  const int status = pclose(pipe);
  std::filesystem::remove_all(work);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
  EXPECT_NE(out.find("screen reader's view: all seen"), std::string::npos) << out;
}
