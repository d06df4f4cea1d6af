// quillet-publish: makes a folder a player can run out of a writer's game folder — the loose
// pictures and waves packed into archives, the database without read marks or saves.

#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "authoring/Publish.h"

namespace {

constexpr const char* kUsage =
    "usage: quillet-publish --root DIR --out DIST\n"
    "\n"
    "Makes DIST a game folder for players out of the writer's folder DIR: every picture and\n"
    "wave the script rows name is packed into the QDA archive of the row's label (graphics.qda\n"
    "or sounds.qda for rows without one), quillet.dat is copied without read marks or saves,\n"
    "and game.ini and CD/ are copied. DIST must not exist or be empty. Exit status 0 when\n"
    "published, 1 when not (the reasons are printed), 2 on bad usage.\n";

struct TArgs {
  std::string root, out;
  bool help = false;
};

// The arguments, or nothing after saying what is wrong with them.
std::optional<TArgs> ParseArgs(int argc, char** argv) {
  TArgs args;
  auto bad = [](const std::string& why) {
    std::cerr << "quillet-publish: " << why << "\n" << kUsage;
    return std::nullopt;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      args.help = true;
      return args;
    }
    std::string* value = arg == "--root" ? &args.root : arg == "--out" ? &args.out : nullptr;
    if (!value)
      return bad("unknown option '" + arg + "'");
    if (!value->empty())
      return bad(arg + " is given twice");
    if (i + 1 >= argc || std::strlen(argv[i + 1]) == 0)
      return bad(arg + " needs a folder");
    *value = argv[++i];
  }
  if (args.root.empty())
    return bad("--root is missing: which game folder to publish");
  if (args.out.empty())
    return bad("--out is missing: where to make the published folder");
  return args;
}

std::string Describe(const TPublishProgress& p) {
  switch (p.step) {
  case TPublishStep::CopyDatabase:
    return "Copying " + p.name + " without read marks and saves";
  case TPublishStep::CheckRows:
    return "Checking the rows against the folder's files";
  case TPublishStep::ReadFile:
    return {};
  case TPublishStep::PackArchive:
    return "Packing " + p.name + " (" + std::to_string(p.files) +
           (p.files == 1 ? " file)" : " files)");
  case TPublishStep::CopyFiles:
    return p.name.empty() ? "No game.ini or CD/ to copy" : "Copying " + p.name;
  case TPublishStep::CheckPublished:
    return "Checking the published folder as a player's program reads it";
  }
  return {};
}

} // namespace

int main(int argc, char** argv) {
  const std::optional<TArgs> args = ParseArgs(argc, argv);
  if (!args)
    return 2;
  if (args->help) {
    std::cout << kUsage;
    return 0;
  }
  const TPublishResult result = PublishGame(args->root, args->out, [](const TPublishProgress& p) {
    if (const std::string line = Describe(p); !line.empty())
      std::cout << line << std::endl;
    return true;
  });
  if (result.Published()) {
    std::cout << "Published " << args->root << " as " << args->out << "\n";
    return 0;
  }
  for (const TGameFinding& f : result.findings)
    std::cout << FormatFinding(f) << '\n';
  std::cerr << "quillet-publish: not published: "
            << (result.error.empty() ? std::to_string(result.findings.size()) +
                                           (result.findings.size() == 1 ? " fault" : " faults") +
                                           " found (listed above)"
                                     : result.error)
            << '\n';
  return 1;
}
