// The mode chain, the click rule and the strict hit rectangles.
#include <gtest/gtest.h>

#include "app/Dispatch.h"
#include "tests/support/HeadlessGame.h"

namespace {

// Drives a GameState through a headless run, by setting mode flags and mouse fields directly or by
// feeding input and stepping frames, then checks fields, logged calls and presented pixels. Tests
// that pass false to HeadlessGame run without data files; the start-up and battle music tests use
// the default. Each test builds its own HeadlessGame, so flags it changes need no restoring.
TEST(Dispatch, StartsWithTitleStoryAndBannerFlagsSet) {
  HeadlessGame run;
  ASSERT_TRUE(run.running);
  EXPECT_EQ(run.game().titleActive, 1);
  EXPECT_EQ(run.game().storyActive, 1);
  EXPECT_EQ(run.game().startBannerActive, 1);
  EXPECT_EQ(run.game().meterSuppressed(), 1);
}

TEST(Dispatch, MeterSuppressedFollowsTheModeFlags) {
  HeadlessGame run(false);
  GameState& g = run.game();
  struct Case { int story, ending, save, expected; } cases[] = {
      {0, 0, 0, 0}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    g.storyActive = c.story;
    g.endingActive = c.ending;
    g.saveWindowActive = c.save;
    EXPECT_EQ(g.meterSuppressed(), c.expected) << c.story << c.ending << c.save;
  }
}

TEST(Dispatch, OnlyTheBattleStartsTheBattleMusic) {
  HeadlessGame run;
  GameState& g = run.game();
  // endingActive is not in this list, so it is cleared separately below and is not tried as a
  // blocking mode.
  int* flags[] = {&g.titleActive, &g.storyActive, &g.startBannerActive, &g.clearBannerActive,
                  &g.saveWindowActive, &g.gameOverActive};
  auto battleMusicPlays = [&] {
    // Logging covers just one dispatched frame, and clearing first keeps calls from earlier frames
    // out of the search.
    headless::SetLogging(true);
    headless::ClearCalls();
    dispatchFrame(g);
    headless::SetLogging(false);
    for (const headless::Call& c : headless::Calls()) {
      if (c.op == headless::Op::PlaySound && c.handle == g.music[kMusicBattle]) return true;
    }
    return false;
  };
  for (int* f : flags) *f = 0;
  g.endingActive = 0;
  g.villageLife = 15;
  EXPECT_TRUE(battleMusicPlays());
  for (int* f : flags) {
    for (int* other : flags) *other = 0;
    *f = 1;
    // The battle frame above left this music started; without the stop, a missing PlaySound could
    // mean it was still playing.
    StopSoundHandle(g.music[kMusicBattle]);
    EXPECT_FALSE(battleMusicPlays());
  }
}

TEST(Dispatch, PreviousButtonsAreRememberedAtTheEndOfTheFrame) {
  HeadlessGame run(false);
  GameState& g = run.game();
  headless::SetMouseButton(0, true);
  headless::SetMouseButton(2, true);
  run.frames(1);
  EXPECT_EQ(g.prevLeftDown, 1);
  EXPECT_EQ(g.prevRightDown, 0);
  EXPECT_EQ(g.prevMiddleDown, 1);
  // Button n sets bit n, so buttons 0 and 2 give 1 + 4 = 5.
  EXPECT_EQ(g.mouseButtons, 5);
}

TEST(Dispatch, ClickIsAFreshPressAndHitRectanglesAreStrict) {
  HeadlessGame run(false);
  GameState& g = run.game();
  int image = CreateBlankImage(40, 20, 0);
  // At (100, 50) a 40x20 image has edges at x 100 and 140, y 50 and 70. Points on an edge miss, so
  // the outermost hits are (101, 51) and (139, 69).
  struct Case { int x, y; bool hit; } cases[] = {
      {100, 50, false}, {101, 51, true}, {139, 69, true}, {140, 60, false}, {120, 70, false}, {99, 60, false},
  };
  for (const Case& c : cases) {
    g.mouseX = c.x;
    g.mouseY = c.y;
    EXPECT_EQ(g.mouseOver(100, 50, image) != 0, c.hit) << c.x << "," << c.y;
    // The queried size is left in the game state on a miss as well as on a hit.
    EXPECT_EQ(g.queryW, 40);
    EXPECT_EQ(g.queryH, 20);
  }
  g.mouseX = 120;
  g.mouseY = 60;
  g.mouseButtons = 1;
  g.prevLeftDown = 0;
  EXPECT_TRUE(g.clickedOn(100, 50, image));
  g.prevLeftDown = 1;  // still held from the previous frame
  EXPECT_FALSE(g.clickedOn(100, 50, image));
}

TEST(Dispatch, RunsWithoutAnyDataFiles) {
  HeadlessGame run(false);
  ASSERT_TRUE(run.running);
  EXPECT_EQ(run.game().backgroundImage, -1);
  EXPECT_TRUE(run.frames(120));
  EXPECT_EQ(headless::PresentedPixel(400, 300) & 0xFFFFFF, 0u);
}

TEST(Program, HeldEscapeEndsTheLoop) {
  HeadlessGame run(false);
  EXPECT_TRUE(run.frames(3));
  headless::SetKey(KEY_ESCAPE, true);
  EXPECT_FALSE(run.frames(1));
  headless::SetKey(KEY_ESCAPE, false);
}

} // namespace
