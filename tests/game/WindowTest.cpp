// The real program in a real window: its own X server, real X input, screenshots of the window.
// Needs Xvfb, xdotool and ImageMagick's import (scripts/setup.sh installs them).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/game/ScreenCompare.h"
#include "tests/game/XServer.h"
#include "tests/support/HeadlessGame.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using screen::Picture;
using screen::Reference;
using screen::agreement;
using screen::channelDistance;
using screen::readPpm;

namespace {

std::string run(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
  pclose(pipe);
  return out;
}

bool toolExists(const char* name) { return !run(std::string("command -v ") + name).empty(); }

// One X server and one game in a fresh folder, torn down in reverse.
class RealWindow : public ::testing::Test {
 public:
  xserver::Server server;
  pid_t game = -1;
  int gameStatus = -1;
  std::string display;
  std::string window;
  fs::path workdir;

  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "import"}) {
      ASSERT_TRUE(toolExists(tool)) << tool << " is missing: run scripts/setup.sh";
    }
    workdir = fs::temp_directory_path() / ("kelmora-window-" + std::to_string(getpid()));
    fs::remove_all(workdir);
    fs::create_directories(workdir);
    fs::create_directory_symlink(KELMORA_DATA_DIR, workdir / "date");
    ASSERT_TRUE(server.start(workdir / "xvfb.log", "1600x1200x24")) << "Xvfb did not start: " << server.trouble;
    display = server.display;
    setenv("DISPLAY", display.c_str(), 1);
  }

  void TearDown() override {
    if (game > 0) {
      kill(game, SIGKILL);
      waitpid(game, nullptr, 0);
    }
    server.stop();
    std::error_code ec;
    fs::remove_all(workdir, ec);
  }

  // Starts the game with extra environment entries ("NAME=value").
  void startGame(const std::vector<std::string>& environment) {
    game = fork();
    if (game == 0) {
      if (chdir(workdir.c_str()) != 0) _exit(126);
      for (const std::string& entry : environment) putenv(const_cast<char*>(entry.c_str()));
      int log = open("game.log", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(log, 1);
      dup2(log, 2);
      execl(KELMORA_GAME, KELMORA_GAME, static_cast<char*>(nullptr));
      _exit(127);
    }
  }

  bool gameRunning() {
    if (game <= 0) return false;
    int status = 0;
    if (waitpid(game, &status, WNOHANG) == game) {
      gameStatus = status;
      game = -1;
      return false;
    }
    return true;
  }

  std::string gameLog() {
    std::ifstream in(workdir / "game.log");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return "display " + display + ", game status " + std::to_string(gameStatus) + ", its output:\n" + text;
  }

  // A deadline, not a count of tries: under a sanitizer on a loaded machine the game takes long to map its window.
  bool findWindow() {
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (gameRunning() && std::chrono::steady_clock::now() < deadline) {
      std::string found = run("timeout 20 xdotool search --name '^Kelmora$' 2>/dev/null");
      if (!found.empty()) {
        window = found.substr(0, found.find('\n'));
        return true;
      }
      std::this_thread::sleep_for(100ms);
    }
    return false;
  }

  void size(int& w, int& h) {
    w = h = 0;
    std::string geometry = run("timeout 20 xdotool getwindowgeometry --shell " + window);
    std::sscanf(geometry.c_str() + geometry.find("WIDTH="), "WIDTH=%d", &w);
    std::sscanf(geometry.c_str() + geometry.find("HEIGHT="), "HEIGHT=%d", &h);
  }

  void position(int& x, int& y) {
    x = y = 0;
    std::string geometry = run("timeout 20 xdotool getwindowgeometry --shell " + window);
    std::sscanf(geometry.c_str() + geometry.find("X="), "X=%d", &x);
    std::sscanf(geometry.c_str() + geometry.find("Y="), "Y=%d", &y);
  }

  // The window's part of a screenshot of the whole screen. (Capturing the window itself makes import raise it
  // and wait for an event that a screen without a window manager may never send.)
  Picture shot() {
    Picture screen, picture;
    fs::path file = workdir / "shot.ppm";
    fs::remove(file);
    run("timeout 20 import -window root -depth 8 ppm:" + file.string() + " 2>/dev/null");
    if (!readPpm(file, screen)) return picture;
    int x = 0, y = 0, w = 0, h = 0;
    position(x, y);
    size(w, h);
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > screen.w || y + h > screen.h) return picture;
    picture.w = w;
    picture.h = h;
    picture.rgb.resize(static_cast<size_t>(w) * h * 3);
    for (int row = 0; row < h; ++row) {
      const unsigned char* from = &screen.rgb[(static_cast<size_t>(y + row) * screen.w + x) * 3];
      std::copy(from, from + static_cast<size_t>(w) * 3, &picture.rgb[static_cast<size_t>(row) * w * 3]);
    }
    return picture;
  }

  // Polls screenshots until `test` holds, for up to `seconds`.
  template <class Test>
  bool waitForPicture(double seconds, Test test, Picture& last) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end && gameRunning()) {
      last = shot();
      if (last.w > 0 && test(last)) return true;
      std::this_thread::sleep_for(150ms);
    }
    return false;
  }

  // A press long enough for the game to see it: the game samples the buttons once a frame.
  void clickAt(int screenX, int screenY) {
    run("timeout 20 xdotool mousemove " + std::to_string(screenX) + " " + std::to_string(screenY));
    std::this_thread::sleep_for(100ms);
    run("timeout 20 xdotool mousedown 1");
    std::this_thread::sleep_for(120ms);
    run("timeout 20 xdotool mouseup 1");
  }

  bool quitWithEscape() {
    run("timeout 20 xdotool keydown Escape");
    std::this_thread::sleep_for(300ms);
    run("timeout 20 xdotool keyup Escape");
    for (int i = 0; i < 150 && gameRunning(); ++i) std::this_thread::sleep_for(100ms);
    return game < 0;
  }
};

