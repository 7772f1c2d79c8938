#pragma once
// Runs a program as a player would start it, in a folder of its choosing, and keeps what it said on stderr.
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct CommandResult {
  int status = -1;  // exit status, or -1 when it did not exit normally
  std::string err;  // standard error
  std::vector<std::string> errLines() const {
    std::vector<std::string> lines;
    size_t at = 0;
    for (size_t end; (end = err.find('\n', at)) != std::string::npos; at = end + 1) lines.push_back(err.substr(at, end - at));
    return lines;
  }
};

// `command` is a shell command line run in `folder`; standard output is dropped.
inline CommandResult runCommand(const std::string& folder, const std::string& command) {
  std::string errFile = folder + "/stderr.txt";
  CommandResult r;
  int raw = std::system(("cd '" + folder + "' && " + command + " >/dev/null 2>'" + errFile + "'").c_str());
  if (raw != -1 && WIFEXITED(raw)) r.status = WEXITSTATUS(raw);
  std::ifstream in(errFile);
  r.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return r;
}
