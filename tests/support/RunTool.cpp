/*
 * Runs the built programs for tests in two ways, and holds small helpers for files and traces.
 * RunTool goes through a shell, blocks until the tool ends and collects its output, error text and
 * status. StartTool forks and returns the process id at once, leaving the caller to pass it to
 * WaitForExit, which enforces a time limit and reaps the child.
 */
#include "RunTool.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {
std::string Quote(const std::string& arg) {
  // Inside single quotes the shell treats every character as plain, except the quote itself: it's
  // becomes 'it'\''s'.
  std::string q = "'";
  for (char c : arg)
    q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// A file of this run's own for the tool's standard error: never in the work folder, which
// another test may share (the demo folder) or which may be gone.
std::filesystem::path OwnErrorFile() {
  std::string name =
      (std::filesystem::temp_directory_path() / "quillet-tool-stderr-XXXXXX").string();
  // mkstemp creates the file and writes its name into the string. Only the name is needed, as the
  // shell opens the file again.
  const int fd = ::mkstemp(name.data());
  if (fd < 0)
    return {};
  ::close(fd);
  return name;
}
} // namespace

std::vector<int> TracedRows(const std::string& trace) {
  std::vector<int> rows;
  std::istringstream in(trace);
  std::string word;
  int seq = 0, command = 0;
  // Reads three words at a time: "row 10 83" adds 10. The first group whose second or third word
  // is not a number ends the reading.
  while (in >> word >> seq >> command)
    if (word == "row")
      rows.push_back(seq);
  return rows;
}

void PutFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TToolRun RunTool(const std::string& tool, const std::vector<std::string>& args,
                 const std::filesystem::path& workDir, const std::vector<std::string>& env) {
  TToolRun r;
  const std::filesystem::path errFile = OwnErrorFile();
  if (errFile.empty()) {
    r.err = "no temporary file for the tool's standard error";
    return r;
  }
  // The shell would not take a quoted NAME=value as an assignment, so env receives it as an
  // argument. When cd fails the tool does not run, and the status is that of cd.
  std::string command = "cd " + Quote(workDir.string()) + " && env";
  for (const std::string& e : env)
    command += " " + Quote(e);
  command += " " + Quote(std::string(QUILLET_BINARY_DIR) + "/" + tool);
  for (const std::string& a : args)
    command += " " + Quote(a);
  command += " 2>" + Quote(errFile.string());
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) {
    std::filesystem::remove(errFile);
    return r;
  }
  char buffer[4096];
  size_t n;
  // Output is drained to its end before pclose, or a tool with much to say would block on a full
  // pipe. Standard error goes to a file, so one loop suffices.
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
    r.out.append(buffer, n);
  const int status = ::pclose(pipe);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  const std::vector<uint8_t> err = ReadFileBytes(errFile);
  r.err.assign(err.begin(), err.end());
  if (status == -1)
    r.err += "(the tool's end could not be waited for)\n";
  else if (WIFSIGNALED(status))
    r.err += "(the tool died of signal " + std::to_string(WTERMSIG(status)) + ")\n";
  std::filesystem::remove(errFile);
  return r;
}

int StartTool(const std::string& tool, const std::vector<std::string>& args,
              const std::filesystem::path& workDir, const std::vector<std::string>& env,
              const std::filesystem::path& errFile) {
  const std::string program = std::string(QUILLET_BINARY_DIR) + "/" + tool;
  std::vector<std::string> words{program};
  words.insert(words.end(), args.begin(), args.end());
  // A failed fork returns -1 to the caller here, which WaitForExit accepts and answers with -1.
  const pid_t pid = ::fork();
  if (pid != 0)
    return pid;
  // The child: only async-signal-safe calls would be strictly allowed here, but the test
  // process has a single thread at this point.
  std::vector<char*> argv;
  // argv points into the strings of `words`, which must stay unchanged until execv; the list has
  // to end with a null pointer.
  for (std::string& w : words)
    argv.push_back(w.data());
  argv.push_back(nullptr);
  // putenv keeps the pointer instead of copying, which holds because `env` lives until execv
  // replaces the process.
  for (const std::string& e : env)
    ::putenv(const_cast<char*>(e.c_str()));
  const int null = ::open("/dev/null", O_RDWR);
  ::dup2(null, 1);
  // Opened before chdir, so a relative errFile is resolved against the caller's folder, not
  // workDir.
  const int err =
      errFile.empty() ? null : ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(err, 2);
  // execv returns only on failure, so a bad folder and a program that cannot start both end in
  // status 127.
  if (::chdir(workDir.c_str()) == 0)
    ::execv(program.c_str(), argv.data());
  ::_exit(127);
}

int WaitForExit(int pid, int timeoutMs) {
  // No process was started: waiting for -1 would take any child, and killing -1 everything.
  if (pid <= 0)
    return -1;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  int status = 0;
  // With WNOHANG, waitpid gives 0 while the child still runs, so the loop also ends when waiting
  // fails.
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    // After the kill a blocking waitpid collects the child, so no zombie is left behind.
    if (std::chrono::steady_clock::now() > end) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
