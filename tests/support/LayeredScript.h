#pragma once
// Rows of a development-mode script that loads and places pictures in layers, shared by the run
// group's tests and the development window's: two labels, three loads of the loose picture
// p.bmp and two placements, at seq_no 10 to 70.

#include <string>

#include "GameFolder.h"
#include "graphics/Bmp.h"
#include "graphics/WImage.h"

inline TRowSpec Label(int64_t seq, const std::string& name) {
  return {{"seq_no", seq}, {"command", 83}, {"label", name}};
}
// Loads p.bmp (a loose file of the folder) as image `image` into layer `layer`.
inline TRowSpec Load(int64_t seq, int64_t image, int64_t layer) {
  return {
      {"seq_no", seq}, {"command", 1}, {"ID1", image}, {"Image_ID", layer}, {"text_exec", "p.bmp"}};
}
inline TRowSpec Place(int64_t seq, int64_t layer) {
  return {{"seq_no", seq}, {"command", 12}, {"Image_ID", layer}, {"c3", 8}, {"c4", 8}};
}

/// Writes p.bmp and the rows 10 "はじめ", 20 load 1→12, 30 "なかほど", 40 load 2→3,
/// 50 place 3, 60 load 1→12, 70 place 12.
inline void AddLayeredOpening(TGameFolder& folder) {
  WriteBmpFile(TWImage(8, 8), (folder.Path() / "p.bmp").string());
  folder.AddScriptRow(Label(10, "はじめ"));
  folder.AddScriptRow(Load(20, 1, 12));
  folder.AddScriptRow(Label(30, "なかほど"));
  folder.AddScriptRow(Load(40, 2, 3));
  folder.AddScriptRow(Place(50, 3));
  folder.AddScriptRow(Load(60, 1, 12));
  folder.AddScriptRow(Place(70, 12));
}
