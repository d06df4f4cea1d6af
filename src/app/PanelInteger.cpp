#include "app/PanelInteger.h"

#include <stdexcept>

int32_t PanelInteger(const std::string& text) {
  size_t used = 0;
  long long v = 0;
  try {
    v = std::stoll(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used == 0 || used != text.size() || v < INT32_MIN || v > INT32_MAX)
    throw std::runtime_error("'" + text + "' は有効な整数ではありません");
  return static_cast<int32_t>(v);
}
