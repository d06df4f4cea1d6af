// The web libc knows Shift_JIS but not the name CP932; until the core carries its own table, the
// web build opens the nearest conversion it has under that name (forced in for Encoding.cpp).

#include "IconvNames.h"

#include <cstring>

extern "C" iconv_t QuilletWebIconvOpen(const char* to, const char* from) {
  auto named = [](const char* name) {
    return std::strcmp(name, "CP932") == 0 ? "SHIFT_JIS" : name;
  };
  return iconv_open(named(to), named(from));
}
