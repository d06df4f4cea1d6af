/*
 * Puts the state of the game form into words and works out what changed from one state to the
 * next. ReadScreen takes the page from the backlog's open page and the choices from the scene.
 * TScreenWatch::Update compares that result with the one it was given before and keeps it for the
 * next call, so states must reach it in the order they occur. ClickMarkPlace stands apart and only
 * computes a position.
 */
#include "shell/ScreenReading.h"

#include <algorithm>
#include <utility>

#include "app/MainForm.h"
#include "base/Encoding.h"
#include "scene/Choices.h"
#include "shell/Backlog.h"

namespace {
// Rows write line breaks as CR LF; a reader wants plain lines without trailing breaks.
std::string Plain(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != '\r')
      out += c;
  while (!out.empty() && out.back() == '\n')
    out.pop_back();
  return out;
}

// One line a row, as the backlog lists them; the empty rows that end a page say nothing.
std::string PageText(const TBacklogPage& page) {
  std::string text;
  for (const TBacklogLine& line : page.lines)
    if (const std::string plain = Plain(line.text); !line.choice && !plain.empty())
      text += (text.empty() ? "" : "\n") + plain;
  return text;
}

bool Voiced(const TBacklogPage& page) {
  for (const TBacklogLine& line : page.lines)
    if (line.voice && !line.choice)
      return true;
  return false;
}
} // namespace

TScreenText ReadScreen(TMainForm& form, const TBacklog& backlog, bool ended) {
  TScreenText s;
  s.page = PageText(backlog.OpenPage());
  s.voiced = Voiced(backlog.OpenPage());
  const TSelectID* hit = ChoiceAt(form.Scene, form.MouseNowPoint.x - form.Window_Left,
                                  form.MouseNowPoint.y - form.Window_Top);
  // The hit is matched by address, so its index is the number of choices already pushed; with no
  // hit, highlighted stays −1.
  for (const auto& choice : form.Scene.SelectIDList) {
    if (choice.get() == hit)
      s.highlighted = static_cast<int>(s.choices.size());
    s.choices.push_back(Plain(Utf16ToUtf8(choice->text_buffer)));
  }
  // A key wait with choices on offer does not count as waiting, so Update reports no PageShown for
  // it.
  s.waiting = form.key_wait && s.choices.empty() && !form.Typing();
  s.ended = ended;
  return s;
}

std::optional<TMarkPlace> ClickMarkPlace(const TMainForm& form, const TBacklog& backlog) {
  const auto& lines = backlog.OpenPage().lines;
  auto last = std::find_if(lines.rbegin(), lines.rend(),
                           [](const TBacklogLine& l) { return !l.choice && !l.text.empty(); });
  if (last == lines.rend())
    return std::nullopt;
  for (const auto& t : form.Scene.TextList) {
    TLayerFrame* layer = nullptr;
    if (t->ID != last->window || !form.Scene.GetLayerFrame(t->win_id, layer))
      continue;
    // Points become pixels at 96 dpi in whole numbers: 16, also the fallback for a size of 0 or
    // less, gives 16 * 96 / 72 = 21. The clamp keeps the result between 10 and 64.
    const int32_t size = std::clamp(t->FontSize > 0 ? t->FontSize : 16, 8, 48) * 96 / 72;
    return TMarkPlace{(layer->left + layer->width) / 1024 - size,
                      (layer->top + layer->height) / 1024 - size, size};
  }
  return std::nullopt;
}

namespace {
// The choices of one set are typed one after the other: a set that grew is the same set.
bool Grew(const TScreenText& before, const TScreenText& now) {
  return !before.choices.empty() && now.page == before.page &&
         now.choices.size() > before.choices.size() &&
         std::equal(before.choices.begin(), before.choices.end(), now.choices.begin());
}
} // namespace

std::vector<TScreenEvent> TScreenWatch::Update(const TScreenText& now) {
  std::vector<TScreenEvent> events;
  const TScreenText before = std::exchange(now_, now);
  const bool grew = Grew(before, now);
  const bool newChoices = !now.choices.empty() && now.choices != before.choices && !grew;
  const bool newPage =
      now.waiting && !now.page.empty() && (!before.waiting || before.page != now.page);
  // WentOn must come first: TSelfVoicing stops the engine on it, which would cut off a page or
  // choices told earlier in the same update. A set that vanishes gives WentOn alone, a replaced
  // one ChoicesShown as well.
  if ((before.waiting && !before.page.empty() && (!now.waiting || newPage)) ||
      (!before.choices.empty() && now.choices != before.choices && !grew))
    events.push_back(TScreenEvent::WentOn);
  if (newPage)
    events.push_back(TScreenEvent::PageShown);
  if (newChoices)
    events.push_back(TScreenEvent::ChoicesShown);
  else if (grew)
    events.push_back(TScreenEvent::ChoiceAdded);
  // A new set is read out whole, so its first highlight is not told separately. Leaving all
  // choices (−1) is silent, but coming back to the same one is told again.
  if (!newChoices && !now.choices.empty() && now.highlighted >= 0 &&
      now.highlighted != before.highlighted)
    events.push_back(TScreenEvent::Highlighted);
  if (now.ended && !before.ended)
    events.push_back(TScreenEvent::Ended);
  return events;
}
