// A new game from the workbench's File menu and from the command line: the folder is asked for,
// the game made and handed on for the program to open; a place that holds something is refused.

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include <QAction>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "RunTool.h"
#include "StopBySignal.h"
#include "WorkbenchFixture.h"
#include "authoring/GameCheck.h"
#include "ui/NewGameCommand.h"
#include "ui/workbench/NewGameDialog.h"
#include "ui/workbench/Workbench.h"

namespace fs = std::filesystem;

namespace {

// Types a folder's name into the dialog and presses Enter, as the writer would.
void TypeFolder(TNewGameDialog& d, const fs::path& folder) {
  // The edit is found by the object name Qt gives it inside its own file dialog, so this works
  // only while the dialog is not the platform's native one.
  auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(name, nullptr);
  name->setText(QString::fromStdString(folder.string()));
  QTest::keyClick(name, Qt::Key_Return);
}

// Triggers the File menu's new game and answers its dialog once it shows.
bool AnswerNewGame(TDevWindow& dev, const std::function<void(TNewGameDialog&)>& answer) {
  // Set before `answer` runs, because the poll can fire again while the dialog is still up and
  // events are running; the dialog is then answered once only.
  bool answered = false;
  QTimer poll;
  // `trigger()` blocks until the dialog closes, so the answer has to come from a timer that fires
  // inside the dialog's own event loop.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<TNewGameDialog*>(QApplication::activeModalWidget());
    if (dialog && !answered) {
      answered = true;
      answer(*dialog);
    }
  });
  poll.start(10);
  dev.Find<QAction>("mnNewGame")->trigger(); // returns once the dialog has closed
  // Stays false when the entry opened no such dialog, so callers expect true.
  return answered;
}

// Names of the direct entries only, without descending. A set, because directory iteration has no
// fixed order and two listings must compare equal when nothing changed.
std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder))
    names.insert(e.path().filename().string());
  return names;
}

} // namespace

TEST(NewGameMenu, AFolderTypedInIsMadeBesideTheGameAndHandedOnToOpen) {
  TGameFolder current, scratch;
  TDevWindow dev(current);
  // The spy has to be listening before the menu entry is triggered, since the request comes while
  // the helper is still running.
  QSignalSpy opened(dev.Window().Workbench(), &TWorkbench::gameOpenRequested);
  // Only the parent exists at this point; making "second" is left to the program.
  const fs::path where = scratch.Path() / "second";
  EXPECT_TRUE(AnswerNewGame(dev, [&](TNewGameDialog& d) {
    EXPECT_TRUE(d.testOption(QFileDialog::DontUseNativeDialog));
    // The dialog starts in the folder that holds the open game, so a new one lands beside it
    // rather than inside it.
    EXPECT_EQ(d.directory().absolutePath().toStdString(), current.Path().parent_path().string());
    ASSERT_EQ(d.selectedFiles().size(), 1);
    EXPECT_FALSE(fs::exists(d.selectedFiles().front().toStdString())) << "a name still free";
    TypeFolder(d, where);
  }));
  // Asserted, not expected: `opened[0]` below needs an entry.
  ASSERT_EQ(opened.count(), 1);
  EXPECT_EQ(opened[0][0].toString().toStdString(), where.string());
  EXPECT_TRUE(CheckGame(where, {.bCorvina = true}).empty());
}

