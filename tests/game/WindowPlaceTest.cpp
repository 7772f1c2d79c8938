// Where the real program's window opens on a 1024 × 768 screen from the WINDOW.DAT a player may have, and that
// nothing at that file's names holds its start or its quit. Needs Xvfb and xdotool.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/WindowMemory.h"
#include "tests/game/InstallTree.h"
#include "tests/game/XServer.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using install::run;
using xserver::textOf;

namespace {

struct WindowPlace : ::testing::Test {
  xserver::Server server;
  fs::path dir;
  pid_t game = -1;
  int status = -1;
  std::string window;

  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool"})
      ASSERT_FALSE(run(std::string("command -v ") + tool).empty()) << tool << " is missing: run scripts/setup.sh";
    dir = fs::temp_directory_path() / ("kelmora-place-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::create_directory_symlink(KELMORA_DATA_DIR, dir / "date");
    ASSERT_TRUE(server.start(dir / "xvfb.log")) << server.trouble;
    setenv("DISPLAY", server.display.c_str(), 1);
  }
  void TearDown() override {
    if (game > 0) {
      kill(game, SIGKILL);
      waitpid(game, nullptr, 0);
    }
    server.stop();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  void start() {
    window.clear();
    game = fork();
    if (game == 0) {
      if (chdir(dir.c_str()) != 0) _exit(126);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      const int log = open("game.log", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(log, 1);
      dup2(log, 2);
      execl(KELMORA_GAME, KELMORA_GAME, static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  bool running() {
    if (game > 0 && waitpid(game, &status, WNOHANG) == game) game = -1;
    return game > 0;
  }
  std::string log() { return "game status " + std::to_string(status) + ", its output:\n" + textOf(dir / "game.log"); }

  // The game's window, within two minutes: under a sanitizer on a loaded machine it takes long to map.
  bool opened() {
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (running() && std::chrono::steady_clock::now() < deadline) {
      const std::string found = run("timeout 20 xdotool search --name '^Kelmora$' 2>/dev/null");
      if (!found.empty()) {
        window = found.substr(0, found.find('\n'));
        return true;
      }
      std::this_thread::sleep_for(100ms);
    }
    return false;
  }
  void geometry(int& x, int& y, int& w, int& h) {
    x = y = w = h = -1;
    const std::string g = run("timeout 20 xdotool getwindowgeometry --shell " + window);
    std::sscanf(g.c_str() + g.find("X="), "X=%d", &x);
    std::sscanf(g.c_str() + g.find("Y="), "Y=%d", &y);
    std::sscanf(g.c_str() + g.find("WIDTH="), "WIDTH=%d", &w);
    std::sscanf(g.c_str() + g.find("HEIGHT="), "HEIGHT=%d", &h);
  }
  // Escape held until the program has ended (a press before its frame loop runs goes unseen), within 30 s.
  bool quit() {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (running() && std::chrono::steady_clock::now() < deadline) {
      run("timeout 20 xdotool keydown Escape");
      std::this_thread::sleep_for(300ms);
      run("timeout 20 xdotool keyup Escape");
      for (int j = 0; j < 2 && running(); ++j) std::this_thread::sleep_for(100ms);
    }
    return !running() && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
};

TEST_F(WindowPlace, ARememberedPlaceMostlyOffTheScreenOrASizeLargerThanItOpensWhereTheWindowIsSeen) {
  struct Case {
    const char* what;
    WindowPlacement remembered;
    int w, h;
  } cases[] = {
      {"only a 124 × 68 corner on the screen", {700, 500, true, 900, 700, false}, 700, 500},
      {"larger than the screen", {4000, 3000, true, 0, 0, false}, 800, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(dir / kWindowFile, std::ios::binary) << formatWindowPlacement(c.remembered);
    start();
    ASSERT_TRUE(opened()) << log();
    int x, y, w, h;
    geometry(x, y, w, h);
    EXPECT_EQ(w, c.w);
    EXPECT_EQ(h, c.h);
    EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= 1024 && y + h <= 768) << w << "x" << h << "+" << x << "+" << y;
    ASSERT_TRUE(quit()) << log();
    // What is kept for the next start is the place it opened at.
    const WindowPlacement kept = parseWindowPlacement(textOf(dir / kWindowFile));
    EXPECT_TRUE(kept.w == c.w && kept.h == c.h) << textOf(dir / kWindowFile);
  }
}

// A FIFO at WINDOW.DAT would hold the start on its open for ever, one at WINDOW.DAT.tmp the quit; a link there
// would be written through.
TEST_F(WindowPlace, NothingAtTheWindowFilesNamesHoldsTheStartOrTheQuitOrIsWrittenThrough) {
  const fs::path file = dir / kWindowFile, temporary = dir / (std::string(kWindowFile) + ".tmp");
  const fs::path elsewhere = dir / "elsewhere.txt";
  std::ofstream(elsewhere, std::ios::binary) << "keep me";
  ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
  fs::create_symlink(elsewhere, temporary);
  start();
  ASSERT_TRUE(opened()) << "a FIFO at WINDOW.DAT held the start; " << log();
  ASSERT_TRUE(quit()) << log();
  EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular);
  EXPECT_EQ(textOf(file).rfind("kelmora-window 1\r\n", 0), 0u) << textOf(file);
  EXPECT_EQ(textOf(elsewhere), "keep me");
  EXPECT_EQ(fs::symlink_status(temporary).type(), fs::file_type::symlink);

  fs::remove(temporary);
  ASSERT_EQ(mkfifo(temporary.c_str(), 0644), 0);
  start();
  ASSERT_TRUE(opened()) << log();
  EXPECT_TRUE(quit()) << "a FIFO at WINDOW.DAT.tmp held the quit; " << log();
  EXPECT_EQ(fs::symlink_status(temporary).type(), fs::file_type::fifo);
}

} // namespace
