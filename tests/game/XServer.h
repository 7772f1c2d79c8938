#pragma once
// The X server of every test that needs a display, and the window manager for those that need one too.
// Xvfb chooses a free display number itself (-displayfd) and says it only once it listens there; a listening
// socket is held by one server alone, so tests side by side, in one checkout or several, never share a display.
// It never resets: by default it does when its last client leaves, and a client that connects during the reset
// (the game opening its display right after a test's xdotool, or SDL's own second connection) finds no display.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace xserver {

inline std::string textOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Forks `argv` with its output in `log` and with `fd` (when not -1) left open for it; -1 if fork fails.
inline pid_t launch(const char* const argv[], const std::filesystem::path& log, int fd = -1,
                    const char* display = nullptr) {
  pid_t pid = fork();
  if (pid == 0) {
    int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(out, 2);
    if (fd >= 0) fcntl(fd, F_SETFD, 0);
    if (display) setenv("DISPLAY", display, 1);
    execvp(argv[0], const_cast<char* const*>(argv));
    _exit(127);
  }
  return pid;
}

// Ends a child: SIGTERM and a wait for it.
inline void end(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  pid = -1;
}

inline bool running(pid_t& pid) {
  if (pid <= 0) return false;
  if (waitpid(pid, nullptr, WNOHANG) == 0) return true;
  pid = -1;  // reaped
  return false;
}

struct Server {
  pid_t pid = -1;
  std::string display;  // ":n", once started
  std::string trouble;  // why it did not start, with what the server said

  bool start(const std::filesystem::path& log, const char* screen = "1024x768x24") {
    for (int attempt = 1; attempt <= 3 && display.empty(); ++attempt) {
      if (!launchAndWait(log, screen)) trouble += "attempt " + std::to_string(attempt) + ": " + textOf(log) + "\n";
    }
    return !display.empty();
  }

  bool alive() { return running(pid); }
  void stop() { end(pid); }

  Server() = default;
  ~Server() { stop(); }
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

 private:
  // Up to a minute for the number: a loaded machine can take seconds to bring a server up.
  bool launchAndWait(const std::filesystem::path& log, const char* screen) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    const std::string fd = std::to_string(fds[1]);
    const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp",
                          "-noreset", nullptr};
    pid = launch(argv, log, fds[1]);
    close(fds[1]);
    std::string said;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (said.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
      pollfd ready{fds[0], POLLIN, 0};
      if (poll(&ready, 1, 200) <= 0) continue;
      char buffer[16];
      ssize_t n = read(fds[0], buffer, sizeof buffer);
      if (n <= 0) break;  // the server ended without a number
      said.append(buffer, static_cast<size_t>(n));
    }
    close(fds[0]);
    size_t digits = said.find_first_not_of("0123456789");
    if (digits == 0 || digits == std::string::npos || said[digits] != '\n' || !alive()) {
      stop();
      return false;
    }
    display = ":" + said.substr(0, digits);
    return true;
  }
};

// The window that _NET_SUPPORTING_WM_CHECK of `window` (the root when empty) names, or "" for none.
inline std::string namedWindow(const std::string& display, const std::string& window) {
  std::string command = "DISPLAY=" + display + " timeout 20 xprop " +
                        (window.empty() ? std::string("-root") : "-id " + window) +
                        " _NET_SUPPORTING_WM_CHECK 2>/dev/null";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
  }
  size_t at = out.find("window id # ");
  if (at == std::string::npos) return "";
  out = out.substr(at + 12);
  return out.substr(0, out.find_first_of(" \n"));
}

// openbox on a server, ready once it has taken the screen: the root names its check window, and that window
// names itself (a property left by an earlier manager names a window that is gone).
struct WindowManager {
  pid_t pid = -1;
  std::string trouble;

  bool start(const Server& server, const std::filesystem::path& log, double seconds = 60) {
    const char* argv[] = {"openbox", nullptr};
    pid = launch(argv, log, -1, server.display.c_str());
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (running(pid)) {
      std::string check = namedWindow(server.display, "");
      if (!check.empty() && namedWindow(server.display, check) == check) return true;
      if (std::chrono::steady_clock::now() > deadline) {
        trouble = "not ready after " + std::to_string(seconds) + " s; ";
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    trouble += "openbox said:\n" + textOf(log);
    return false;
  }

  void stop() { end(pid); }

  WindowManager() = default;
  ~WindowManager() { stop(); }
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;
};

}  // namespace xserver
