// The registry behind the picture and layer lists: walks in key order, ties in arrival order,
// lookups of the first arrival, whether or not a walk merged the new entries in yet.

#include <gtest/gtest.h>

#include <vector>

#include "scene/Registry.h"

namespace {

struct TEntry {
  int32_t key;
  int arrival;
};
int32_t EntryKey(const TEntry& e) { return e.key; }
using TList = TRegistry<TEntry, EntryKey>;

std::vector<std::pair<int32_t, int>> Walk(const TList& list) {
  std::vector<std::pair<int32_t, int>> seen;
  for (const auto& e : list)
    seen.push_back({e->key, e->arrival});
  return seen;
}

TEST(RegistryOrder, WalksInKeyOrderWithTiesInArrivalOrderAndFindsTheFirstArrival) {
  // Keys inserted with walks (which merge) at different points: the result must not depend on
  // when the merges happened.
  const std::vector<int32_t> keys = {5, 3, 5, 9, 1, 3, 5, -2, 9, 3};
  for (size_t walkEvery : {size_t{1}, size_t{3}, keys.size()}) {
    TList list;
    for (size_t i = 0; i < keys.size(); ++i) {
      list.Insert(std::make_unique<TEntry>(TEntry{keys[i], static_cast<int>(i)}));
      const TEntry* first = list.Find(3);
      if (i >= 1) {
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->arrival, 1) << "walk every " << walkEvery << " after " << i;
      }
      if ((i + 1) % walkEvery == 0) {
        EXPECT_EQ(Walk(list).size(), i + 1);
      }
    }
    EXPECT_EQ(Walk(list),
              (std::vector<std::pair<int32_t, int>>{
                  {-2, 7}, {1, 4}, {3, 1}, {3, 5}, {3, 9}, {5, 0}, {5, 2}, {5, 6}, {9, 3}, {9, 8}}))
        << "walk every " << walkEvery;
    EXPECT_EQ(list.Find(5)->arrival, 0);
    EXPECT_EQ(list.Find(9)->arrival, 3);
    EXPECT_EQ(list.Find(4), nullptr);
    EXPECT_EQ(list.size(), keys.size());
  }
}

} // namespace
