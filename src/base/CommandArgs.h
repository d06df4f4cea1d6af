#pragma once
// TCommandArgs: how every command-line tool reads its options and says what is wrong with them,
// so that --help, a bad value or an unknown option reads the same in each tool. The texts a tool
// gives it are messages (Say), printed in the locale's language (see LocaleText.h).

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

/// Thrown by an option's reader for a value it refuses; the text says why ("not X,Y@F").
class ECommandUsage : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class TCommandArgs {
public:
  /// How often an option may be given.
  enum class TTimes { AtMostOnce, ExactlyOnce, AnyNumber };

  /// `usage` is the synopsis ("usage: tool …", one line each), `about` says what the tool does.
  TCommandArgs(std::string tool, std::string usage, std::string about);

  /// An option without a value; giving it again changes nothing.
  void Flag(const std::string& name, const std::string& help, std::function<void()> take);
  /// An option with a value, named `word` in the help ("DIR"). `take` may throw ECommandUsage.
  void Value(const std::string& name, const std::string& word, const std::string& help,
             std::function<void(const std::string&)> take, TTimes times = TTimes::AtMostOnce);
  /// An option whose value is a whole number from min to max.
  void Number(const std::string& name, const std::string& word, const std::string& help,
              long long min, long long max, std::function<void(long long)> take);
  /// A line of the help after the options (what the exit statuses mean, …).
  void Note(const std::string& line);

  /// Reads argv[1…]: options as declared (also as --name=value), every other word into
  /// `operands` in order ("--" ends the options); without `operands` such a word is refused.
  /// Returns nothing when the tool goes on, else the status to exit with: 0 when --help or -h
  /// printed the help on standard output, 2 when what is wrong and the usage went to standard
  /// error.
  std::optional<int> Parse(int argc, const char* const* argv,
                           std::vector<std::string>* operands = nullptr) const;
  /// Says on standard error what is wrong with arguments the options accepted (a wrong count of
  /// operands, say), then the usage; returns 2, the status of bad usage.
  int Refuse(const std::string& why) const;

  /// The synopsis, what the tool does, a line per option and the notes.
  std::string Help() const;

private:
  struct TOption {
    std::string name, word, help;
    std::function<void(const std::string&)> take;
    TTimes times;
  };
  const TOption* Find(const std::string& name) const;
  // Takes the option word argv[i] (and its value), throwing ECommandUsage when it is wrong.
  void TakeOption(int argc, const char* const* argv, int& i, std::vector<int>& seen) const;

  std::string tool_, usage_, about_;
  std::vector<TOption> options_;
  std::vector<std::string> notes_;
};
