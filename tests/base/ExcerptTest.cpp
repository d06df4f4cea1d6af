#include <gtest/gtest.h>

#include "base/Excerpt.h"

TEST(Excerpt, OneLineOfAtMostTheCharactersAskedForNeverHalfACharacter) {
  const struct {
    std::string text;
    size_t max;
    std::string shown;
  } cases[] = {
      {"bg.bmp", 80, "bg.bmp"},
      {std::string(80, 'a'), 80, std::string(80, 'a')},
      {std::string(81, 'a'), 80, std::string(80, 'a') + "…"},
      {"two\nlines\tand\r", 80, "two\\nlines\\tand\\r"},
      {"bell\a\x7F", 80, "bell??"},
      {"あいうえお", 3, "あいう…"}, // three characters, nine bytes
      {"", 80, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Excerpt(c.text, c.max), c.shown) << c.text;
}
