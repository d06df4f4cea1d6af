/*
 * Tests a column name against the three text columns, ignoring letter case.
 */
#include "authoring/ScriptColumns.h"

#include <strings.h>

#include <string>

bool IsTextColumn(std::string_view column) {
  const std::string c(column);
  for (const char* text : {"label", "text_exec", "text_view"})
    if (strcasecmp(c.c_str(), text) == 0)
      return true;
  return false;
}
