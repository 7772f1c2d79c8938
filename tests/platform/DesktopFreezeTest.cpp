// A window that is away (minimised or unfocused) freezes the game: its clock stands still for the span, so the
// frame pacer goes on at 60 frames a second afterwards instead of racing through a burst of frames.
#include <gtest/gtest.h>

#include "app/FramePacer.h"
#include "tests/platform/PlatformFixture.h"
#include "tests/support/HeadlessGame.h"

TEST_F(PlatformTest, TheClockDoesNotMoveWhileFrozen) {
  int before = MillisecondClock();
  headless::FreezeFor(5000);
  EXPECT_EQ(MillisecondClock(), before);
  EXPECT_EQ(headless::FrozenTotalMs(), 5000);
  SleepMilliseconds(16);
  EXPECT_EQ(MillisecondClock(), before + 16);
  headless::FreezeFor(250);
  headless::FreezeFor(0);
  EXPECT_EQ(MillisecondClock(), before + 16);
  EXPECT_EQ(headless::FrozenTotalMs(), 5250);
  // A new start counts afresh.
  LibShutdown();
  headless::UseHeadless(headless::Options{});
  ASSERT_EQ(LibInitialize(), 0);
  EXPECT_EQ(headless::FrozenTotalMs(), 0);
}

TEST(DesktopFreeze, ThePacerKeepsItsPaceAfterTheWindowComesBack) {
  HeadlessGame run;
  run.move(5, 5);
  ASSERT_TRUE(run.frames(150));  // into the third block: the meter shows the true rate
  // Away for a minute in the middle of a block.
  ASSERT_TRUE(run.frames(20));
  headless::FreezeFor(60000);
  int start = headless::Now();
  ASSERT_TRUE(run.frames(60));
  int spent = headless::Now() - start;
  // 60 frames at 60 a second: about one second, not a burst of frames without sleeping.
  EXPECT_GE(spent, 980);
  EXPECT_LE(spent, 1020);
  const FramePacer& pacer = *run.program.pacer;
  for (int i = 0; i < 60; ++i) EXPECT_LE(pacer.frameTimes[i], 17) << "frame time " << i;
  ASSERT_TRUE(run.frames(60));
  EXPECT_NEAR(1000.0 / pacer.averageFrameMs, 60.0, 0.5);
}