// The title minus the buttons and the frame-rate meter, which change with the mouse and the clock.
constexpr int kTitleCompareRows = 290;

void playToTheOpeningAndQuit(RealWindow& t, const std::vector<std::string>& environment) {
  const Reference& ref = Reference::get();
  t.startGame(environment);
  ASSERT_TRUE(t.findWindow()) << "no window captioned Kelmora; " << t.gameLog();
  int w = 0, h = 0;
  t.size(w, h);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  Picture picture;
  ASSERT_TRUE(t.waitForPicture(20, [&](const Picture& p) {
    return p.w == 800 && agreement(p, ref.title, kTitleCompareRows) > 0.98;
  }, picture)) << "the title picture is not shown; agreement " << agreement(picture, ref.title, kTitleCompareRows);
  int x = 0, y = 0;
  t.position(x, y);
  t.clickAt(x + 400, y + 330);
  ASSERT_TRUE(t.waitForPicture(10, [&](const Picture& p) {
    return agreement(p, ref.story, 500) > 0.98;
  }, picture)) << "the opening scene is not shown; agreement " << agreement(picture, ref.story, 500);
  EXPECT_LT(agreement(picture, ref.title, kTitleCompareRows), 0.2) << "still the title";
  ASSERT_TRUE(t.quitWithEscape()) << "Escape held did not end the program";
  ASSERT_TRUE(WIFEXITED(t.gameStatus));
  EXPECT_EQ(WEXITSTATUS(t.gameStatus), 0);
}

TEST_F(RealWindow, TitleThenOpeningSceneThenEscapeQuits) {
  playToTheOpeningAndQuit(*this, {"SDL_AUDIODRIVER=dummy"});
}

// Under Xvfb the game picks the software renderer by itself; the accelerated one (here Mesa's software OpenGL)
// must show the same pictures.
TEST_F(RealWindow, TheAcceleratedRendererShowsTheSamePictures) {
  playToTheOpeningAndQuit(*this, {"SDL_AUDIODRIVER=dummy", "KELMORA_RENDERER=accelerated"});
}

