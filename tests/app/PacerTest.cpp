// The 60 Hz schedule on the virtual clock: sleeps advance it, work is simulated with Advance.
#include <gtest/gtest.h>

#include <cstdint>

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
    return since(before);
  }
  // Milliseconds since a clock value, right across the clock's wrap at 2^31.
  static int since(int before) {
    return static_cast<int>((static_cast<int64_t>(headless::Now()) - before + (int64_t{1} << 31)) % (int64_t{1} << 31));
  }
};

constexpr int kClockWrap = 0x7FFFFFFF;  // the last value before the clock starts again from 0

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

// The millisecond clock keeps 31 bits and wraps after 24.8 days of uptime. Wherever in a block the wrap falls
// (during a frame's work or its sleep, near frame 0 or late in the block), no wait sleeps more than one frame,
// the schedule holds on the other side, and the meter's readings stay true.
TEST_F(PacerTest, ClockWrapNeitherHangsNorBreaksTheSchedule) {
  // Clock values at the first frame: the wrap comes 1..1990 ms later, at every kind of point of the first two
  // blocks (frame 1, mid-block, the last frame, frame 0 of the next block, during a sleep and during work).
  for (int before : {1, 3, 9, 17, 500, 983, 990, 1000, 1001, 1016, 1500, 1990}) {
    SCOPED_TRACE(before);
    lastFrameEnd = 0;
    pacer = FramePacer{};
    headless::SetNow(kClockWrap - before + 1);
    int lastEnd = headless::Now();
    for (int k = 0; k < 240; ++k) {
      const int slept = frame(2);
      ASSERT_LE(slept, 17) << "frame " << k;
      const int took = since(lastEnd);
      lastEnd = headless::Now();
      // Frames end 16 or 17 ms apart, except the wrap's own frame, which may take a few ms more.
      if (k > 0) {
        ASSERT_LE(took, 19) << "frame " << k;
        EXPECT_GE(took, 16) << "frame " << k;
      }
      if (k == 59) {
        // The first reading is still close to 0 (unless the very first frame wrapped, to a clock near 0).
        if (before > 2) {
          EXPECT_LT(1000.0 / pacer.averageFrameMs, 0.1);
        }
      } else if (k % 60 == 59) {
        EXPECT_NEAR(1000.0 / pacer.averageFrameMs, 60.0, 1.1) << "frame " << k;
      }
    }
  }
}

// A clock set back or jumping ahead (an uptime counter reset, a suspended machine) costs at most one block.
TEST_F(PacerTest, ClockThatJumpsNeverSleepsMoreThanABlock) {
  for (int jump : {-5000000, -1000, -17, -1, 1, 3000, 5000000}) {
    SCOPED_TRACE(jump);
    lastFrameEnd = 0;
    pacer = FramePacer{};
    for (int k = 0; k < 90; ++k) frame(2);  // into the second block
    headless::SetNow(headless::Now() + jump);
    for (int k = 0; k < 130; ++k) ASSERT_LE(frame(2), 17) << "frame " << k << " after the jump";
    // Then the schedule holds again.
    int lastEnd = headless::Now();
    for (int k = 0; k < 60; ++k) {
      frame(2);
      int took = since(lastEnd);
      lastEnd = headless::Now();
      EXPECT_TRUE(took == 16 || took == 17) << took;
    }
  }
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
