#include "shell/SelfVoicing.h"

void TSelfVoicing::SetOn(bool on) {
  if (on_ && !on)
    engine_.Stop();
  on_ = on;
}

std::string TSelfVoicing::PageToRead(const TScreenText& now) const {
  return now.voiced && !readVoiced_ ? std::string() : now.page;
}

void TSelfVoicing::Tell(const std::vector<TScreenEvent>& events, const TScreenText& now) {
  if (!on_)
    return;
  for (TScreenEvent e : events) {
    switch (e) {
    case TScreenEvent::WentOn:
      engine_.Stop();
      break;
    case TScreenEvent::PageShown:
      if (const std::string page = PageToRead(now); !page.empty())
        engine_.Say(page);
      break;
    case TScreenEvent::ChoicesShown: {
      // The question first, then every choice, so the player knows what the keys pick from.
      std::string text = PageToRead(now);
      for (const std::string& choice : now.choices)
        text += (text.empty() ? "" : "\n") + choice;
      engine_.Say(text);
      said_ = now.choices.size();
      break;
    }
    case TScreenEvent::ChoiceAdded: {
      // The choices already said are in the set; only the ones typed since are new.
      for (size_t i = said_; i < now.choices.size(); ++i)
        engine_.Queue(now.choices[i]);
      said_ = now.choices.size();
      break;
    }
    case TScreenEvent::Highlighted:
      engine_.Say(now.choices[static_cast<size_t>(now.highlighted)]);
      break;
    case TScreenEvent::Ended:
      break; // the skin says how the story ends, in its own words
    }
  }
}

void TSelfVoicing::SayNow(const std::string& text) {
  if (on_)
    engine_.Say(text);
}
