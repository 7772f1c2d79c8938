// The game pad in a real window: SDL's virtual joystick is plugged into the running program under its own X
// server, plays the title's menu, is pulled out and plugged in again; the system pointer follows the pad's cursor
// (they are one pointer) until the real mouse moves; in fullscreen on a 1280 × 800 screen the cursor and the
// pointer stay on the letterboxed picture, off the bars.
#include <gtest/gtest.h>
#include <SDL.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "app/GameState.h"
#include "app/Program.h"
#include "platform/Platform.h"
#include "platform/PlatformHeadless.h"
#include "tests/game/XServer.h"
#include "tests/support/Buttons.h"

namespace fs = std::filesystem;

namespace {

class PadWindow : public ::testing::Test {
 public:
  xserver::Server x;
  fs::path workdir, previousDir;
  Program program{};
  bool started = false;
  SDL_Joystick* pad = nullptr;
  int padIndex = -1;

  GameState& g() { return *program.game; }

  xserver::WindowManager manager;

  // An X server with a screen of `screen` (and a window manager if asked), and the game in a fresh folder, started
  // in a window on it.
  void start(const char* screen, const char* windowFile = nullptr, bool managed = false) {
    workdir = fs::temp_directory_path() / ("kelmora-padwindow-" + std::to_string(getpid()));
    fs::remove_all(workdir);
    fs::create_directories(workdir);
    fs::create_directory_symlink(KELMORA_DATA_DIR, workdir / "date");
    if (windowFile) std::ofstream(workdir / "WINDOW.DAT", std::ios::binary) << windowFile;
    ASSERT_TRUE(x.start(workdir / "xvfb.log", screen)) << x.trouble;
    setenv("DISPLAY", x.display.c_str(), 1);
    if (managed) {
      ASSERT_TRUE(manager.start(x, workdir / "openbox.log")) << "the window manager did not start: " << manager.trouble;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    previousDir = fs::current_path();
    fs::current_path(workdir);
    headless::UseWindow();
    ASSERT_EQ(startProgram(program), 0) << SDL_GetError();
    started = true;
    ASSERT_FALSE(headless::Active());
    frames(10);
  }

  void TearDown() override {
    if (pad) SDL_JoystickClose(pad);
    if (padIndex >= 0) SDL_JoystickDetachVirtual(padIndex);
    if (started) stopProgram(program);
    if (!previousDir.empty()) fs::current_path(previousDir);
    manager.stop();
    x.stop();
    std::error_code ec;
    fs::remove_all(workdir, ec);
  }

  bool frames(int n) {
    for (int i = 0; i < n; ++i)
      if (!stepProgram(program)) return false;
    return true;
  }

  // Plugs the virtual pad in; the program takes it at one of its next frames.
  void plugIn() {
    padIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                         SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(padIndex, 0) << SDL_GetError();
    pad = SDL_JoystickOpen(padIndex);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    for (int i = 0; i < 60 && g().padConnected == 0; ++i) frames(1);
  }
  void pullOut() {
    SDL_JoystickClose(pad);
    pad = nullptr;
    SDL_JoystickDetachVirtual(padIndex);
    padIndex = -1;
    for (int i = 0; i < 60 && g().padConnected != 0; ++i) frames(1);
  }

  void stick(double sx, double sy) {
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(std::lround(sx * 32767)));
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(std::lround(sy * 32767)));
  }
  void hold(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(pad, b, down ? 1 : 0); }
  void press(SDL_GameControllerButton b) {
    hold(b, true);
    frames(2);
    hold(b, false);
    frames(2);
  }

