// The first stage of the campaign played through the game pad alone: the title, the options, the opening scenes,
// the battle menu, deploying, levelling and calling waves, all with the pad's cursor and buttons.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/game/GameRun.h"
#include "tests/game/Invariants.h"
#include "tests/game/PadPlayer.h"

namespace {

TEST(PadCampaign, TheBotClearsTheFirstStageWithThePadAlone) {
  whole::GameRun run;
  ASSERT_TRUE(run.running);
  GameState& g = run.game();
  headless::ConnectPad(true);
  whole::PadPlayer player;
  bool battled = false;
  long frame = 0;
  for (; frame < 60000 && !g.clearBannerActive; ++frame) {
    ASSERT_EQ(g.gameOverActive, 0) << "the first stage was lost at frame " << frame;
    player.decide(g);
    ASSERT_TRUE(run.frame());
    battled = battled || (!g.titleActive && !g.storyActive && !g.startBannerActive && g.waveIndex > 0);
    std::string faults = whole::checkInvariants(g);
    ASSERT_TRUE(faults.empty()) << "frame " << frame << ":\n" << faults;
  }
  std::printf("pad: the first stage cleared after %ld frames, %d pad presses\n", frame, player.hands.presses);
  EXPECT_EQ(g.clearBannerActive, 1) << "stage " << g.stage << ", wave " << g.waveIndex;
  EXPECT_EQ(g.stage, 0);
  EXPECT_TRUE(battled);
  EXPECT_EQ(g.difficulty, player.bot.difficultyWanted);
  int fighters = 0;
  for (const Actor& f : g.fighters) fighters += f.active ? 1 : 0;
  EXPECT_GT(fighters, 6) << "recruited and deployed through the battle menu";
  EXPECT_EQ(g.padPointer, 1) << "the mouse never had the pointer";
}

}  // namespace
