// What the screen watch tells a reader as the screen changes, and what self-voicing says of it:
// pages once typed, choices as a set that may grow, the highlight, going on, the end; pages
// with a voice of their own left to it unless asked.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/SelfVoicing.h"

namespace {
using E = TScreenEvent;

// A page with waiting true stands for text fully typed; with false it is still being typed or
// already left. The stories tell these apart only by what came before, since the same state yields
// nothing at the start but WentOn after a shown page.
TScreenText Page(const std::string& text, bool waiting = true) {
  TScreenText s;
  s.page = text;
  s.waiting = waiting;
  return s;
}
// Choice sets are built with waiting false, so the question in page is not told as a page of its
// own. The highlight is a zero-based index into choices, and -1 means none: with a and b, 1 is b.
TScreenText Choices(const std::string& question, std::vector<std::string> choices,
                    int highlighted = -1) {
  TScreenText s = Page(question, false);
  s.choices = std::move(choices);
  s.highlighted = highlighted;
  return s;
}
TScreenText Ended() {
  TScreenText s;
  s.ended = true;
  return s;
}

// One state handed to the watch and the exact events it must return, in order; an empty list means
// the change is silent.
struct TStep {
  TScreenText now;
  std::vector<E> told;
};
} // namespace

TEST(ScreenWatch, TellsEachChangeOnceAndInTheOrderAReaderHearsIt) {
  const std::vector<std::pair<const char*, std::vector<TStep>>> stories = {
      {"a page is told once it is typed, and again only when another comes",
       {{Page("あ", false), {}},
        {Page("あ"), {E::PageShown}},
        {Page("あ"), {}},
        {Page("い"), {E::WentOn, E::PageShown}}}},
      {"going on from a page, then an empty wait",
       {{Page("あ"), {E::PageShown}}, {Page("あ", false), {E::WentOn}}, {Page(""), {}}}},
      {"choices: the set, a choice typed after, the highlight, the one taken",
       {{Choices("どうする？", {"左"}), {E::ChoicesShown}},
        {Choices("どうする？", {"左", "右"}), {E::ChoiceAdded}},
        {Choices("どうする？", {"左", "右"}, 1), {E::Highlighted}},
        {Choices("どうする？", {"左", "右"}, 0), {E::Highlighted}},
        {Choices("どうする？", {"左", "右"}, -1), {}},
        {Page("", false), {E::WentOn}}}},
      {"another set after a set is no choice added to it",
       {{Choices("Q", {"a", "b"}), {E::ChoicesShown}},
        {Choices("Q", {"c", "d", "e"}), {E::WentOn, E::ChoicesShown}}}},
      {"choices that come with the pointer on one are told as a set",
       {{Choices("Q", {"a", "b"}, 1), {E::ChoicesShown}}}},
      {"the end", {{Page("終"), {E::PageShown}}, {Ended(), {E::WentOn, E::Ended}}, {Ended(), {}}}},
  };
  // Each story gets a fresh watch, because what Update returns depends on the states it was given
  // earlier. Within a story the steps therefore can't be reordered or run alone.
  for (const auto& [what, steps] : stories) {
    TScreenWatch watch;
    for (size_t i = 0; i < steps.size(); ++i)
      EXPECT_EQ(watch.Update(steps[i].now), steps[i].told) << what << ", step " << i;
  }
}

namespace {
// Records each engine call as a prefixed string in one list, so a test can check the order of
// calls and tell speech started with Say from speech added with Queue.
struct TVoiceLog : TSpeechEngine {
  std::vector<std::string> said;
  void Say(const std::string& text) override { said.push_back("say:" + text); }
  void Queue(const std::string& text) override { said.push_back("queue:" + text); }
  void Stop() override { said.push_back("stop"); }
};

// Every state in turn through a watch and a voice; what the voice was asked to do.
std::vector<std::string> Voiced(TSelfVoicing& voicing, TVoiceLog& log,
                                const std::vector<TScreenText>& states) {
  TScreenWatch watch;
  for (const TScreenText& s : states)
    voicing.Tell(watch.Update(s), s);
  return log.said;
}
} // namespace

TEST(SelfVoicingRules, WhatIsSaidOfPagesChoicesAndVoicedPages) {
  TScreenText voiced = Page("【ソウ】\n「行こう」");
  voiced.voiced = true;
  struct TCase {
    const char* what;
    bool on, readVoiced;
    std::vector<TScreenText> states;
    std::vector<std::string> said;
  };
  // In the second case the change from あ to い yields WentOn and then PageShown, heard as stop
  // followed by say. In the last, an added choice is queued behind the question, while a highlight
  // is said at once.
  const std::vector<TCase> cases = {
      {"off says nothing", false, false, {Page("あ"), Choices("Q", {"a"})}, {}},
      {"a page, then the next",
       true,
       false,
       {Page("あ"), Page("い")},
       {"say:あ", "stop", "say:い"}},
      {"a voiced page is left to its voice", true, false, {voiced}, {}},
      {"… unless the player asks", true, true, {voiced}, {"say:【ソウ】\n「行こう」"}},
      {"choices: the question and the set, one added, the highlight",
       true,
       false,
       {Choices("Q", {"a"}), Choices("Q", {"a", "b"}), Choices("Q", {"a", "b"}, 1)},
       {"say:Q\na", "queue:b", "say:b"}},
  };
  for (const TCase& c : cases) {
    // The log is declared before the voicing that calls it, so it outlives it, and a new one per
    // case keeps earlier speech out of the comparison.
    TVoiceLog log;
    TSelfVoicing voicing(log);
    voicing.SetOn(c.on);
    voicing.SetReadVoicedPages(c.readVoiced);
    EXPECT_EQ(Voiced(voicing, log, c.states), c.said) << c.what;
  }
}

TEST(SelfVoicingRules, TurningItOffStopsTheVoiceAndOwnWordsNeedItOn) {
  TVoiceLog log;
  TSelfVoicing voicing(log);
  // Spoken while still off, so it must leave no entry; only the second call, after SetOn(true),
  // reaches the log.
  voicing.SayNow("おしまい");
  voicing.SetOn(false);
  EXPECT_TRUE(log.said.empty()); // off from the start: nothing to stop
  voicing.SetOn(true);
  voicing.SayNow("おしまい");
  voicing.SetOn(false);
  EXPECT_EQ(log.said, (std::vector<std::string>{"say:おしまい", "stop"}));
}
