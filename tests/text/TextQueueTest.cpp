#include <gtest/gtest.h>

#include <algorithm>

#include "text/TextQueue.h"

// The queue drops its typed part now and then; what is still queued must never change by it.
TEST(TextQueue, TakingFromTheFrontKeepsTheRestAcrossCompactions) {
  std::u16string all;
  for (int i = 0; i < 20000; ++i)
    all += static_cast<char16_t>(u'あ' + i % 80);
  TTextQueue queue;
  queue = all.substr(0, 10000);
  size_t taken = 0, added = 10000;
  while (!queue.empty()) {
    const size_t step = taken % 7 == 0 ? 2 : 1; // a surrogate pair or a line break is two
    queue.pop_front(step);
    taken = std::min(taken + step, added);
    if (added == 10000 && taken >= 6000) { // more text arrives while typing
      queue += std::u16string_view(all).substr(added);
      added = all.size();
    }
    ASSERT_EQ(queue.size(), added - taken);
    if (taken % 997 == 0 || queue.size() < 3) {
      ASSERT_TRUE(queue == std::u16string_view(all).substr(taken, added - taken)) << taken;
    }
  }
  EXPECT_EQ(taken, all.size());
  queue.pop_front(5); // nothing left to take
  EXPECT_TRUE(queue.empty());
}
