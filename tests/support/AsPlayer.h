#pragma once
// Runs part of a test as an ordinary player would be: root reads and writes anywhere, so a test
// of what a player may not do runs as nobody when the tests run as root.

#include <functional>

/// The user a root test run plays as.
inline constexpr unsigned kNobody = 65534;

/// Runs `body` in a child process, as nobody when the tests run as root and as the tests' own
/// user otherwise. Its exit status is what body returns (30: the user could not be changed, 40:
/// body threw, which it prints on standard error); -1 when it died, or had not ended within
/// `timeoutMs` and was killed.
int RunAsPlayer(const std::function<int()>& body, int timeoutMs = 60000);
