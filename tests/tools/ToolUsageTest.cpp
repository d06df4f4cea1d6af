// Every command-line tool answers --help on standard output and names what is wrong with a bad
// command line on standard error, with the exit status a script can tell apart.

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "GameFolder.h"
#include "RunTool.h"

namespace fs = std::filesystem;

namespace {
// Each name is used both to start the program and as the text its usage line and messages must
// begin with.
const char* const kTools[] = {"quillet-render",   "quillet-qda",      "quillet-import",
                              "quillet-check",    "quillet-makedemo", "quillet-publish",
                              "quillet-commands", "quillet-explore"};

// The options the synopsis lines ("usage: …" up to the first empty line) name: words of
// lower-case letters and dashes that begin with one or two dashes after a blank or a "[".
std::set<std::string> SynopsisOptions(const std::string& help) {
  // Without an empty line find gives npos, and the whole help is taken as the synopsis.
  const std::string synopsis = help.substr(0, help.find("\n\n"));
  auto letter = [](char c) { return c >= 'a' && c <= 'z'; };
  std::set<std::string> names;
  for (size_t i = 0; i < synopsis.size(); ++i) {
    // A dash inside a word is passed over: in "[--auto-click N]" the name starts at the first dash
    // after "[", and the one before "click" belongs to it.
    if (synopsis[i] != '-' || (i > 0 && synopsis[i - 1] != ' ' && synopsis[i - 1] != '['))
      continue;
    // The name's letters start behind one or two dashes. For "--dev]" the scan then stops at "]"
    // and yields "--dev"; a lone dash, or one before a digit or capital, names no option.
    size_t end = i + (i + 1 < synopsis.size() && synopsis[i + 1] == '-' ? 2 : 1);
    if (end >= synopsis.size() || !letter(synopsis[end]))
      continue;
    while (end < synopsis.size() && (letter(synopsis[end]) || synopsis[end] == '-'))
      ++end;
    names.insert(synopsis.substr(i, end - i));
    // The loop's own ++i steps over the character that ended the name. That character is never a
    // dash, since the scan would have taken it in, so no option start is lost.
    i = end;
  }
  return names;
}

// The explanation on the option's own line of the help's option list; empty when it has none.
std::string OptionLine(const std::string& help, const std::string& option) {
  // Adding 1 drops the line break before "Options:". Kept, it would give an empty first line, and
  // the loop below ends at an empty line.
  std::istringstream lines(help.substr(help.find("\nOptions:\n") + 1));
  // The blank after the option keeps a short name from matching a longer one that begins with it;
  // --help is also found behind its short form "-h, ".
  for (std::string line; std::getline(lines, line) && !line.empty();)
    if (line.starts_with("  " + option + " ") || line.starts_with("  -h, " + option))
      return line;
  return {};
}
} // namespace

TEST(ToolUsage, HelpGoesToStandardOutputAndExplainsEveryOption) {
  TGameFolder here;
  for (const char* tool : kTools)
    for (const char* ask : {"--help", "-h"}) {
      const TToolRun r = RunTool(tool, {ask}, here.Path());
      EXPECT_EQ(r.exitCode, 0) << tool << " " << ask;
      EXPECT_EQ(r.err, "") << tool;
      // rfind with position 0 looks at the very start only, so 0 means the text begins with the
      // usage line and anything else gives npos.
      EXPECT_EQ(r.out.rfind(std::string("usage: ") + tool, 0), 0u) << r.out;
      ASSERT_NE(r.out.find("\nOptions:\n"), std::string::npos) << r.out;
      std::set<std::string> options = SynopsisOptions(r.out);
      // --help must be explained even if the synopsis does not name it; the set drops it when it
      // is there already.
      options.insert("--help");
      // The line must be longer than the name plus 14 characters: for --root that is more than 20,
      // which leaves room for the indent and some words of explanation. An option without a line
      // gives an empty string and fails too.
      for (const std::string& o : options)
        EXPECT_GT(OptionLine(r.out, o).size(), 4 + o.size() + 10) << tool << ": " << o;
    }
  // Asking for help wins over a bad value beside it.
  const TToolRun both = RunTool("quillet-render", {"--frames", "abc", "--help"}, here.Path());
  // On its own, "--frames abc" ends with status 2, as the table of bad command lines below has it.
  EXPECT_EQ(both.exitCode, 0);
  EXPECT_EQ(both.err, "");
}

// The tools, and the window program's own command line, speak the locale's language: English
// under an English locale, Japanese under a Japanese or unset one.
TEST(ToolUsage, HelpAndRefusalsFollowTheLocale) {
  TGameFolder here;
  std::vector<std::string> tools(std::begin(kTools), std::end(kTools));
  // The window program is tried only in builds that set this macro, and it is kept out of kTools
  // because the test above expects an option list it is not held to.
  if (QUILLET_UI_BUILT)
    tools.push_back("quillet");
  for (const std::string& tool : tools)
    for (const char* locale : {"LC_ALL=en_US.UTF-8", "LANG=ja_JP.UTF-8", "LANG=C.UTF-8"}) {
      const bool english = std::string(locale).find("en_US") != std::string::npos;
      // The empty entries keep the caller's own locale from deciding, as an empty variable counts
      // as unset. The case's assignment stands last, behind the empty one of the same name.
      const std::vector<std::string> env = {"LC_ALL=", "LC_MESSAGES=", "LANG=", locale};
      const TToolRun help = RunTool(tool, {"--help"}, here.Path(), env);
      EXPECT_EQ(help.exitCode, 0) << tool;
      EXPECT_EQ(help.out.rfind((english ? "usage: " : "使い方: ") + tool, 0), 0u) << locale << "\n"
                                                                                  << help.out;
      if (tool != "quillet") {
        EXPECT_NE(help.out.find(english ? "\nOptions:\n" : "\nオプション:\n"), std::string::npos)
            << locale << "\n"
            << help.out;
      }
      const TToolRun bad = RunTool(tool, {"--bogus"}, here.Path(), env);
      EXPECT_EQ(bad.exitCode, 2) << tool;
      // The window program puts the argument after the message and the tools put it before, so
      // each needs its own wording in both languages.
      const std::string said =
          tool == "quillet"
              ? (english ? "unknown argument: --bogus" : "知らない引数です: --bogus")
              : (english ? "--bogus: unknown option" : "--bogus: 知らないオプションです");
      EXPECT_EQ(bad.err.rfind(tool + ": " + said, 0), 0u) << locale << "\n" << bad.err;
    }
}

