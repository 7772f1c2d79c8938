// Stage flow checks: fighters that fell and fences that were crumbling are whole again after a clear or a retry,
// and the last stage's restart does not bring back the companion who left after stage 6.
#include <gtest/gtest.h>

#include "battle/Board.h"
#include "battle/Routing.h"
#include "stage/Lifecycle.h"
#include "stage/Roster.h"
#include "stage/Snapshot.h"
#include "tests/support/HeadlessGame.h"

namespace {

struct StageAudit : ::testing::Test {
  HeadlessGame run;
  GameState& g = run.game();
  void SetUp() override {
    ASSERT_TRUE(run.running);
    g.titleActive = g.storyActive = g.startBannerActive = 0;
  }
  void place(int slot, int c, int r) {
    g.fighters[slot].placeActor(32 * c + 16, 32 * r + 34, slot, 0, 1, g.fighters[slot].kind, c, r, 1);
    g.cells[c][r].route = kRouteOccupied;
    g.cells[c][r].occupant = slot;
    g.cells[c][r].occupantType = 1;
    g.roster[slot].inReserve = 0;
  }
};

TEST_F(StageAudit, FallenFightersAreAtFullHitPointsAfterAClearOrARetry) {
  struct Case { const char* what; double hp; bool retry; } cases[] = {
      {"clear, hurt", 10, false},
      {"clear, fell to exactly 0", 0, false},
      {"clear, fell far below 0", -250, false},
      {"retry, fell far below 0", -250, true},
  };
  for (const Case& c : cases) {
    newGameReset(g);
    g.titleActive = g.storyActive = g.startBannerActive = 0;
    g.stage = 0;
    takeSnapshot(g);
    Actor& k = g.fighters[0];
    ASSERT_GT(k.maxHp, 0);
    k.hp = c.hp;
    if (c.retry) {
      g.villageLife = 0;
      g.gameOverActive = 1;
      run.click(200, 400);  // the game-over screen's retry area
      ASSERT_EQ(g.gameOverActive, 0) << c.what;
    } else {
      stageClear(g);
    }
    EXPECT_EQ(k.hp, k.maxHp) << c.what;
  }
}

TEST_F(StageAudit, AFenceCrumblingAtTheDefeatIsWholeAfterTheRetryAndCanBreakAgain) {
  Obstacle& o = g.obstacles[0];
  o.placeObstacle(32 * 9 + 16, 32 * 5 + 34, 0, 3, WoodenFence, 9, 5);
  g.cells[9][5].route = kRouteOccupied;
  g.cells[9][5].occupant = 0;
  g.cells[9][5].occupantType = 3;
  ASSERT_TRUE(recomputeRoutes(g));
  takeSnapshot(g);
  ASSERT_TRUE(o.damageObstacle(500));
  for (int i = 0; i < 10; ++i) o.ruinStep();
  g.villageLife = 0;
  g.gameOverActive = 1;
  run.click(200, 400);
  ASSERT_EQ(g.gameOverActive, 0);
  EXPECT_EQ(o.hp, o.maxHp);
  EXPECT_EQ(o.box[0], -16);
  EXPECT_EQ(o.box[1], -16);
  EXPECT_EQ(o.ruinTimer, 0);
  g.startBannerActive = 0;
  run.frames(60);
  EXPECT_TRUE(o.active) << "whole again, it stays";
  // Broken once more, it crumbles for its full time and leaves.
  ASSERT_TRUE(o.damageObstacle(500));
  run.frames(20);
  EXPECT_TRUE(o.active);
  run.frames(20);
  EXPECT_FALSE(o.active);
  EXPECT_EQ(g.cells[9][5].route == kRouteOccupied, false);
}

TEST_F(StageAudit, RestartingTheLastStageKeepsKyoukaGone) {
  struct Case { int stage; bool kyoukaBack; } cases[] = {{5, true}, {7, false}};
  for (const Case& c : cases) {
    newGameReset(g);
    g.titleActive = g.storyActive = g.startBannerActive = 0;
    // Stage c.stage - 1 is cleared with Kyouka on the board; its clear takes the snapshot.
    g.stage = c.stage - 1;
    place(0, 6, 6);
    ASSERT_TRUE(recomputeRoutes(g));
    stageClear(g);
    for (int i = 0; i < 400 && g.clearBannerActive; ++i) run.frames(1);
    ASSERT_EQ(g.clearBannerActive, 0);
    g.storyActive = 0;
    g.endingActive = 0;
    // The save window's Next starts the stage; its scene is skipped here.
    run.click(620, 395);
    ASSERT_EQ(g.stage, c.stage);
    g.storyActive = g.startBannerActive = 0;
    run.frames(1);

    // She is off the board now in either case; the restart returns the board to the stage start.
    g.fighters[0].withdraw();
    g.cells[6][6].route = kRouteNone;
    restoreSnapshot(g);  // the battle menu's restart
    EXPECT_EQ(g.roster[0].owned, c.kyoukaBack ? 1 : 0) << c.stage;
    EXPECT_EQ(g.fighters[0].active, c.kyoukaBack) << c.stage;
    EXPECT_EQ(g.cells[6][6].route == kRouteOccupied, c.kyoukaBack) << c.stage;
  }
}

} // namespace
