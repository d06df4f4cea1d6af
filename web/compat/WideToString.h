#pragma once
// libc++ counts file times in __int128, which std::to_string does not take; until the core
// formats them itself, the web build gives it the overload (forced in with -include).

#include <string>

namespace std {
inline string to_string(__int128 value) {
  if (value >= INT64_MIN && value <= INT64_MAX)
    return to_string(static_cast<long long>(value));
  const bool negative = value < 0;
  unsigned __int128 rest = negative ? -static_cast<unsigned __int128>(value) : value;
  string digits;
  for (; rest > 0; rest /= 10)
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
  return negative ? "-" + digits : digits;
}
} // namespace std
