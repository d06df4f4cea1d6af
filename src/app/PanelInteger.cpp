/*
 * Parses the whole text as a 32-bit integer or throws.
 */
#include "app/PanelInteger.h"

#include "base/Saying.h"

#include <stdexcept>

int32_t PanelInteger(const std::string& text) {
  size_t used = 0;
  long long v = 0;
  try {
    v = std::stoll(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // Trailing characters fail too: for "50x", used is 2 but the size is 3.
  if (used == 0 || used != text.size() || v < INT32_MIN || v > INT32_MAX)
    throw std::runtime_error(Say("Quillet", "'%1' は有効な整数ではありません").arg(text));
  return static_cast<int32_t>(v);
}
