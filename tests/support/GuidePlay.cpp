/*
 * Plays a game folder with quillet-render and turns steps of the guide into pictures. The tool
 * takes clicks tied to frame numbers, so PlayGuide first has to learn at which frame the story
 * holds. It replays the game from the start for each choice, with the clicks found so far, and
 * counts the frames written. The last run carries the full list of clicks, and RenderGuideShot
 * keeps that run's final frame.
 */
#include "GuidePlay.h"

#include <algorithm>
#include <stdexcept>

#include "authoring/StarterScene.h"
#include "interpreter/CommandCodes.h"

namespace fs = std::filesystem;

namespace {
// Where the pointer rests after a choice: above the text, so no choice is highlighted.
constexpr const char* kRestingPoint = "600,40";

// The frames a run wrote, in order.
std::vector<fs::path> Frames(const fs::path& folder) {
  std::vector<fs::path> frames;
  for (const auto& entry : fs::directory_iterator(folder))
    frames.push_back(entry.path());
  // Directory iteration has no set order. Sorting by path gives the run's order only while frame
  // names sort as they were written.
  std::sort(frames.begin(), frames.end());
  return frames;
}

TToolRun Render(const fs::path& root, bool dev, const std::vector<std::string>& clicks,
                const std::vector<std::string>& more) {
  std::vector<std::string> args{"--root", root.string(), "--auto-click"};
  if (dev)
    args.push_back("--dev");
  args.insert(args.end(), clicks.begin(), clicks.end());
  args.insert(args.end(), more.begin(), more.end());
  return RunTool("quillet-render", args, root);
}
} // namespace

std::string StarterChoicePoint(int n) {
  // The window's lines are 21 pixels high at its 16 points; the choices follow the question.
  const auto rows = StarterScene();
  const auto window = std::find_if(rows.begin(), rows.end(), [](const TScriptRow& r) {
    return r.command == Code::cmdCreateTextWindow;
  });
  // The point is the middle of a line: choice 0 lies 21 * 1 + 10 = 31 pixels below the window's
  // top, choice 1 lies 52 below.
  return std::to_string(window->c2 + 40) + "," + std::to_string(window->c1 + 21 * (n + 1) + 10);
}

TToolRun PlayGuide(const fs::path& root, const std::vector<std::string>& choices, bool dev,
                   std::vector<std::string> args) {
  std::vector<std::string> clicks;
  // The trial frames go beside the game folder, not into it, and are cleared before and after each
  // trial so that the count covers one run only.
  const fs::path frames = root.parent_path() / (root.filename().string() + "-held");
  for (const std::string& point : choices) {
    fs::remove_all(frames);
    const TToolRun held = Render(root, dev, clicks, {"--out", frames.string()});
    const size_t shown = Frames(frames).size();
    fs::remove_all(frames);
    // Status 4 is what a run held at a choice ends with; any other status, or no frame at all,
    // leaves no frame to click on.
    if (held.exitCode != 4 || shown == 0)
      throw std::runtime_error("the story did not hold at a choice (status " +
                               std::to_string(held.exitCode) + "): " + held.err);
    // Frames count from 0: after 120 frames the click goes to frame 119, the last one shown, and
    // the pointer moves away at frame 120. The next trial replays both.
    clicks.insert(clicks.end(), {"--click", point + "@" + std::to_string(shown - 1), "--move",
                                 std::string(kRestingPoint) + "@" + std::to_string(shown)});
  }
  return Render(root, dev, clicks, args);
}

const std::vector<TGuideShot>& GuideShots() {
  // Built once, on the first call. Each shot lists all choices from the start of the game, so the
  // later steps begin with the starter scene's choice.
  static const std::vector<TGuideShot> shots{
      {"starter", TGuideStep::NewGame, {}},
      {"background", TGuideStep::Background, {StarterChoicePoint(0)}},
      {"text", TGuideStep::Text, {StarterChoicePoint(0)}},
      {"choice", TGuideStep::Choice, {StarterChoicePoint(0)}},
      {"forest", TGuideStep::Branches, {StarterChoicePoint(0), GuideChoicePoint(0)}},
      {"river", TGuideStep::Branches, {StarterChoicePoint(0), GuideChoicePoint(1)}},
  };
  return shots;
}

fs::path RenderGuideShot(const TGuideShot& shot, const fs::path& work) {
  const fs::path root = work / shot.name;
  MakeGuideGame(root, shot.step);
  const fs::path out = work / (std::string(shot.name) + "-frames");
  const TToolRun run = PlayGuide(root, shot.choices, true, {"--out", out.string()});
  // A run that stopped on an error or found no end shows no step of the guide.
  if ((run.exitCode != 0 && run.exitCode != 4) || !run.err.empty())
    throw std::runtime_error(std::string(shot.name) + ": quillet-render ended with status " +
                             std::to_string(run.exitCode) + ": " + run.err);
  std::vector<fs::path> frames = Frames(out);
  if (frames.empty())
    throw std::runtime_error(std::string(shot.name) + ": no frame was shown");
  const fs::path last = work / (std::string(shot.name) + ".bmp");
  // The frame is moved out before its folder is deleted. Both lie under `work`, so a plain rename
  // is enough.
  fs::rename(frames.back(), last);
  fs::remove_all(out);
  return last;
}
