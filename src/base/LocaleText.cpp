/*
 * Chooses the output language from the environment and looks messages up in the shipped catalog,
 * which is not parsed until a message first has to appear in English.
 */
#include "base/LocaleText.h"

#include <cstdlib>

#include "base/MessageCatalog.h"

namespace {
const TMessageCatalog& English() {
  // Read once, on the first message; never changed afterwards.
  static const TMessageCatalog catalog = TMessageCatalog::FromTs(ShippedEnglishSource(), "Quillet");
  return catalog;
}
} // namespace

bool EnglishLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  std::string_view name;
  for (const char* v : {lcAll, lcMessages, lang})
    if (v && *v) {
      name = v;
      break;
    }
  // ja_JP.UTF-8 is cut to ja. A name without any of these marks stays whole, because substr takes
  // npos as "to the end".
  const std::string_view language = name.substr(0, name.find_first_of("_.@"));
  return !(language.empty() || language == "ja" || language == "C" || language == "POSIX");
}

bool EnglishLocale() {
  return EnglishLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

std::string InLocale(const std::string& text) { return EnglishLocale() ? InEnglish(text) : text; }

std::string InEnglish(const std::string& text) { return English().Translated(text).value_or(text); }
