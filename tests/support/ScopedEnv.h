#pragma once
// An environment variable set (or unset, with nullptr) while the object lives, and put back as
// it was afterwards, so no test leaves its environment to the next one.

#include <cstdlib>
#include <optional>
#include <string>

class TScopedEnv {
public:
  TScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* was = std::getenv(name))
      saved_ = was;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~TScopedEnv() {
    if (saved_)
      setenv(name_.c_str(), saved_->c_str(), 1);
    else
      unsetenv(name_.c_str());
  }
  TScopedEnv(const TScopedEnv&) = delete;
  TScopedEnv& operator=(const TScopedEnv&) = delete;

private:
  std::string name_;
  std::optional<std::string> saved_;
};
