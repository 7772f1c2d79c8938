// Fullscreen and the letterbox bars. Headless: clicks whose window point lies on a bar reach the game outside the
// picture and hit nothing. In a real window: the installed game, started by its launcher under a window manager,
// fills the screen on Alt+Enter with the picture letterboxed, a click at the story button's scaled place starts
// the story, F11 brings the window back, and a minimised or unfocused window spends no time.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "tests/game/GameRun.h"
#include "tests/game/InstallTree.h"
#include "tests/game/ScreenCompare.h"
#include "tests/game/XServer.h"
#include "tests/support/HeadlessGame.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using install::run;
using screen::Picture;
using screen::Reference;
using screen::agreement;
using screen::channelDistance;
using screen::readPpm;

// Where a window of w × h puts a point on its bars, as the game reads it.
std::vector<std::pair<int, int>> barPoints() {
  std::vector<std::pair<int, int>> points;
  struct Place {
    int w, h, wx, wy;
  } places[] = {
      {1920, 1080, 100, 300}, {1920, 1080, 239, 700}, {1920, 1080, 1680, 300}, {1920, 1080, 1900, 1000},
      {800, 1000, 300, 100},  {800, 1000, 500, 850},  {1100, 750, 10, 412},     {1100, 750, 1090, 412},
  };
  for (const Place& p : places) {
    int gx = 0, gy = 0;
    headless::MapWindowPoint(p.wx, p.wy, p.w, p.h, p.w, p.h, gx, gy);
    points.push_back({gx, gy});
  }
  return points;
}

TEST(FullscreenBars, ClicksOnTheBarsHitNoButtonAndNoCell) {
  whole::GameRun g;
  ASSERT_TRUE(g.running);
  g.run(3);
  for (auto [x, y] : barPoints()) {
    ASSERT_TRUE(x < 0 || x > 799 || y < 0 || y > 599) << x << "," << y;
    g.click(x, y);
    ASSERT_TRUE(g.game().titleActive) << "a click at " << x << "," << y << " left the title";
    ASSERT_FALSE(g.game().optionsOpen);
    ASSERT_FALSE(g.game().loadWindowOpen);
  }
  // Into the first battle, through the story with Space held and the banner.
  g.click(buttons::kStoryButton.x, buttons::kStoryButton.y);
  ASSERT_TRUE(g.game().storyActive);
  headless::SetKey(KEY_SPACE, true);
  for (int i = 0; i < 20000 && (g.game().storyActive || g.game().startBannerActive); ++i) {
    headless::SetMouseButton(0, i % 2 == 0 && g.game().storyActive);
    g.frame();
  }
  headless::ReleaseAll();
  g.run(2);
  GameState& game = g.game();
  ASSERT_FALSE(game.storyActive || game.startBannerActive || game.titleActive) << "no battle reached";
  g.click(200, 200);  // a cell of the board: hovered
  int col = game.hoverCol, row = game.hoverRow, gold = game.gold, wave = game.waveIndex, frame = game.showHexFrame;
  ASSERT_EQ(col, 6);
  ASSERT_EQ(row, 5);
  for (auto [x, y] : barPoints()) {
    g.click(x, y);
    EXPECT_EQ(game.hoverCol, col) << x << "," << y;
    EXPECT_EQ(game.hoverRow, row) << x << "," << y;
    EXPECT_EQ(game.selectedIndex, -1) << x << "," << y;
    EXPECT_EQ(game.battlePaused, 0) << x << "," << y;
    EXPECT_EQ(game.gold, gold) << x << "," << y;
    EXPECT_EQ(game.waveIndex, wave) << x << "," << y;
    EXPECT_EQ(game.showHexFrame, frame) << x << "," << y;
  }
}

constexpr int kTitleRows = 290;  // above the buttons, which light up under the mouse
constexpr int kScreenW = 1920, kScreenH = 1080;
// 1920 × 1080 holds the picture at 1.8 times: 1440 × 1080 at x 240.
constexpr double kScale = 1.8;
constexpr int kLeft = 240;

