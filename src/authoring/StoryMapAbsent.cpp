// A build without Graphviz (QUILLET_GRAPHVIZ=OFF): the explorer's report goes without its map.
#include <stdexcept>

#include "authoring/StoryMap.h"
#include "base/Saying.h"

void WriteStoryMap(const TExploreRun&, const TExploreReport&, const std::string& file) {
  throw std::runtime_error(
      Say("Quillet", "%1: この版はストーリーマップを描けません (Graphviz なしで作られています)")
          .arg(file));
}
