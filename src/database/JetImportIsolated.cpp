#include "database/JetImportIsolated.h"
#include "base/Saying.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {
// What the child sends: progress dots, then 'K' and the counts, or 'E' and a message.
constexpr char kProgress = '.';

void WriteAll(int fd, const std::string& bytes) {
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return;
    done += static_cast<size_t>(n);
  }
}

// The counts as "rows length name" records, so that any table name comes through.
std::string Encode(const std::vector<TJetTableCount>& counts) {
  std::string out = "K";
  for (const auto& c : counts)
    out += std::to_string(c.rows) + ' ' + std::to_string(c.name.size()) + ' ' + c.name;
  return out;
}

std::vector<TJetTableCount> Decode(const std::string& s) {
  std::vector<TJetTableCount> out;
  size_t at = 1;
  while (at < s.size()) {
    size_t end = 0;
    TJetTableCount c;
    c.rows = std::stoll(s.substr(at), &end);
    at += end + 1;
    const size_t length = std::stoul(s.substr(at), &end);
    at += end + 1;
    c.name = s.substr(at, length);
    at += length;
    out.push_back(std::move(c));
  }
  return out;
}

#if defined(__SANITIZE_ADDRESS__)
#define QUILLET_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLET_ASAN 1
#endif
#endif

// A damaged file can also send libmdb allocating without end; a Jet file is at most 2 GiB and
// is read a row at a time, so 4 GiB of address space is plenty. (The sanitizer's shadow memory
// needs far more, so sanitized builds go without the limit.)
void LimitMemory() {
#ifndef QUILLET_ASAN
  const rlimit limit{rlim_t{4} << 30, rlim_t{4} << 30};
  setrlimit(RLIMIT_AS, &limit);
#endif
}

[[noreturn]] void Child(int fd, const TJetWork& work) {
  LimitMemory();
  std::string result;
  try {
    result = Encode(work([fd] { WriteAll(fd, std::string(1, kProgress)); }));
  } catch (const std::exception& e) {
    result = std::string("E") + e.what();
  } catch (...) {
    result = "E" + std::string(Say("Quillet", "Jet の読み取りが失敗しました"));
  }
  WriteAll(fd, result);
  _exit(0); // nothing of the parent's (windows, sound, open files) is shut down from here
}
} // namespace

std::vector<TJetTableCount> RunIsolated(const TJetWork& work, int quietMs) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0)
    throw EJetImportError(
        Say("Quillet", "Jet の読み取りを始められません: %1").arg(std::strerror(errno)));
  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    throw EJetImportError(
        Say("Quillet", "Jet の読み取りを始められません: %1").arg(std::strerror(errno)));
  }
  if (pid == 0) {
    close(fds[0]);
    // libmdb's running commentary on a damaged file can be endless; the answer says what matters.
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0)
      dup2(null, STDERR_FILENO);
    Child(fds[1], work);
  }
  close(fds[1]);

  std::string message;
  bool stalled = false;
  for (;;) {
    pollfd p{fds[0], POLLIN, 0};
    const int ready = poll(&p, 1, quietMs);
    if (ready < 0 && errno == EINTR)
      continue;
    if (ready <= 0) {
      stalled = true;
      break;
    }
    char buf[4096];
    const ssize_t n = read(fds[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      break;
    for (ssize_t i = 0; i < n; ++i)
      if (!message.empty() || buf[i] != kProgress)
        message += buf[i];
  }
  close(fds[0]);
  if (stalled)
    kill(pid, SIGKILL);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (stalled)
    throw EJetImportError(
        Say("Quillet", "Jet の読み取りが %1 ms 進みませんでした。ファイルが壊れています")
            .arg(quietMs));
  if (WIFSIGNALED(status))
    throw EJetImportError(Say("Quillet",
                              "Jet の読み取りがこのファイルで失敗しました (シグナル %1)。"
                              "ファイルが壊れています")
                              .arg(WTERMSIG(status)));
  const bool answered = !message.empty() && (message[0] == 'K' || message[0] == 'E');
  if (!answered && WIFEXITED(status) && WEXITSTATUS(status) != 0) // a sanitizer's crash report
    throw EJetImportError(Say("Quillet",
                              "Jet の読み取りがこのファイルで失敗しました (終了状態 %1)。"
                              "ファイルが壊れています")
                              .arg(WEXITSTATUS(status)));
  if (!answered)
    throw EJetImportError(
        Say("Quillet", "Jet の読み取りが答えずに終わりました。ファイルが壊れています"));
  if (message[0] == 'E')
    throw EJetImportError(message.substr(1));
  return Decode(message);
}