  // The stick from afar, a small tilt near, the d-pad (a frame down, a frame up) for the last pixels.
  bool steer(int tx, int ty) {
    bool stepped = false;
    for (int i = 0; i < 900; ++i) {
      int cx = 0, cy = 0;
      ReadPadCursor(&cx, &cy);
      const int dx = tx - cx, dy = ty - cy;
      for (auto b : {SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_UP,
                     SDL_CONTROLLER_BUTTON_DPAD_DOWN})
        hold(b, false);
      if (dx == 0 && dy == 0 && !stepped) {
        stick(0, 0);
        frames(1);
        return true;
      }
      const double d = std::hypot(dx, dy);
      if (d > 40) {
        stick(dx / d, dy / d);
      } else if (d > 6) {
        stick(0.45 * dx / d, 0.45 * dy / d);
      } else {
        stick(0, 0);
        if (!stepped) {
          if (dx) hold(dx > 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
          if (dy) hold(dy > 0 ? SDL_CONTROLLER_BUTTON_DPAD_DOWN : SDL_CONTROLLER_BUTTON_DPAD_UP, true);
        }
        stepped = !stepped && (dx || dy);
      }
      if (!frames(1)) return false;
    }
    return false;
  }

  static SDL_Window* window() {
    for (Uint32 id = 1; id < 16; ++id)
      if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
  }
  // Where the X pointer is, as a point of the picture.
  static void systemPointer(int& gx, int& gy, int* windowX = nullptr) {
    int sx = 0, sy = 0, wx = 0, wy = 0, ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetGlobalMouseState(&sx, &sy);
    SDL_Window* w = window();
    SDL_GetWindowPosition(w, &wx, &wy);
    SDL_GetWindowSize(w, &ww, &wh);
    SDL_GetWindowSizeInPixels(w, &dw, &dh);
    if (windowX) *windowX = sx - wx;
    headless::MapWindowPoint(sx - wx, sy - wy, ww, wh, dw, dh, gx, gy);
  }
};

TEST_F(PadWindow, AVirtualPadPlugsInPlaysTheTitleMenuAndLeadsThePointer) {
  start("1024x768x24");
  ASSERT_EQ(g().titleActive, 1);
  EXPECT_EQ(g().padConnected, 0);
  plugIn();
  ASSERT_EQ(g().padConnected, 1) << "the pad plugged in while the game runs is not taken";

  ASSERT_TRUE(steer(buttons::kOptionsButton.x, buttons::kOptionsButton.y));
  EXPECT_EQ(g().padPointer, 1);
  int px = 0, py = 0;
  systemPointer(px, py);
  EXPECT_NEAR(px, buttons::kOptionsButton.x, 1) << "the system pointer does not follow the pad's cursor";
  EXPECT_NEAR(py, buttons::kOptionsButton.y, 1);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE) << "two pointers: the system's is still shown";
  // KELMORA_PAD_SHOTS=DIR keeps a picture of the screen with the pad's cursor on the title, to look at.
  if (const char* shots = std::getenv("KELMORA_PAD_SHOTS")) {
    std::string shot = "DISPLAY=" + x.display + " timeout 20 import -window root " + shots + "/pad-window-title.png";
    EXPECT_EQ(std::system(shot.c_str()), 0);
  }
  press(SDL_CONTROLLER_BUTTON_A);
  ASSERT_EQ(g().optionsOpen, 1);
  press(SDL_CONTROLLER_BUTTON_B);
  ASSERT_EQ(g().optionsOpen, 0);

  // The real mouse moves: it has the pointer again, shown, where it is.
  int wx = 0, wy = 0;
  SDL_GetWindowPosition(window(), &wx, &wy);
  std::string move = "DISPLAY=" + x.display + " timeout 20 xdotool mousemove " + std::to_string(wx + 120) + " " +
                     std::to_string(wy + 90);
  ASSERT_EQ(std::system(move.c_str()), 0);
  for (int i = 0; i < 60 && g().padPointer; ++i) frames(1);
  EXPECT_EQ(g().padPointer, 0);
  EXPECT_EQ(g().mouseX, 120);
  EXPECT_EQ(g().mouseY, 90);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);

  // Pulled out and plugged in again without a restart; then the story is started with it.
  pullOut();
  EXPECT_EQ(g().padConnected, 0);
  plugIn();
  ASSERT_EQ(g().padConnected, 1);
  ASSERT_TRUE(steer(buttons::kStoryButton.x, buttons::kStoryButton.y));
  press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(g().titleActive, 0);
  EXPECT_EQ(g().storyActive, 1);
}

TEST_F(PadWindow, InFullscreenOnA1280By800ScreenTheCursorStaysOnThePicture) {
  start("1280x800x24", "kelmora-window 1\r\nsize 800 600\r\nfullscreen 1\r\n", true);
  int ww = 0, wh = 0;
  for (int i = 0; i < 120 && (ww != 1280 || wh != 800); ++i) {
    frames(1);
    SDL_GetWindowSize(window(), &ww, &wh);
  }
  ASSERT_EQ(ww, 1280);
  ASSERT_EQ(wh, 800);
  plugIn();
  ASSERT_EQ(g().padConnected, 1);
  // The picture fills the height: 1066 × 800 from x 107. Pushed into each corner, the cursor stops at the
  // picture's edge and the system pointer with it, never on a bar.
  struct Corner {
    double sx, sy;
    int gx, gy;
  } corners[] = {{-1, -1, 0, 0}, {1, 1, 799, 599}, {-1, 1, 0, 599}, {1, -1, 799, 0}};
  for (const Corner& c : corners) {
    SCOPED_TRACE(std::to_string(c.gx) + "," + std::to_string(c.gy));
    stick(c.sx, c.sy);
    frames(90);
    int cx = 0, cy = 0;
    ReadPadCursor(&cx, &cy);
    EXPECT_EQ(cx, c.gx);
    EXPECT_EQ(cy, c.gy);
    int px = 0, py = 0, windowX = 0;
    systemPointer(px, py, &windowX);
    EXPECT_EQ(px, c.gx);
    EXPECT_EQ(py, c.gy);
    EXPECT_GE(windowX, 107);
    EXPECT_LT(windowX, 107 + 1066);
  }
  stick(0, 0);
}

}  // namespace
