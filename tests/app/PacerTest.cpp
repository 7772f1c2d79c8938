// The 60 Hz schedule on the virtual clock: sleeps advance it, work is simulated with Advance.
#include <gtest/gtest.h>

#include "app/FramePacer.h"
#include "tests/support/HeadlessGame.h"

namespace {

struct PacerTest : ::testing::Test {
  HeadlessGame run{false};
  FramePacer pacer{};
  void SetUp() override { lastFrameEnd = 0; }
  // One frame that does `workMs` of work before waiting; returns how long the wait slept.
  int frame(int workMs) {
    headless::Advance(workMs);
    int before = headless::Now();
    pacer.wait();
    return headless::Now() - before;
  }
};

TEST_F(PacerTest, FirstFrameDoesNotWaitAndLaterFramesKeepTheSchedule) {
  EXPECT_EQ(frame(5), 0);
  int anchor = pacer.blockStart;
  for (int k = 1; k < 60; ++k) {
    frame(2);
    EXPECT_EQ(headless::Now(), anchor + static_cast<int>(k * 16.666666666666668)) << "frame " << k;
  }
  // Frame 0 of the next block is scheduled a whole second after the previous frame 0.
  frame(2);
  EXPECT_EQ(headless::Now(), anchor + 1000);
  EXPECT_EQ(pacer.blockStart, anchor + 1000);
}

TEST_F(PacerTest, FirstMeterValueIsMeasuredFromClockZeroThenTheTrueRate) {
  int start = headless::Now();
  for (int k = 0; k < 60; ++k) frame(1);
  ASSERT_NE(pacer.averageFrameMs, 0.0);
  // The first entry spans the whole clock value at the first frame, so the first reading is close to 0.0.
  EXPECT_EQ(pacer.frameTimes[0], start + 1);
  EXPECT_LT(1000.0 / pacer.averageFrameMs, 0.1);
  for (int k = 0; k < 60; ++k) frame(1);
  EXPECT_NEAR(1000.0 / pacer.averageFrameMs, 60.0, 0.1);
}

TEST_F(PacerTest, LateFrameIsMadeUpWithinItsBlock) {
  frame(0);
  int anchor = pacer.blockStart;
  for (int k = 1; k <= 9; ++k) frame(1);
  // Frame 10 takes 100 ms: the next frames do not sleep until the schedule is met again.
  EXPECT_EQ(frame(100), 0);
  int k = 11;
  for (; headless::Now() + 1 > anchor + static_cast<int>(k * 16.666666666666668); ++k) EXPECT_EQ(frame(1), 0) << k;
  EXPECT_GT(frame(1), 0) << "frame " << k << " is back on schedule";
}

TEST_F(PacerTest, LatenessIsNotCarriedIntoTheNextBlock) {
  frame(0);
  EXPECT_EQ(frame(3000), 0);  // far later than the whole block
  for (int k = 2; k < 60; ++k) EXPECT_EQ(frame(1), 0) << k;
  EXPECT_EQ(frame(1), 0);  // frame 0 of the next block: already past its second
  int anchor = pacer.blockStart;
  EXPECT_EQ(anchor, headless::Now());
  frame(1);
  EXPECT_EQ(headless::Now(), anchor + 16);
}

TEST_F(PacerTest, MeterDrawsNothingBeforeTheFirstBlock) {
  headless::SetLogging(true);
  headless::ClearCalls();
  pacer.drawMeter(730, 580);
  EXPECT_TRUE(headless::Calls().empty());
  pacer.averageFrameMs = 1000.0 / 60.0;
  pacer.drawMeter(730, 580);
  ASSERT_EQ(headless::Calls().size(), 1u);
  EXPECT_EQ(headless::Calls()[0].text, "[60.0]");
  headless::SetLogging(false);
}

} // namespace
