// A button pressed and let go again before the next pump (a quick tap between two frames) still shows as held
// in the frame that pump starts, as in the window, so the click is not lost.
#include "tests/platform/PlatformFixture.h"
#include "tests/support/HeadlessGame.h"

TEST_F(PlatformTest, APressLetGoBeforeThePumpShowsForOnePump) {
  for (int bit : {0, 1, 2}) {
    SCOPED_TRACE(bit);
    headless::SetMouseButton(bit, true);
    headless::SetMouseButton(bit, false);
    EXPECT_EQ(PumpMessages(), 0);
    EXPECT_EQ(ReadMouseButtons(), 1 << bit);
    EXPECT_NE(AnyInputDown(4), 0);
    PumpMessages();
    EXPECT_EQ(ReadMouseButtons(), 0);
  }
  // A held button shows at every pump until it is let go; then it is gone at the next pump.
  headless::SetMouseButton(0, true);
  PumpMessages();
  PumpMessages();
  EXPECT_EQ(ReadMouseButtons(), 1);
  headless::SetMouseButton(0, false);
  PumpMessages();
  EXPECT_EQ(ReadMouseButtons(), 0);
  // Letting everything go drops a tap not yet pumped as well.
  headless::SetMouseButton(1, true);
  headless::SetMouseButton(1, false);
  headless::ReleaseAll();
  PumpMessages();
  EXPECT_EQ(ReadMouseButtons(), 0);
}

TEST(QuickTap, AClickReleasedBeforeTheFrameStillPressesTheTitlesButton) {
  HeadlessGame run;
  GameState& g = run.game();
  run.move(buttons::kStoryButton);
  run.frames(1);
  headless::SetMouseButton(0, true);
  headless::SetMouseButton(0, false);
  run.frames(1);
  EXPECT_EQ(g.titleActive, 0);
  EXPECT_EQ(g.storyActive, 1);
}
