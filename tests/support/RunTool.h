#pragma once
// Runs a tool of this build the way a writer would, from a shell, and captures what it says.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct TToolRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

/// The locale a tool runs under unless a test asks for another: tools print English there.
inline const std::string kEnglishLocale = "LC_ALL=en_US.UTF-8";

/// Runs build/<tool> with the arguments (each quoted for the shell) in workDir, with `env`
/// ("NAME=value") added to the environment.
TToolRun RunTool(const std::string& tool, const std::vector<std::string>& args,
                 const std::filesystem::path& workDir,
                 const std::vector<std::string>& env = {kEnglishLocale});

/// The seq_no values a `quillet-render --trace` run reported ("row <seq_no> <command>"), in order.
std::vector<int> TracedRows(const std::string& trace);

/// Writes `bytes` to `path`, making the folders above it.
void PutFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

/// The whole content of a file; empty when it cannot be read.
std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path);

/// Starts build/<tool> in workDir without waiting, with `env` ("NAME=value") added to the
/// environment; its output is thrown away, or its standard error goes to `errFile` when given.
/// The process id, or -1.
int StartTool(const std::string& tool, const std::vector<std::string>& args,
              const std::filesystem::path& workDir, const std::vector<std::string>& env,
              const std::filesystem::path& errFile = {});

/// Waits up to timeoutMs for the process to end: its exit status, or -1 when it was killed by a
/// signal or had to be killed because it did not end in time (or no process was started).
int WaitForExit(int pid, int timeoutMs);
