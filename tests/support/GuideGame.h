#pragma once
// The game of the writer's guide (docs/writing.md), made the way the guide tells the writer to:
// a new game, then the workbench's own row writers for every row its steps write, and the few
// rows the writer types into the grid. Any message a tool shows fails the build, as the writer
// would be stopped by it. The numbers and texts here are the guide's; change both together.

#include <cstdint>
#include <filesystem>
#include <string>

/// The guide's steps that change the game, in order.
enum class TGuideStep { NewGame, Background, TextWindow, Text, Choice, Branches };

namespace guide {
// The scene's label row, the branches' label rows and the row both branches end at.
inline constexpr int32_t kScene = 10000, kForest = 11000, kRiver = 12000, kEnd = 13000;
// The row of the jump that carries the forest branch past the river branch.
inline constexpr int32_t kForestJump = 11040;
// The row that holds the story while the choices are shown.
inline constexpr int32_t kHold = 10070;
// The text window the placement editor places: its place, and the frame the textWin button
// opens for 20 characters by 5 lines at 20 points (an "あ" of 28 × 30 pixels in the editor).
inline constexpr int32_t kWindowTop = 320, kWindowLeft = 40;
inline constexpr int32_t kWindowWidth = 560, kWindowHeight = 150;
inline constexpr int32_t kFontSize = 20;
// The game draws a line of 20-point text 27 pixels high: the choices are lines 3 and 4.
inline constexpr int32_t kLineHeight = 27;
inline constexpr int32_t kFirstChoiceLine = 2;
// What the writer types: label names into the grid, text and choices into the memo.
inline constexpr const char *kSceneLabel = "森の入口", *kForestLabel = "森の道",
                            *kRiverLabel = "水辺の道";
inline constexpr const char *kSky = "日が傾いて、空が夕焼けに染まりはじめた。",
                            *kTwoWays = "帰り道は二つある。";
inline constexpr const char *kForestChoice = "森の道を行く", *kRiverChoice = "水辺の道を行く";
inline constexpr const char *kForestText = "森の中は静かで、鳥の声だけが聞こえた。",
                            *kRiverText = "水面に、夕日がきらきらと光っていた。";
inline constexpr const char* kTyped[] = {kSceneLabel,  kForestLabel, kRiverLabel,
                                         kSky,         kTwoWays,     kForestChoice,
                                         kRiverChoice, kForestText,  kRiverText};
} // namespace guide

/// Makes the guide's game in `folder` (which must not exist yet), up to and including `last`.
/// Throws std::runtime_error when a step cannot be done as the guide says.
void MakeGuideGame(const std::filesystem::path& folder, TGuideStep last = TGuideStep::Branches);

/// The game-screen point a click on the guide's choice `n` (0 or 1) lands on.
std::string GuideChoicePoint(int n);
