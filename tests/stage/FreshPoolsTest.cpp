// The resets of the battle's pools (new game, retry, restart from the stage's snapshot) leave every monster, hit
// effect and free building slot as a record never used, whatever its last user left in it; a building crumbling at
// the defeat is whole again after the retry.
#include <gtest/gtest.h>

#include <cstring>

#include "battle/Board.h"
#include "battle/Routing.h"
#include "stage/Lifecycle.h"
#include "stage/Snapshot.h"
#include "tests/support/PastTheTitle.h"

namespace {

struct FreshPools : PastTheTitle {
  // Every byte 1: every flag set (active, removedNotice, holdsCell ...), every number nonzero.
  template <class T, int N>
  static void leaveUsed(T (&pool)[N]) {
    std::memset(static_cast<void*>(pool), 1, sizeof pool);
  }
  template <class T, int N>
  static int usedRecords(const T (&pool)[N], int from = 0) {
    const T unused{};
    int n = 0;
    for (int i = from; i < N; ++i) n += std::memcmp(&pool[i], &unused, sizeof unused) != 0;
    return n;
  }
};

TEST_F(FreshPools, NewGameRetryAndRestartLeaveNothingOfTheLastBattle) {
  leaveUsed(g.fighters);
  leaveUsed(g.monsters);
  leaveUsed(g.obstacles);
  leaveUsed(g.hitEffects);
  newGameReset(g);
  EXPECT_EQ(usedRecords(g.fighters, 1), 0);  // slot 0 is Kyouka, the party's first fighter
  EXPECT_EQ(g.fighters[0].kind, Kyouka);
  EXPECT_FALSE(g.fighters[0].active);
  EXPECT_EQ(usedRecords(g.monsters), 0);
  EXPECT_EQ(usedRecords(g.obstacles), 0);
  EXPECT_EQ(usedRecords(g.hitEffects), 0);

  g.titleActive = g.storyActive = g.startBannerActive = 0;
  takeSnapshot(g);
  leaveUsed(g.monsters);
  leaveUsed(g.hitEffects);
  retryStage(g);
  EXPECT_EQ(usedRecords(g.monsters), 0);
  EXPECT_EQ(usedRecords(g.hitEffects), 0);

  leaveUsed(g.monsters);
  leaveUsed(g.obstacles);
  leaveUsed(g.hitEffects);
  restoreSnapshot(g);
  EXPECT_EQ(usedRecords(g.monsters), 0);
  EXPECT_EQ(usedRecords(g.obstacles), 0);  // the snapshot holds no building
  EXPECT_EQ(usedRecords(g.hitEffects), 0);
}

// A fence of the stage's start crumbling when the battle menu restarts the stage comes back with its own full
// crumbling time: broken again it stands 31 frames, not the 10 the old one had left.
TEST_F(FreshPools, FenceRestoredOverACrumblingOneCrumblesForItsFullTime) {
  Obstacle& fence = g.obstacles[0];
  fence.placeObstacle(32 * 6 + 16, 32 * 6 + 34, 0, 3, WoodenFence, 6, 6);
  g.cells[6][6].route = kRouteOccupied;
  g.cells[6][6].occupant = 0;
  g.cells[6][6].occupantType = 3;
  addFenceLinks(g, 6, 6);
  recomputeRoutes(g);
  takeSnapshot(g);
  fence.damageObstacle(1000);
  for (int k = 0; k < 20; ++k) fence.ruinStep();
  restoreSnapshot(g);
  ASSERT_TRUE(fence.active);
  EXPECT_EQ(fence.hp, 30);
  EXPECT_EQ(fence.shakeOffset(), 0);
  fence.damageObstacle(1000);
  int frames = 0;
  while (fence.active && frames < 100) {
    fence.ruinStep();
    ++frames;
  }
  EXPECT_EQ(frames, 31);
}

TEST_F(FreshPools, AFenceCrumblingAtTheDefeatIsWholeAfterTheRetryAndCanBreakAgain) {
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
  run.click(buttons::kRetryArea);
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

}  // namespace