TEST(NewGameMenu, ARefusedOrCancelledAnswerMakesNothingAndOpensNothing) {
  const struct {
    const char* what;
    bool accept;
    const char* message; // the box shown, or nothing
  } cases[] = {
      {"a file's name", true, "フォルダではありません"},
      {"cancelled", false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TGameFolder current, scratch;
    // The typed name belongs to an existing file, which cannot become a game folder; the listing
    // below also shows that nothing was added next to it.
    std::ofstream(scratch.Path() / "notes.txt") << "mine";
    const std::set<std::string> before = Names(scratch.Path());
    TDevWindow dev(current);
    QSignalSpy opened(dev.Window().Workbench(), &TWorkbench::gameOpenRequested);
    TMessageCatcher boxes;
    EXPECT_TRUE(AnswerNewGame(dev, [&](TNewGameDialog& d) {
      if (c.accept)
        TypeFolder(d, scratch.Path() / "notes.txt");
      else
        d.reject();
    }));
    EXPECT_EQ(opened.count(), 0);
    EXPECT_EQ(Names(scratch.Path()), before);
    // One box for the refusal and none for the cancelled dialog; the assertion also guards
    // `front()` below.
    ASSERT_EQ(boxes.texts.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_NE(boxes.texts.front().find(c.message), std::string::npos) << boxes.texts.front();
    }
  }
}

// The terminal's lines speak the locale's language, as the other tools do.
TEST(NewGameCommand, PrintsWhatItMadeAndARefusalInTheLocalesLanguage) {
  const char* kept = std::getenv("LC_ALL");
  // Copied at once, because the pointer from `getenv` may no longer hold the old value after
  // `setenv`.
  const std::string before = kept ? kept : "";
  for (const bool english : {true, false}) {
    setenv("LC_ALL", english ? "en_US.UTF-8" : "ja_JP.UTF-8", 1);
    TGameFolder scratch;
    // Each language gets its own scratch folder, so "printed" is a free name both times.
    const std::string where = (scratch.Path() / "printed").string();
    std::ostringstream out, err;
    ASSERT_EQ(MakeNewGameFolder(where, out, err), where);
    EXPECT_EQ(err.str(), "");
    // `rfind` with position 0 can match only at the start, so a result of 0 means the output
    // begins with this text.
    EXPECT_EQ(out.str().rfind(english ? "quillet: made the new game \"printed\" in "
                                      : "quillet: 新しいゲーム \"printed\" を ",
                              0),
              0u)
        << out.str();
    for (const auto& e : fs::directory_iterator(where)) {
      // Each top-level entry must stand on a line of its own, indented by two spaces, with a slash
      // after a folder: quillet.dat is looked for as "\n  quillet.dat\n".
      const std::string line =
          "\n  " + e.path().filename().string() + (e.is_directory() ? "/" : "");
      EXPECT_NE(out.str().find(line + "\n"), std::string::npos) << out.str();
    }
    EXPECT_NE(out.str().find("(quillet --dev --root " + where + ")"), std::string::npos);

    std::ostringstream again, refused;
    // The same folder a second time: it now holds quillet.dat, so the call returns no path and
    // writes to the error stream alone.
    EXPECT_EQ(MakeNewGameFolder(where, again, refused), std::nullopt);
    EXPECT_EQ(again.str(), "");
    EXPECT_EQ(refused.str(),
              "quillet: " + where +
                  (english ? ": already a game folder (it holds quillet.dat)\n"
                           : ": すでにゲームのフォルダです (quillet.dat があります)\n"));
  }
  // A variable that was unset is removed again, not left as an empty string.
  if (kept)
    setenv("LC_ALL", before.c_str(), 1);
  else
    unsetenv("LC_ALL");
}

TEST(NewGameCommand, BadUsageEndsWithStatusTwo) {
  TGameFolder scratch;
  const struct {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--new"}, "quillet: --new needs a folder\n"},
      {{"--new="}, "quillet: --new needs a folder\n"},
      {{"--new", "a", "--root", "b"},
       "quillet: --new names the game folder itself: leave out --root\n"},
  };
  for (const auto& c : cases) {
    // Run inside the scratch folder, so a relative "a" made by mistake would show up in the
    // listing after the loop.
    const TToolRun run = RunTool("quillet", c.args, scratch.Path());
    EXPECT_EQ(run.exitCode, 2) << c.error;
    // Only the beginning is compared; more text may follow the error.
    EXPECT_TRUE(run.err.starts_with(c.error)) << run.err;
  }
  EXPECT_EQ(Names(scratch.Path()), std::set<std::string>{"quillet.dat"});
}

// The program run as a writer would: the game is made and the workbench opens on it.
TEST(NewGameCommand, TheProgramOpensTheNewGameInTheWorkbench) {
  TGameFolder scratch;
  const fs::path where = scratch.Path() / "spawned";
  // Keeps the program's settings out of the user's own and puts them where the test can read them
  // at the end.
  const fs::path config = scratch.Path() / "config";
  std::vector<std::string> env = ToolEnvironment(scratch);
  env.push_back("XDG_CONFIG_HOME=" + config.string());
  const int pid = StartTool("quillet", {"--new", where.string()}, scratch.Path(), env);
  ASSERT_GT(pid, 0);
  // The database's shared-memory file shows that the program has it open.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Gives up after 20 seconds, so the file is checked once more below to tell success from a
  // timeout.
  while (!fs::exists(where / "quillet.dat-shm") && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(fs::exists(where / "quillet.dat-shm"));
  // A second new game while this copy runs is made, and says how to open it later.
  const fs::path second = scratch.Path() / "later", said = scratch.Path() / "said.txt";
  // The first copy gets its signal only further down, so it is still running here; what this one
  // prints is read back from `said`.
  EXPECT_EQ(WaitForExit(StartTool("quillet", {"--new", second.string()}, scratch.Path(), env, said),
                        5000),
            0);
  EXPECT_TRUE(CheckGame(second, {.bCorvina = true}).empty());
  const std::vector<uint8_t> text = ReadFileBytes(said);
  EXPECT_NE(std::string(text.begin(), text.end())
                .find("another copy of quillet is running; close it, then open the new game with "
                      "quillet --dev --root " +
                      second.string()),
            std::string::npos);
  ::kill(pid, SIGTERM);
  // The settings are read only once the process has ended.
  EXPECT_EQ(WaitForExit(pid, 5000), 0);
  // Only the development window remembers the folder it had open.
  QSettings remembered(QString::fromStdString((config / "Quillet" / "workbench.ini").string()),
                       QSettings::IniFormat);
  QStringList folders;
  for (const QString& group : remembered.childGroups())
    folders << remembered.value(group + QStringLiteral("/folder")).toString();
  // Exactly one folder, with a trailing slash: "later" was made but never opened in a workbench,
  // so it must not appear.
  EXPECT_EQ(folders, QStringList{QString::fromStdString(where.string() + "/")});
}
