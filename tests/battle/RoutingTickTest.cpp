// Routes and reservations through the real battle frame: monsters break what blocks them, the
// field is rebuilt when an obstacle falls, and every count stays exact until the board is empty.
#include "battle/Tick.h"
#include "tests/battle/BattleFixture.h"

namespace {

using RoutingTick = BattleBoard;

TEST_F(RoutingTick, CountsStayExactWhileMonstersBreakThroughToTheVillage) {
  // A fence line across the upper band, and an iron fence further on.
  for (int r = 3; r <= 7; ++r) placeObstacle(r, WoodenFence, 12, r);
  placeObstacle(21, IronFence, 5, 4);
  ASSERT_TRUE(recomputeRoutes(g));
  const int kinds[] = {BlueSlime, OrangeSlime, GreenSlime, YellowSlime, WhiteSlime, YellowGolem, RedGolem,
                       BlueGolem, LargeGolem, BlackBird, PurpleBird, RedBird, YellowWisp, GreenWisp, BlueWisp};
  int spawned = 0;
  for (int i = 0; i < 30; ++i) {
    spawn(i, kinds[i % 15], 1, 640 + 32 * (i / 8), 3 + i % 8);
    ++spawned;
  }
  // A castle wall built in the yellow golem's lane after it appeared.
  ASSERT_EQ(g.monsters[5].kind, YellowGolem);
  ASSERT_EQ(g.monsters[5].y, 32 * 8 + 34);
  placeObstacle(20, CastleWall, 8, 8);
  ASSERT_TRUE(recomputeRoutes(g));
  g.liveMonsters = spawned;
  g.villageLife = 1000;
  bool rebuilt = false;
  int frame = 0;
  for (; frame < 20000 && g.liveMonsters > 0; ++frame) {
    battleTick(g);
    if (g.routesDirty) {
      ASSERT_TRUE(recomputeRoutes(g));
      g.routesDirty = 0;
      rebuilt = true;
    }
    ASSERT_TRUE(countsMatchReservations()) << "frame " << frame;
  }
  EXPECT_EQ(g.liveMonsters, 0) << "after " << frame << " frames";
  EXPECT_TRUE(rebuilt);
  EXPECT_EQ(g.villageLife, 1000 - spawned);
  EXPECT_TRUE(allCountsZero());
  EXPECT_FALSE(g.obstacles[20].active);  // broken through, although the field led around it
}

}  // namespace
