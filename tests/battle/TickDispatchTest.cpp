// The battle through the real frame loop: the next-wave button, the wave driver in the HUD step and
// the battle tick in the dispatch.
#include <gtest/gtest.h>

#include "stage/Waves.h"
#include "tests/support/HeadlessGame.h"

namespace {

TEST(TickDispatch, CalledWaveWalksTheBoardAndCostsTheVillageItsLife) {
  HeadlessGame h;
  ASSERT_TRUE(h.running);
  GameState& g = h.game();
  // Straight into the first battle of the campaign.
  g.titleActive = g.storyActive = g.startBannerActive = 0;
  ASSERT_TRUE(h.frames(130));  // the button is offered once two seconds have passed
  EXPECT_EQ(g.waveIndex, 0);
  EXPECT_EQ(g.liveMonsters, 0);
  h.click(buttons::kNextWaveButton);
  h.move(0, 300);
  ASSERT_EQ(g.waveIndex, 1);
  ASSERT_TRUE(h.frames(20));
  EXPECT_EQ(g.liveMonsters, 10);
  EXPECT_EQ(g.monsterLevel, 2);
  ASSERT_TRUE(h.frames(1480));
  // The ten blue slimes walked into the village; the second wave came by the timer and is on its way.
  EXPECT_EQ(g.villageLife, 15 - 10);
  EXPECT_EQ(g.waveIndex, 2);
  EXPECT_EQ(g.liveMonsters, 8);
  EXPECT_EQ(g.gold, 15000);  // nothing killed, nothing earned
  EXPECT_FALSE(g.drawList.empty());
}

}  // namespace
