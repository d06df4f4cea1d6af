/*
 * Quotes a text for JSON and reads it back one byte at a time, so neither direction has to decode
 * UTF-8.
 */
#include "base/JsonText.h"

#include <cstdio>
#include <cstdlib>

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\u%04x", u);
      out += esc;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::optional<std::string> JsonStringAt(const std::string& json, size_t& at) {
  std::string out;
  while (at < json.size()) {
    const char c = json[at++];
    if (c == '"')
      return out;
    if (c != '\\') {
      out += c;
    } else if (at < json.size() && json[at] == 'u' && at + 5 <= json.size()) {
      out += static_cast<char>(std::strtol(json.substr(at + 1, 4).c_str(), nullptr, 16));
      // `at` still stands on the u, so the step is 1 + 4 digits.
      at += 5;
    } else if (at < json.size()) {
      out += json[at++];
    }
  }
  return std::nullopt;
}
