/*
 * Parses a command line against options registered beforehand. Flag, Value and Number all add to
 * one list, Number by wrapping Value with a check; Parse walks the words and TakeOption runs the
 * matching action. Usage errors travel as ECommandUsage up to Parse, which prints them through
 * Refuse and returns 2; help returns 0, and an empty result tells the caller to go on. Actions run
 * as their options are met, so those before a mistake have already taken effect.
 */
#include "base/CommandArgs.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <sstream>

#include "base/LocaleText.h"
#include "base/Saying.h"

namespace {
constexpr const char* kHelpName = "-h, --help";

bool IsHelp(std::string_view word) { return word == "--help" || word == "-h"; }

// A word that names an option rather than a file: "-" alone is a name, as for many tools.
bool IsOptionWord(std::string_view word) { return word.size() > 1 && word[0] == '-'; }
} // namespace

TCommandArgs::TCommandArgs(std::string tool, std::string usage, std::string about)
    : tool_(std::move(tool)), usage_(std::move(usage)), about_(std::move(about)) {}

void TCommandArgs::Flag(const std::string& name, const std::string& help,
                        std::function<void()> take) {
  // The empty word marks an option without a value; TakeOption and Help both go by it.
  options_.push_back({name, "", help, [take = std::move(take)](const std::string&) { take(); },
                      TTimes::AnyNumber});
}

// An empty word would turn this into a flag, so callers must name the value.
void TCommandArgs::Value(const std::string& name, const std::string& word, const std::string& help,
                         std::function<void(const std::string&)> take, TTimes times) {
  options_.push_back({name, word, help, std::move(take), times});
}

void TCommandArgs::Number(const std::string& name, const std::string& word, const std::string& help,
                          long long min, long long max, std::function<void(long long)> take) {
  Value(name, word, help, [min, max, take = std::move(take)](const std::string& text) {
    long long n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be used up: "12x" stops at the x and is refused, as is a leading space
    // or plus sign.
    if (ec == std::errc::invalid_argument || end != text.data() + text.size())
      throw ECommandUsage(Say("Quillet", "数ではありません"));
    // On overflow n stays 0, which may lie within the limits, so the error code has to be tested
    // as well.
    if (ec == std::errc::result_out_of_range || n < min || n > max)
      throw ECommandUsage(Say("Quillet", "範囲外です (%1 から %2 まで)").arg(min).arg(max));
    take(n);
  });
}

void TCommandArgs::Note(const std::string& line) { notes_.push_back(line); }

const TCommandArgs::TOption* TCommandArgs::Find(const std::string& name) const {
  const auto it = std::find_if(options_.begin(), options_.end(),
                               [&name](const TOption& o) { return o.name == name; });
  return it == options_.end() ? nullptr : &*it;
}

// Handles the option at argv[i] and moves i on when the value is the following word, so that Parse
// does not read it again.
void TCommandArgs::TakeOption(int argc, const char* const* argv, int& i,
                              std::vector<int>& seen) const {
  const std::string word = argv[i];
  // Splits at the first equals sign, so "--out=a=b" gives the value "a=b". Words with a single
  // dash are not split: "-o=x" is looked up whole.
  const size_t equals = word.starts_with("--") ? word.find('=') : std::string::npos;
  const std::string name = word.substr(0, equals);
  const TOption* option = Find(name);
  if (!option)
    throw ECommandUsage(Say("Quillet", "%1: 知らないオプションです").arg(name));
  std::string value;
  if (option->word.empty()) {
    if (equals != std::string::npos)
      throw ECommandUsage(Say("Quillet", "%1: 値は取りません").arg(name));
  } else if (equals != std::string::npos) {
    value = word.substr(equals + 1);
  } else if (i + 1 < argc) {
    // The next word is taken whatever it looks like, which lets a negative number such as -5 be a
    // value.
    value = argv[++i];
  } else {
    throw ECommandUsage(Say("Quillet", "%1: 値 (%2) がありません").arg(name).arg(option->word));
  }
  if (!option->word.empty() && value.empty())
    throw ECommandUsage(Say("Quillet", "%1: 値 (%2) が空です").arg(name).arg(option->word));
  // Find returns a pointer into options_, so the difference is the option's index, and seen runs
  // parallel to it.
  int& count = seen[option - options_.data()];
  // Tested before the action runs, so a forbidden second value does not replace the first.
  if (++count > 1 && option->times != TTimes::AnyNumber)
    throw ECommandUsage(Say("Quillet", "%1: 二度指定されています").arg(name));
  try {
    option->take(value);
  } catch (const ECommandUsage& e) {
    // The reason is the option's own message, put into the locale's language before the name
    // goes in front of it.
    throw ECommandUsage(name + ": " + InLocale(e.what()));
  }
}

