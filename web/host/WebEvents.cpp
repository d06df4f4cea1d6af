/*
 * Pulls one event at a time from the page's queue through fixed buffers and unpacks it into a
 * TWebEvent.
 */
#include "WebEvents.h"

#include <array>

#include "WebPage.h"

std::optional<TWebEvent> NextWebEvent() {
  std::array<int32_t, 4> ints{};
  std::array<char, 4096> text{};
  if (!qw_next_event(ints.data(), text.data(), static_cast<int>(text.size())))
    return std::nullopt;
  TWebEvent e;
  e.kind = static_cast<TWebEventKind>(ints[0]);
  e.a = ints[1];
  e.b = ints[2];
  e.c = ints[3];
  e.text = text.data();
  return e;
}