TEST_F(RealWindow, RunsSilentWhenNoAudioDeviceOpens) {
  // The disk driver cannot create its output file in a folder that does not exist, so audio fails to open.
  playToTheOpeningAndQuit(*this, {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=/nonexistent-kelmora/audio.raw"});
  std::ifstream config(workdir / "CONFIG.DAT");
  EXPECT_TRUE(config.good()) << "the game did not get as far as writing its settings";
}

TEST_F(RealWindow, ResizedWindowKeepsTheLetterboxedPictureAndMapsTheMouse) {
  const Reference& ref = Reference::get();
  startGame({"SDL_AUDIODRIVER=dummy"});
  ASSERT_TRUE(findWindow()) << gameLog();
  Picture picture;
  ASSERT_TRUE(waitForPicture(20, [&](const Picture& p) {
    return agreement(p, ref.title, kTitleCompareRows) > 0.98;
  }, picture));
  // Whole on the screen, or the screenshot of the window is cut.
  run("timeout 20 xdotool windowmove " + window + " 0 0");
  run("timeout 20 xdotool windowsize " + window + " 1100 750");
  int w = 0, h = 0;
  for (int i = 0; i < 30 && (w != 1100 || h != 750); ++i) {
    std::this_thread::sleep_for(100ms);
    size(w, h);
  }
  if (w != 1100 || h != 750) {
    quitWithEscape();
    GTEST_SKIP() << "the window kept its size " << w << "x" << h << " (no window manager); resize not checked";
  }
  // 1100 × 750 holds the picture at 1.25 times: 1000 × 750, 50 pixels of black on either side.
  auto letterboxed = [&](const Picture& p) {
    if (p.w != 1100 || p.h != 750) return false;
    for (int y = 0; y < 750; y += 25) {
      for (int x : {0, 20, 45, 1055, 1080, 1099}) {
        if (channelDistance(p.at(x, y), 0xFF000000) > 4) return false;
      }
    }
    return agreement(p, ref.title, kTitleCompareRows, 1.25, 50, 0, 40) > 0.9;
  };
  ASSERT_TRUE(waitForPicture(10, letterboxed, picture)) << "the scaled title is not letterboxed at 4:3";
  // The story button's point (400, 330) of the picture lies at (550, 412) of the window.
  int x = 0, y = 0;
  position(x, y);
  clickAt(x + 550, y + 412);
  ASSERT_TRUE(waitForPicture(10, [&](const Picture& p) {
    return p.w == 1100 && agreement(p, ref.story, 500, 1.25, 50, 0, 40) > 0.95;
  }, picture)) << "the click in the resized window did not reach the story button";
  EXPECT_TRUE(quitWithEscape());
}

// The window comes back as it was left, from WINDOW.DAT in the game folder; a damaged file gives 800 × 600.
TEST_F(RealWindow, ComesBackWithTheSizeAndPlaceItWasLeftWith) {
  auto geometry = [&](int& w, int& h, int& x, int& y) {
    size(w, h);
    position(x, y);
  };
  // Escape counts only once the frame loop runs: wait for the title's first frames (the picture is not black).
  auto looping = [&] {
    Picture picture;
    return waitForPicture(60, [](const Picture& p) {
      return channelDistance(p.at(p.w / 2, p.h / 3), 0xFF000000) > 30;
    }, picture);
  };
  startGame({"SDL_AUDIODRIVER=dummy"});
  ASSERT_TRUE(findWindow()) << gameLog();
  run("timeout 20 xdotool windowsize " + window + " 1000 750");
  run("timeout 20 xdotool windowmove " + window + " 300 100");
  int w = 0, h = 0, x = 0, y = 0;
  for (int i = 0; i < 30 && (w != 1000 || h != 750 || x != 300 || y != 100); ++i) {
    std::this_thread::sleep_for(100ms);
    geometry(w, h, x, y);
  }
  if (w != 1000 || h != 750 || x != 300 || y != 100) {
    quitWithEscape();
    GTEST_SKIP() << "the window stayed at " << w << "x" << h << "+" << x << "+" << y << "; not checked";
  }
  ASSERT_TRUE(looping()) << gameLog();
  std::this_thread::sleep_for(300ms);  // a few frames, so the game has seen the move
  ASSERT_TRUE(quitWithEscape()) << gameLog();
  std::ifstream in(workdir / "WINDOW.DAT", std::ios::binary);
  const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, "kelmora-window 1\r\nsize 1000 750\r\nposition 300 100\r\nfullscreen 0\r\n");

  startGame({"SDL_AUDIODRIVER=dummy"});
  ASSERT_TRUE(findWindow()) << gameLog();
  ASSERT_TRUE(looping()) << gameLog();
  geometry(w, h, x, y);
  EXPECT_EQ(w, 1000);
  EXPECT_EQ(h, 750);
  EXPECT_EQ(x, 300);
  EXPECT_EQ(y, 100);
  ASSERT_TRUE(quitWithEscape()) << gameLog();

  std::ofstream(workdir / "WINDOW.DAT", std::ios::binary) << "kelmora-window 1\r\nsize 1000 -750\r\n\x01\x02";
  startGame({"SDL_AUDIODRIVER=dummy"});
  ASSERT_TRUE(findWindow()) << gameLog();
  ASSERT_TRUE(looping()) << gameLog();
  geometry(w, h, x, y);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  EXPECT_TRUE(quitWithEscape());
}

// A key pressed and let go within one frame, as xdotool's taps are, is not lost: each tap of F12 leaves a screenshot.
TEST_F(RealWindow, QuickKeyTapsAreNotLost) {
  startGame({"SDL_AUDIODRIVER=dummy"});
  ASSERT_TRUE(findWindow()) << gameLog();
  Picture picture;
  ASSERT_TRUE(waitForPicture(60, [](const Picture& p) {
    return channelDistance(p.at(p.w / 2, p.h / 3), 0xFF000000) > 30;
  }, picture)) << gameLog();
  int x = 0, y = 0;
  position(x, y);
  run("timeout 20 xdotool mousemove " + std::to_string(x + 700) + " " + std::to_string(y + 80));
  auto shots = [&] {
    int n = 0;
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(workdir / "screenshots", ec)) n += f.path().extension() == ".png";
    return n;
  };
  // One tap at a time, each some frames after the last one's picture: a key tapped in two frames running, or twice
  // within one frame, is one press.
  constexpr int kTaps = 12;
  for (int i = 0; i < kTaps; ++i) {
    run("timeout 20 xdotool key --delay 0 F12");
    for (int wait = 0; wait < 50 && shots() <= i; ++wait) std::this_thread::sleep_for(100ms);
    ASSERT_EQ(shots(), i + 1) << "tap " << i + 1 << " of " << kTaps << " left no screenshot";
    std::this_thread::sleep_for(250ms);
  }
  EXPECT_TRUE(quitWithEscape());
}

}  // namespace