std::optional<int> TCommandArgs::Parse(int argc, const char* const* argv,
                                       std::vector<std::string>* operands) const {
  // Asking for help is answered whatever else the line holds.
  for (int i = 1; i < argc && std::string_view(argv[i]) != "--"; ++i)
    if (IsHelp(argv[i])) {
      // The scan does not know which words are values, so "--name -h" prints the help too. Words
      // after "--" are left alone.
      std::cout << Help();
      return 0;
    }
  std::vector<int> seen(options_.size(), 0);
  try {
    bool optionsEnd = false;
    for (int i = 1; i < argc; ++i) {
      const std::string word = argv[i];
      // The first "--" is dropped; a later one counts as an operand.
      if (!optionsEnd && word == "--") {
        optionsEnd = true;
      } else if (!optionsEnd && IsOptionWord(word)) {
        TakeOption(argc, argv, i, seen);
      } else if (operands) {
        operands->push_back(word);
      } else {
        throw ECommandUsage(Say("Quillet", "'%1': 余計な引数です").arg(word));
      }
    }
    // Required options can be judged only after the last word; the first missing one is reported.
    for (size_t o = 0; o < options_.size(); ++o)
      if (options_[o].times == TTimes::ExactlyOnce && seen[o] == 0)
        throw ECommandUsage(Say("Quillet", "%1 %2 がありません (%3)")
                                .arg(options_[o].name)
                                .arg(options_[o].word)
                                .arg(options_[o].help));
  } catch (const ECommandUsage& e) {
    return Refuse(e.what());
  }
  return std::nullopt;
}

// Complaints go to stderr, whereas requested help goes to stdout. No line break is added after
// usage_, so it must bring its own.
int TCommandArgs::Refuse(const std::string& why) const {
  std::cerr << tool_ << ": " << InLocale(why) << "\n"
            << InLocale(usage_)
            << InLocale(
                   Say("Quillet", "オプションの働きは '%1 --help' で見られます。\n").arg(tool_));
  return 2;
}

std::string TCommandArgs::Help() const {
  std::ostringstream help;
  help << InLocale(usage_);
  if (!about_.empty())
    help << "\n" << InLocale(about_);
  std::vector<std::pair<std::string, std::string>> lines;
  for (const TOption& o : options_)
    lines.emplace_back(o.word.empty() ? o.name : o.name + " " + o.word, InLocale(o.help));
  lines.emplace_back(kHelpName, InLocale(Say("Quillet", "このヘルプを表示して終わる")));
  // The widest left part sets the column: with a width of 10, "-q" gets 10 spaces, so its text
  // starts where the others do. size() counts bytes, so the columns line up for ASCII names.
  size_t width = 0;
  for (const auto& [left, right] : lines)
    width = std::max(width, left.size());
  help << "\n" << InLocale(Say("Quillet", "オプション:")) << "\n";
  for (const auto& [left, right] : lines)
    help << "  " << left << std::string(width - left.size() + 2, ' ') << right << "\n";
  if (!notes_.empty())
    help << "\n";
  for (const std::string& n : notes_)
    help << InLocale(n) << "\n";
  return help.str();
}