TEST(ToolUsage, ABadCommandLineIsNamedOnStandardErrorWithTheUsage) {
  TGameFolder here;
  const std::string root = here.Path().string();
  // A full path to the demo sources leaves the third argument as the only thing wrong in the
  // quillet-makedemo case.
  const std::string demoSources = std::string(QUILLET_SOURCE_DIR) + "/demo";
  // said is the start of the message behind "tool: ", in English, so these runs must speak English
  // although no locale is passed. The range cases sit just past the ends: -1 lies below 0, and
  // 4294967296 is one more than --time takes.
  const struct {
    const char* tool;
    std::vector<std::string> args;
    std::string said;
  } cases[] = {
      {"quillet-render", {"--frames", "abc"}, "--frames: not a number"},
      {"quillet-render", {"--frames", "-1"}, "--frames: out of range (0 to 2147483647)"},
      {"quillet-render", {"--time", "4294967296"}, "--time: out of range (0 to 4294967295)"},
      {"quillet-render", {"--time=12ms"}, "--time: not a number"},
      {"quillet-render", {"--root", root, "--frames"}, "--frames: missing value (N)"},
      {"quillet-render", {"--root", ""}, "--root: empty value (DIR)"},
      {"quillet-render", {"--root", root, "--root", root}, "--root: given twice"},
      {"quillet-render", {"--click", "1,2"}, "--click: not X,Y@F"},
      {"quillet-render", {"--click", "1,2@3x"}, "--click: not X,Y@F"},
      {"quillet-render", {"--move", "1,2@-1"}, "--move: the frame number is negative"},
      {"quillet-render", {"--dev=yes"}, "--dev: takes no value"},
      {"quillet-render", {"--bogus"}, "--bogus: unknown option"},
      {"quillet-render", {root}, "'" + root + "': unexpected argument"},
      {"quillet-check", {}, "--root DIR is missing (the game folder to check)"},
      {"quillet-check", {"--root"}, "--root: missing value (DIR)"},
      {"quillet-check", {"--root", root, "--fast"}, "--fast: unknown option"},
      {"quillet-qda", {}, "no command given"},
      {"quillet-qda", {"unpack", "a.qda"}, "'unpack': unknown command"},
      {"quillet-qda", {"list", "a.qda", "b.qda"}, "list: expects ARCHIVE"},
      {"quillet-qda", {"list", "a.qda", "-o", "b"}, "-o: only extract takes it"},
      {"quillet-qda", {"extract", "a.qda", "x", "--compress"}, "--compress: only pack takes it"},
      {"quillet-qda", {"extract", "a.qda", "x", "-o"}, "-o: missing value (FILE)"},
      {"quillet-import", {"old.dat"}, "two files are needed"},
      {"quillet-import", {"--force", "old.dat", "new.dat"}, "--force: unknown option"},
      {"quillet-makedemo", {demoSources, "made", "extra"}, "two folders are needed"},
      {"quillet-publish", {}, "--root DIR is missing (the writer's game folder to publish)"},
      {"quillet-publish", {"--root", root}, "--out DIST is missing"},
      {"quillet-publish",
       {"--root", root, "--out", "made", "--web", "made"},
       "give one of --out and --web"},
      {"quillet-publish", {"--out", "made", "--root"}, "--root: missing value (DIR)"},
      {"quillet-publish", {"--root", root, "--root", root, "--out", "made"}, "--root: given twice"},
      {"quillet-publish", {"--root", root, "--out", "made", "--fast"}, "--fast: unknown option"},
      {"quillet-commands", {"all"}, "'all': unexpected argument"},
  };
  for (const auto& c : cases) {
    const TToolRun r = RunTool(c.tool, c.args, here.Path());
    const std::string tool = c.tool;
    EXPECT_EQ(r.exitCode, 2) << tool << ": " << c.said;
    EXPECT_EQ(r.err.rfind(tool + ": " + c.said, 0), 0u) << r.err;
    // The line break before "usage: " makes the usage follow the message on a line of its own, so
    // the reason is read first.
    EXPECT_NE(r.err.find("\nusage: " + tool), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "") << tool << ": " << c.said;
    // "made" is the output folder several cases name. It must not appear, so a command line has to
    // be refused before anything is written; as the cases share one folder, a leftover would fail
    // the later ones too.
    EXPECT_FALSE(fs::exists(here.Path() / "made")) << tool << ": " << c.said;
  }
}
