#pragma once
// TWaveSource: where a wave comes from, as a wave row names it — a loose file of the game folder
// or an entry of a QDA archive — so that it can be loaded again later.

#include <string>

struct TWaveSource {
  std::string File;    // loose: the file's name in the game folder; archived: the entry's name
  std::string Archive; // the archive's file name; unused for a loose file
  bool Loose = false;

  friend bool operator==(const TWaveSource&, const TWaveSource&) = default;
};
