#include "interpreter/TableSwitchFault.h"

#include "base/Excerpt.h"

namespace {
std::string To(const std::string& table) { return "table switch to '" + Excerpt(table) + "'"; }
} // namespace

std::string TableSwitchNotPlain(const std::string& table) {
  return To(table) + ": not a plain name (letters, digits and _ only)";
}

std::string TableSwitchMissing(const std::string& table) { return To(table) + ": no such table"; }
