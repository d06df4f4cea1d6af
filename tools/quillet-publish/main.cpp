// quillet-publish: makes a folder a player can run out of a writer's game folder — the loose
// pictures and waves packed into archives, the database without read marks or saves.

#include <iostream>
#include <optional>
#include <string>

#include "authoring/Publish.h"
#include "base/CommandArgs.h"

namespace {

struct TArgs {
  std::string root, out;
};

TCommandArgs Options(TArgs& args) {
  TCommandArgs cli(
      "quillet-publish", "usage: quillet-publish --root DIR --out DIST\n",
      "Makes DIST a game folder for players out of the writer's folder DIR: every picture and\n"
      "wave the script rows name is packed into the QDA archive of the row's label (graphics.qda\n"
      "or sounds.qda for rows without one), quillet.dat is copied without read marks or saves,\n"
      "and game.ini and CD/ are copied.\n");
  cli.Value(
      "--root", "DIR", "the writer's game folder to publish",
      [&args](const std::string& v) { args.root = v; }, TCommandArgs::TTimes::ExactlyOnce);
  cli.Value(
      "--out", "DIST", "the published folder to make: it must not exist or be empty",
      [&args](const std::string& v) { args.out = v; }, TCommandArgs::TTimes::ExactlyOnce);
  cli.Note("Exit status: 0 published, 1 not published (the reasons are printed), 2 bad usage.");
  return cli;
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
  TArgs args;
  if (const std::optional<int> status = Options(args).Parse(argc, argv))
    return *status;
  const TPublishResult result = PublishGame(args.root, args.out, [](const TPublishProgress& p) {
    if (const std::string line = Describe(p); !line.empty())
      std::cout << line << std::endl;
    return true;
  });
  if (result.Published()) {
    std::cout << "Published " << args.root << " as " << args.out << "\n";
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
