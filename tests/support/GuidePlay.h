#pragma once
// Playing the guide's game headless with quillet-render, taking its choices, and the pictures the
// guide shows: each one the last frame of a run of the game as one of the guide's steps leaves
// it.

#include <filesystem>
#include <string>
#include <vector>

#include "GuideGame.h"
#include "RunTool.h"

/// The game-screen point of the starter scene's choice `n` (0: 丘をのぼる, 1: 湖へおりる).
std::string StarterChoicePoint(int n);

/// Plays the game folder `root` with quillet-render --auto-click (and --dev when `dev`), taking
/// the choices at the points given, in turn: each is clicked once the story holds at it, and the
/// pointer then rests away from the text. `args` go to the last run (--trace, --out DIR …).
/// Throws std::runtime_error when a run before the last does not hold at a choice.
TToolRun PlayGuide(const std::filesystem::path& root, const std::vector<std::string>& choices,
                   bool dev, std::vector<std::string> args = {});

/// One picture of the guide: docs/writing/<name>.png.
struct TGuideShot {
  const char* name;
  TGuideStep step;                  // the game as this step leaves it
  std::vector<std::string> choices; // the choices taken before the frame
};

/// The pictures the guide shows, in its order.
const std::vector<TGuideShot>& GuideShots();

/// Makes the shot's game in `work` (an existing empty folder) and plays it: the BMP file of the
/// run's last frame.
std::filesystem::path RenderGuideShot(const TGuideShot& shot, const std::filesystem::path& work);
