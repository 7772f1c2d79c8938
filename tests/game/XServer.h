#pragma once
// An Xvfb server on a display number of its own, for the tests that start the real program in a window.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

namespace xserver {

inline bool answers(const std::string& display) {
  std::string command = "DISPLAY=" + display + " timeout 20 xdotool getdisplaygeometry 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return false;
  char buffer[64];
  bool said = fgets(buffer, sizeof buffer, pipe) != nullptr;
  pclose(pipe);
  return said;
}

struct Server {
  pid_t pid = -1;
  std::string display;
  std::string trouble;

  // Tries numbers in [base, base + 800): -displayfd is not safe when several servers start at once (the second can
  // report a number and then die on the first one's socket), so the first server that stays up and answers is kept.
  bool start(int base, const std::filesystem::path& log, const char* screen = "1024x768x24") {
    using namespace std::chrono_literals;
    for (int attempt = 0; attempt < 20; ++attempt) {
      std::string candidate = ":" + std::to_string(base + (getpid() * 7 + attempt * 131) % 800);
      pid = fork();
      if (pid == 0) {
        int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        dup2(out, 2);
        execlp("Xvfb", "Xvfb", candidate.c_str(), "-screen", "0", screen, "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
      }
      for (int i = 0; i < 100 && alive(); ++i) {
        if (answers(candidate)) {
          std::this_thread::sleep_for(200ms);
          if (alive()) {
            display = candidate;
            return true;
          }
        }
        std::this_thread::sleep_for(100ms);
      }
      stop();
      trouble += candidate + " failed; ";
    }
    return false;
  }

  bool alive() const { return pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0; }

  void stop() {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = -1;
  }

  Server() = default;
  ~Server() { stop(); }
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;
};

}  // namespace xserver
