#pragma once
// A text as a JSON string and back: what the game pack's header and the web page's messages
// carry. Control characters are escaped as \u00XX; the text is UTF-8 and passes as it is.

#include <cstddef>
#include <optional>
#include <string>

/// The text quoted as a JSON string.
std::string JsonString(const std::string& text);
/// The JSON string starting at `at` (just past its opening quote) with its escapes undone, `at`
/// moved past its closing quote; nothing when it does not end.
std::optional<std::string> JsonStringAt(const std::string& json, size_t& at);