class FullscreenWindow : public ::testing::Test {
 public:
  xserver::Server server;
  xserver::WindowManager manager;
  pid_t game = -1, other = -1;
  int gameStatus = -1;
  std::string display, window;
  fs::path workdir, home;
  std::unique_ptr<install::Tree> tree;

  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "import", "openbox", "xprop", "xwininfo", "xmessage"})
      ASSERT_FALSE(run(std::string("command -v ") + tool).empty()) << tool << " is missing: run scripts/setup.sh";
    workdir = fs::temp_directory_path() / ("kelmora-fullscreen-" + std::to_string(getpid()));
    fs::remove_all(workdir);
    fs::create_directories(workdir);
    home = workdir / "home";
    tree = std::make_unique<install::Tree>("fullscreen-install");
    ASSERT_EQ(tree->status, 0) << tree->log;
    ASSERT_TRUE(server.start(workdir / "xvfb.log", "1920x1080x24")) << "Xvfb did not start: " << server.trouble;
    display = server.display;
    setenv("DISPLAY", display.c_str(), 1);
    ASSERT_TRUE(manager.start(server, workdir / "openbox.log")) << "the window manager did not start: "
                                                                 << manager.trouble;
  }

  void TearDown() override {
    for (pid_t* p : {&game, &other}) {
      if (*p > 0) {
        kill(*p, p == &game ? SIGKILL : SIGTERM);
        waitpid(*p, nullptr, 0);
        *p = -1;
      }
    }
    manager.stop();
    server.stop();
    std::error_code ec;
    fs::remove_all(workdir, ec);
  }

  pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& environment, const char* log) {
    pid_t pid = fork();
    if (pid == 0) {
      if (chdir(workdir.c_str()) != 0) _exit(126);
      int out = open((workdir / log).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(out, 1);
      dup2(out, 2);
      std::vector<char*> args, env;
      for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      if (environment.empty()) {
        execvp(args[0], args.data());
      } else {
        // The sanitizer build's settings reach the game too (the desktop libraries leak a little at exit).
        std::vector<std::string> passed(environment);
        for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
          if (const char* value = std::getenv(name)) passed.push_back(std::string(name) + "=" + value);
        }
        for (const std::string& e : passed) env.push_back(const_cast<char*>(e.c_str()));
        env.push_back(nullptr);
        execve(args[0], args.data(), env.data());
      }
      _exit(127);
    }
    return pid;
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
    return "display " + display + ", game status " + std::to_string(gameStatus) + ", its output:\n" +
           std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  bool findWindow() {
    for (int i = 0; i < 200 && gameRunning(); ++i) {
      std::string found = run("timeout 20 xdotool search --name '^Kelmora$' 2>/dev/null");
      if (!found.empty()) {
        window = found.substr(0, found.find('\n'));
        return true;
      }
      std::this_thread::sleep_for(100ms);
    }
    return false;
  }

  // The client area on the screen (xdotool's position is off by the frame of the window manager).
  void geometry(int& x, int& y, int& w, int& h) {
    x = y = w = h = -1;
    std::string g = run("timeout 20 xwininfo -id " + window + " 2>/dev/null");
    auto field = [&](const char* name, int& out) {
      size_t at = g.find(name);
      if (at != std::string::npos) std::sscanf(g.c_str() + at + std::strlen(name), "%d", &out);
    };
    field("Absolute upper-left X:", x);
    field("Absolute upper-left Y:", y);
    field("Width:", w);
    field("Height:", h);
  }

  bool waitForGeometry(int wantW, int wantH) {
    int x, y, w, h;
    for (int i = 0; i < 50; ++i) {
      geometry(x, y, w, h);
      if (w == wantW && h == wantH) return true;
      std::this_thread::sleep_for(100ms);
    }
    return false;
  }

  // The whole screen.
  Picture shot() {
    Picture screen;
    fs::path file = workdir / "shot.ppm";
    fs::remove(file);
    run("timeout 20 import -window root -depth 8 ppm:" + file.string() + " 2>/dev/null");
    readPpm(file, screen);
    return screen;
  }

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

  void clickAt(int x, int y) {
    run("timeout 20 xdotool mousemove " + std::to_string(x) + " " + std::to_string(y));
    std::this_thread::sleep_for(100ms);
    run("timeout 20 xdotool mousedown 1");
    std::this_thread::sleep_for(120ms);
    run("timeout 20 xdotool mouseup 1");
  }

  long cpuTicks() {
    // The launcher execs the game, so the game has the launcher's process id.
    std::ifstream in("/proc/" + std::to_string(game) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long user = 0, system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
      if (i == 14) user = std::stol(field);
      if (i == 15) system = std::stol(field);
    }
    return user + system;
  }
};

