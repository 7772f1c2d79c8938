// A button pressed and let go again before the next pump (a quick tap between two frames) still shows as held
// in the frame that pump starts, as in the window, so the click is not lost; so does a key.
#include <filesystem>
#include <vector>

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

// A key pressed and let go again between two frames, as a quick tap often is, does what a longer press does; every
// key keeps its taps, not only these. Taps a frame apart (a key tapped in two frames running is one held key).
TEST(QuickTap, AKeyTappedBetweenTwoFramesIsNotLost) {
  HeadlessGame run;
  GameState& g = run.game();
  StoryPlayer& p = g.storyPlayer;
  auto tap = [&](int key) {
    headless::SetKey(key, true);
    headless::SetKey(key, false);
    run.frames(1);
  };
  run.move(5, 5);
  run.frames(1);

  // F in battle: twelve taps cycle the speed four times round.
  g.titleActive = g.storyActive = g.startBannerActive = 0;
  std::vector<int> speeds;
  for (int i = 0; i < 12; ++i) {
    tap(KEY_F);
    speeds.push_back(g.battleSpeed);
    run.frames(1);
  }
  EXPECT_EQ(speeds, (std::vector<int>{2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1}));

  // F12 anywhere: a screenshot each.
  for (int i = 0; i < 3; ++i) {
    tap(KEY_F12);
    run.frames(1);
  }
  int shots = 0;
  std::error_code ec;
  for (const auto& f : std::filesystem::directory_iterator(run.workdir / "screenshots", ec))
    shots += f.is_regular_file();
  EXPECT_EQ(shots, 3);

  // In a story scene: A, Page Up and Page Down, and Space at a wait.
  g.storyActive = 1;
  p.startScene(1);
  for (int i = 0; i < 2000 && !p.waiting; ++i) run.frames(1);
  ASSERT_TRUE(p.waiting);
  run.frames(12);
  tap(KEY_SPACE);
  EXPECT_FALSE(p.waiting) << "Space ends the wait";
  tap(KEY_A);
  EXPECT_TRUE(p.autoAdvance.on);
  run.frames(1);
  tap(KEY_A);
  EXPECT_FALSE(p.autoAdvance.on);
  run.frames(1);
  tap(KEY_PAGEUP);
  EXPECT_TRUE(p.backlog.shown);
  run.frames(1);
  tap(KEY_PAGEDOWN);
  EXPECT_FALSE(p.backlog.shown);
}
