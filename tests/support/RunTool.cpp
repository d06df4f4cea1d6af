#include "RunTool.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace {
std::string Quote(const std::string& arg) {
  std::string q = "'";
  for (char c : arg)
    q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}
} // namespace

std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TToolRun RunTool(const std::string& tool, const std::vector<std::string>& args,
                 const std::filesystem::path& workDir) {
  const std::filesystem::path errFile = workDir / ".tool-stderr";
  std::string command = "cd " + Quote(workDir.string()) + " && " +
                        Quote(std::string(QUILLET_BINARY_DIR) + "/" + tool);
  for (const std::string& a : args)
    command += " " + Quote(a);
  command += " 2>" + Quote(errFile.string());
  TToolRun r;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe)
    return r;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
    r.out.append(buffer, n);
  const int status = ::pclose(pipe);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  const std::vector<uint8_t> err = ReadFileBytes(errFile);
  r.err.assign(err.begin(), err.end());
  std::filesystem::remove(errFile);
  return r;
}
