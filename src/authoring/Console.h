#pragma once
// TConsole: the Command tab's statement console, the one place that runs SQL the writer types.
// It runs on the sub query's database with its own statements (not through TQuery, which reads
// plain "select * from T" only): any statement or several, with a result set or none. A failing
// text is rolled back whole, so a refused statement leaves every table as it was.

#include <cstdint>
#include <string>
#include <vector>

class TDatabase;

/// The rows a statement returned, as text (NULL as an empty cell, marked in isNull).
struct TConsoleResult {
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
  std::vector<std::vector<bool>> isNull;
};

class TConsole {
public:
  explicit TConsole(TDatabase& db) : db_(db) {}

  /// Runs every statement of text; the rows of the last one that returned any are kept in
  /// Result. Throws EDatabaseError with the engine's message; then nothing has changed.
  void Run(const std::string& text);
  const TConsoleResult& Result() const { return result_; }

private:
  TDatabase& db_;
  TConsoleResult result_;
};
