/*
 * Builds the finished text in one left-to-right pass; a hole without a value stays in the text as
 * written.
 */
#include "base/Saying.h"

std::string TSaying::str() const {
  std::string out;
  const std::string_view p(pattern_);
  out.reserve(p.size());
  for (size_t i = 0; i < p.size(); ++i) {
    const size_t hole = i + 1 < p.size() && p[i] == '%' ? size_t(p[i + 1] - '1') : size_t(-1);
    if (hole < 9 && hole < args_.size()) {
      out += args_[hole];
      ++i;
    } else {
      out += p[i];
    }
  }
  return out;
}