TEST_F(FullscreenWindow, AltEnterFillsTheScreenLetterboxedAndClicksMapThroughTheBars) {
  const Reference& ref = Reference::get();
  game = spawn({(tree->prefix / "bin/kelmora").string()},
               {"HOME=" + home.string(), "DISPLAY=" + display, "PATH=/usr/bin:/bin", "SDL_AUDIODRIVER=dummy"},
               "game.log");
  ASSERT_TRUE(findWindow()) << "no window captioned Kelmora; " << gameLog();
  ASSERT_TRUE(waitForGeometry(800, 600)) << gameLog();
  int x, y, w, h;
  geometry(x, y, w, h);
  Picture picture;
  ASSERT_TRUE(waitForPicture(20, [&](const Picture& p) {
    return agreement(p, ref.title, kTitleRows, 1, x, y, 8) > 0.98;
  }, picture)) << "the title is not shown; " << gameLog();

  // Alt+Enter: the whole screen, the picture 1440 × 1080 in the middle, black bars either side.
  run("timeout 20 xdotool mousemove " + std::to_string(x + 700) + " " + std::to_string(y + 100));
  run("timeout 20 xdotool key --window " + window + " alt+Return");
  ASSERT_TRUE(waitForGeometry(kScreenW, kScreenH)) << "Alt+Enter did not fill the screen";
  EXPECT_NE(run("timeout 20 xprop -id " + window + " _NET_WM_STATE").find("_NET_WM_STATE_FULLSCREEN"),
            std::string::npos);
  auto letterboxed = [&](const Picture& p) {
    if (p.w != kScreenW || p.h != kScreenH) return false;
    for (int row = 0; row < kScreenH; row += 30) {
      for (int col : {0, 120, 238, 1682, 1800, 1919}) {
        if (channelDistance(p.at(col, row), 0xFF000000u) > 4) return false;
      }
    }
    return agreement(p, ref.title, kTitleRows, kScale, kLeft, 0, 40) > 0.9;
  };
  ASSERT_TRUE(waitForPicture(10, letterboxed, picture)) << "the fullscreen title is not letterboxed at 4:3: agreement "
      << agreement(picture, ref.title, kTitleRows, kScale, kLeft, 0, 40) << ", screen " << picture.w << "x" << picture.h
      << ", left bar " << std::hex << (picture.w > 120 ? picture.at(120, 500) : 0) << std::dec;

  // On the left bar at the story button's height: the title stays.
  clickAt(120, static_cast<int>(330 * kScale));
  std::this_thread::sleep_for(700ms);
  picture = shot();
  EXPECT_GT(agreement(picture, ref.title, kTitleRows, kScale, kLeft, 0, 40), 0.9) << "a click on the bar did something";
  // The story button's point (400, 330) of the picture lies at (960, 594) of the screen.
  clickAt(kLeft + static_cast<int>(400 * kScale), static_cast<int>(330 * kScale));
  ASSERT_TRUE(waitForPicture(10, [&](const Picture& p) {
    return agreement(p, ref.story, 500, kScale, kLeft, 0, 40) > 0.95;
  }, picture)) << "the click at the button's scaled place did not start the story";

  // Minimised, the game runs no frame and spends (almost) no processor time; running, it spends some 0.7 s a second
  // here (software drawing on the virtual screen).
  run("timeout 20 xdotool windowminimize " + window);
  std::this_thread::sleep_for(500ms);
  long before = cpuTicks();
  std::this_thread::sleep_for(2000ms);
  long spent = cpuTicks() - before;
  EXPECT_LE(spent, 10) << "ticks of processor time in two seconds minimised";
  run("timeout 20 xdotool windowactivate " + window);

  // Another window takes the focus: frozen just the same.
  other = spawn({"xmessage", "-geometry", "+0+0", "another window"}, {}, "xmessage.log");
  std::string otherWindow;
  for (int i = 0; i < 100 && otherWindow.empty(); ++i) {
    otherWindow = run("timeout 20 xdotool search --name '^xmessage$' 2>/dev/null");
    if (otherWindow.empty()) std::this_thread::sleep_for(100ms);
  }
  ASSERT_FALSE(otherWindow.empty()) << "xmessage did not show";
  otherWindow = otherWindow.substr(0, otherWindow.find('\n'));
  run("timeout 20 xdotool windowactivate " + otherWindow);
  std::this_thread::sleep_for(700ms);
  before = cpuTicks();
  std::this_thread::sleep_for(2000ms);
  spent = cpuTicks() - before;
  EXPECT_LE(spent, 10) << "ticks of processor time in two seconds without the focus";
  run("timeout 20 xdotool windowactivate " + window);

  // F11: back to the window (which also shows the game runs again).
  std::this_thread::sleep_for(500ms);
  run("timeout 20 xdotool key --window " + window + " F11");
  ASSERT_TRUE(waitForGeometry(800, 600)) << "F11 did not bring the window back";
  ASSERT_TRUE(gameRunning());

  run("timeout 20 xdotool keydown Escape");
  std::this_thread::sleep_for(300ms);
  run("timeout 20 xdotool keyup Escape");
  for (int i = 0; i < 150 && gameRunning(); ++i) std::this_thread::sleep_for(100ms);
  ASSERT_FALSE(gameRunning()) << "Escape held did not end the program";
  ASSERT_TRUE(WIFEXITED(gameStatus));
  EXPECT_EQ(WEXITSTATUS(gameStatus), 0) << gameLog();
  // The launcher's player folder holds the settings the game wrote.
  fs::path user = home / ".local/share/kelmora";
  EXPECT_TRUE(fs::exists(user / "CONFIG.DAT"));
  EXPECT_TRUE(fs::is_symlink(user / "date"));
  EXPECT_FALSE(fs::exists(workdir / "CONFIG.DAT"));
}

}  // namespace
