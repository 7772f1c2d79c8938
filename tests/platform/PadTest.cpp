// The game pad on the headless platform: how fast and how finely its cursor moves, that it stays inside the
// picture, that it and the mouse are one pointer, what its buttons stand for, and pads plugged in and out.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/platform/PlatformFixture.h"

namespace {

class Pad : public PlatformTest {
 protected:
  int frames = 0;
  void SetUp() override {
    PlatformTest::SetUp();
    headless::ConnectPad(true);
    PumpMessages();  // the first pump only starts the pad's clock
  }
  // One frame of 60 a second: the clock moves on, then the pump reads the input.
  void frame() {
    ++frames;
    headless::Advance(frames % 3 == 0 ? 16 : 17);
    PumpMessages();
  }
  static std::pair<int, int> pointer() {
    int x = 0, y = 0;
    ReadMousePosition(&x, &y);
    return {x, y};
  }
  static std::pair<int, int> cursor() {
    int x = 0, y = 0;
    ReadPadCursor(&x, &y);
    return {x, y};
  }
};

TEST_F(Pad, FullTiltCrossesThePictureInAboutEightTenthsOfASecond) {
  struct Case {
    int fromX;
    double stick;
    int toX;
  } cases[] = {{0, 1.0, 799}, {799, -1.0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fromX);
    headless::SetMouse(c.fromX, 300);
    PumpMessages();
    headless::SetPadStick(c.stick, 0);
    const int start = headless::Now();
    int n = 0;
    while (pointer().first != c.toX && n < 200) {
      frame();
      ++n;
    }
    const int ms = headless::Now() - start;
    EXPECT_GE(ms, 700);
    EXPECT_LE(ms, 900);
    EXPECT_EQ(pointer().second, 300) << "a level stick keeps the row";
    headless::SetPadStick(0, 0);
    frame();
  }
}

TEST_F(Pad, ASmallTiltCreepsAPixelAtATimeAndTheDeadZoneRests) {
  headless::SetMouse(400, 300);
  PumpMessages();
  // Resting sticks a little off centre move nothing and leave the pointer to the mouse.
  for (auto [x, y] : std::vector<std::pair<double, double>>{{0.19, 0}, {0.13, -0.13}, {0, 0.15}}) {
    headless::SetPadStick(x, y);
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(pointer(), std::make_pair(400, 300));
    EXPECT_EQ(ReadPadCursor(nullptr, nullptr), 0);
  }
  headless::SetPadStick(0.3, 0);
  int last = 400, steps = 0;
  for (int i = 0; i < 120; ++i) {
    frame();
    const int x = pointer().first;
    ASSERT_LE(x - last, 1) << "frame " << i;
    ASSERT_GE(x, last);
    steps += x - last;
    last = x;
  }
  EXPECT_GT(steps, 5) << "a small tilt should still move";
  EXPECT_EQ(ReadPadCursor(nullptr, nullptr), 1);
}

TEST_F(Pad, TheDpadStepsOnePixelAPressAndRepeatsWhenHeld) {
  headless::SetMouse(400, 300);
  PumpMessages();
  // A tap let go before the frame still steps once.
  headless::SetPadButton(PAD_RIGHT, true);
  headless::SetPadButton(PAD_RIGHT, false);
  frame();
  EXPECT_EQ(pointer(), std::make_pair(401, 300));
  struct Case {
    int button, dx, dy;
  } cases[] = {{PAD_LEFT, -1, 0}, {PAD_UP, 0, -1}, {PAD_DOWN, 0, 1}, {PAD_RIGHT, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    auto [x0, y0] = pointer();
    headless::SetPadButton(c.button, true);
    frame();
    EXPECT_EQ(pointer(), std::make_pair(x0 + c.dx, y0 + c.dy)) << "one pixel on the press";
    for (int i = 0; i < 19; ++i) frame();  // about a third of a second: no repeat yet
    EXPECT_EQ(pointer(), std::make_pair(x0 + c.dx, y0 + c.dy));
    for (int i = 0; i < 40; ++i) frame();  // to a second: about 30 repeats a second after the delay
    const int moved = std::abs(pointer().first - x0) + std::abs(pointer().second - y0);
    EXPECT_GE(moved, 15);
    EXPECT_LE(moved, 25);
    headless::SetPadButton(c.button, false);
    frame();
  }
}

TEST_F(Pad, TheCursorStaysInsideThePicture) {
  headless::SetMouse(400, 300);
  PumpMessages();
  headless::SetPadStick(-1, -1);
  for (int i = 0; i < 120; ++i) frame();
  EXPECT_EQ(pointer(), std::make_pair(0, 0));
  headless::SetPadStick(1, 1);
  for (int i = 0; i < 120; ++i) frame();
  EXPECT_EQ(pointer(), std::make_pair(799, 599));
  headless::SetPadStick(0, 0);
  // The mouse on a bar of a letterboxed window lies outside the picture; the pad takes it from the nearest edge.
  headless::SetMouse(-50, 700);
  frame();
  EXPECT_EQ(pointer(), std::make_pair(-50, 700));
  headless::SetPadButton(PAD_RIGHT, true);
  frame();
  EXPECT_EQ(pointer(), std::make_pair(1, 599));
}

TEST_F(Pad, TheMouseAndThePadAreOnePointerWhicheverMovedLast) {
  headless::SetMouse(100, 100);
  PumpMessages();
  EXPECT_EQ(ReadPadCursor(nullptr, nullptr), 0);
  EXPECT_EQ(cursor(), std::make_pair(100, 100)) << "the pad's cursor waits where the mouse is";
  headless::SetPadButton(PAD_DOWN, true);
  frame();
  headless::SetPadButton(PAD_DOWN, false);
  EXPECT_EQ(ReadPadCursor(nullptr, nullptr), 1);
  EXPECT_EQ(pointer(), std::make_pair(100, 101));
  // A mouse that has not moved leaves the pointer where the pad put it; one that moves takes it back.
  headless::SetMouse(100, 100);
  frame();
  EXPECT_EQ(pointer(), std::make_pair(100, 101));
  headless::SetMouse(300, 250);
  frame();
  EXPECT_EQ(ReadPadCursor(nullptr, nullptr), 0);
  EXPECT_EQ(pointer(), std::make_pair(300, 250));
  headless::SetPadButton(PAD_LEFT, true);
  frame();
  EXPECT_EQ(pointer(), std::make_pair(299, 250));
  // The pad's buttons click where the pointer is, whichever placed it.
  headless::SetPadButton(PAD_A, true);
  frame();
  EXPECT_EQ(ReadMouseButtons(), 1);
}

TEST_F(Pad, EachButtonStandsForItsMouseButtonOrKeys) {
  const int kKeys[] = {KEY_SPACE, KEY_A, KEY_P, KEY_F, KEY_F1, KEY_PAGEUP, KEY_PAGEDOWN, KEY_ESCAPE, KEY_F12};
  struct Case {
    int button, mouse;
    std::vector<int> keys;
  } cases[] = {
      {PAD_A, 1, {}},
      {PAD_B, 2, {}},
      {PAD_X, 4, {}},
      {PAD_Y, 0, {KEY_A, KEY_P}},
      {PAD_LB, 0, {KEY_PAGEUP}},
      {PAD_RB, 0, {KEY_PAGEDOWN, KEY_F}},
      {PAD_START, 0, {KEY_F1}},
      {PAD_RT, 0, {KEY_SPACE}},
      {PAD_BACK, 0, {}},
      {PAD_UP, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    for (bool tap : {false, true}) {
      headless::SetPadButton(c.button, true);
      if (tap) headless::SetPadButton(c.button, false);  // let go before the frame: still seen once
      frame();
      EXPECT_EQ(ReadPadButtons(), c.button);
      EXPECT_EQ(ReadMouseButtons(), c.mouse);
      for (int key : kKeys) {
        bool expected = std::find(c.keys.begin(), c.keys.end(), key) != c.keys.end();
        EXPECT_EQ(IsKeyDown(key) != 0, expected) << "key " << key;
      }
      EXPECT_NE(AnyInputDown(2), 0);
      EXPECT_EQ(AnyInputDown(1) != 0, !c.keys.empty());
      headless::SetPadButton(c.button, false);
      frame();
      EXPECT_EQ(ReadPadButtons(), 0);
      EXPECT_EQ(ReadMouseButtons(), 0);
      EXPECT_EQ(AnyInputDown(7), 0);
    }
  }
  // The keyboard's own keys stay its own: a pad let go does not let go of a key held on the keyboard.
  headless::SetKey(KEY_SPACE, true);
  headless::SetPadButton(PAD_RT, true);
  frame();
  headless::SetPadButton(PAD_RT, false);
  frame();
  EXPECT_NE(IsKeyDown(KEY_SPACE), 0);
}

TEST_F(Pad, APadPluggedInIsTakenAndOnePulledOutIsDroppedWithItsButtons) {
  headless::ConnectPad(false);
  frame();
  EXPECT_EQ(PadsConnected(), 0);
  headless::SetPadButton(PAD_A, true);
  headless::SetPadStick(1, 0);
  frame();
  EXPECT_EQ(ReadPadButtons(), 0) << "no pad, no pad input";
  EXPECT_EQ(ReadMouseButtons(), 0);
  EXPECT_EQ(ReadPadCursor(nullptr, nullptr), 0);

  headless::ConnectPad(true);
  EXPECT_EQ(PadsConnected(), 1);
  headless::SetPadStick(1, 0);
  headless::SetPadButton(PAD_A, true);
  headless::SetPadButton(PAD_RT, true);
  frame();
  frame();
  EXPECT_EQ(ReadPadCursor(nullptr, nullptr), 1);
  EXPECT_EQ(ReadMouseButtons(), 1);
  EXPECT_NE(IsKeyDown(KEY_SPACE), 0);
  const auto at = pointer();
  headless::ConnectPad(false);
  frame();
  EXPECT_EQ(PadsConnected(), 0);
  EXPECT_EQ(ReadMouseButtons(), 0) << "the pulled pad's button is let go";
  EXPECT_EQ(IsKeyDown(KEY_SPACE), 0);
  EXPECT_EQ(ReadPadCursor(nullptr, nullptr), 0) << "its cursor is no longer drawn";
  EXPECT_EQ(pointer(), at) << "the pointer stays where the pad left it";

  headless::ConnectPad(true);
  headless::SetPadButton(PAD_B, true);
  frame();
  EXPECT_EQ(ReadMouseButtons(), 2);
}

// The system pointer is warped to the pad's cursor: the window point chosen for a pixel of the picture maps back
// to that pixel, inside the letterboxed picture, on a 1280 × 800 handheld screen as on others.
TEST(PadWarp, APictureSPixelAndItsWindowPointMapToEachOther) {
  const headless::Box box = headless::Letterbox(1280, 800);
  EXPECT_EQ(box.x, 107);
  EXPECT_EQ(box.y, 0);
  EXPECT_EQ(box.w, 1066);
  EXPECT_EQ(box.h, 800);
  struct Size {
    int ww, wh, dw, dh;
  } sizes[] = {{800, 600, 800, 600}, {1280, 800, 1280, 800}, {1920, 1080, 1920, 1080}, {1100, 750, 1100, 750},
               {1280, 800, 2560, 1600}};
  for (const Size& s : sizes) {
    for (auto [gx, gy] : std::vector<std::pair<int, int>>{{0, 0}, {799, 599}, {0, 599}, {400, 300}, {123, 456}}) {
      int wx = -1, wy = -1, bx = -1, by = -1;
      headless::PicturePointToWindow(gx, gy, s.ww, s.wh, s.dw, s.dh, wx, wy);
      headless::MapWindowPoint(wx, wy, s.ww, s.wh, s.dw, s.dh, bx, by);
      EXPECT_EQ(bx, gx) << s.ww << "x" << s.wh << " at " << gx << "," << gy;
      EXPECT_EQ(by, gy) << s.ww << "x" << s.wh << " at " << gx << "," << gy;
    }
  }
}

}  // namespace
