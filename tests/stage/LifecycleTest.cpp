// Around the battle: stage clear with bonuses and companions, the companion's departure (also at the last stage's
// restart), retry and restart with fallen fighters whole again, the banners, the village falling at exactly 0 life
// and the ends of time attack and endurance.
#include <gtest/gtest.h>

#include <cstring>

#include "battle/Board.h"
#include "battle/Routing.h"
#include "stage/Lifecycle.h"
#include "stage/Snapshot.h"
#include "tests/stage/HudFixture.h"
#include "tests/support/ConfigText.h"
#include "tests/support/PastTheTitle.h"

namespace {

struct Lifecycle : PastTheTitle {
  void place(int slot, int c, int r) {
    g.fighters[slot].placeActor(32 * c + 16, 32 * r + 34, slot, 0, 1, g.fighters[slot].kind, c, r, 1);
    g.cells[c][r].route = kRouteOccupied;
    g.cells[c][r].occupant = slot;
    g.cells[c][r].occupantType = 1;
    g.roster[slot].inReserve = 0;
  }
  // Runs the clear banner to its end.
  void finishClearBanner() {
    g.clearBannerActive = 1;
    for (int i = 0; i < 400 && g.clearBannerActive; ++i) run.frames(1);
    ASSERT_EQ(g.clearBannerActive, 0);
  }
};

TEST_F(Lifecycle, StageClearPaysItsBonusesByStageAndDifficulty) {
  struct Case { int stage, difficulty; double early; int life, gold, materials; } cases[] = {
      {0, 0, 18, 0, 25000, 50},
      {1, 1, 450, 2, 30000, 30},     // 450 s saved by early calls: 450 / 200
      {4, 1, 450, 0, 300000, 30},    // the same seconds count again, now / 500
      {7, 2, 0, 0, 900000, 10},
      {6, 0, 7000, 10, 1500000, 50},
  };
  for (const Case& c : cases) {
    newGameReset(g);
    g.stage = c.stage;
    g.difficulty = c.difficulty;
    g.earlyCallSeconds = c.early;
    g.villageLife = 15;
    g.gold = 100;
    g.materials = 1;
    g.monsterLevel = 30;
    stageClear(g);
    EXPECT_EQ(g.clearBonus[0], c.life) << c.stage;
    EXPECT_EQ(g.clearBonus[1], c.gold) << c.stage;
    EXPECT_EQ(g.clearBonus[2], c.materials) << c.stage;
    EXPECT_EQ(g.villageLife, 15 + c.life);
    EXPECT_EQ(g.gold, 100 + c.gold);
    EXPECT_EQ(g.materials, 1 + c.materials);
    EXPECT_EQ(g.monsterLevel, 20);
    EXPECT_EQ(g.clearBannerActive, 1);
    EXPECT_EQ(g.saveWindowActive, 1);
    EXPECT_EQ(g.snapshot.gold, g.gold) << "the snapshot is taken after the bonuses";
  }
}

TEST_F(Lifecycle, CompanionsJoinAtTheirLevelsAndTheLastStageOnHardUnlocks) {
  g.difficulty = 1;
  g.stage = 1;
  stageClear(g);
  EXPECT_EQ(g.roster[1].owned + g.roster[1].inReserve + g.roster[1].ready, 3);
  EXPECT_EQ(g.fighters[1].kind, Sikenhani);
  EXPECT_EQ(g.fighters[1].level, 5);
  g.stage = 3;
  stageClear(g);
  EXPECT_EQ(g.fighters[2].kind, Teto);
  EXPECT_EQ(g.fighters[2].level, 10);
  EXPECT_EQ(g.extraModesUnlocked, 0);
  g.stage = 7;
  g.difficulty = 2;
  stageClear(g);
  EXPECT_EQ(g.extraModesUnlocked, 1);
  EXPECT_EQ(run.readFile("CONFIG.DAT"), configText({.difficulty = 2, .extraModesUnlocked = 1}));
}

TEST_F(Lifecycle, KyoukaLeavesAfterStageSixFreeingOnlyHerOwnCell) {
  g.stage = 6;
  place(0, 6, 6);
  finishClearBanner();
  EXPECT_EQ(g.roster[0].owned, 0);
  EXPECT_FALSE(g.fighters[0].active);
  EXPECT_EQ(g.cells[6][6].route, kRouteNone);
  EXPECT_EQ(g.storyActive, 1);

  // In the reserve she leaves no trace on the board.
  newGameReset(g);
  g.titleActive = g.storyActive = g.startBannerActive = 0;
  g.stage = 6;
  BoardCell before[kColumns][kRows];
  std::memcpy(before, g.cells, sizeof before);
  finishClearBanner();
  EXPECT_EQ(std::memcmp(before, g.cells, sizeof before), 0);
  EXPECT_EQ(g.roster[0].owned, 0);
}

TEST_F(Lifecycle, BannerRestsAtSixtyForOneHundredTwentyFrames) {
  g.startBannerActive = 1;
  g.bannerX = 1000;
  int frames = 0, atRest = 0;
  while (g.startBannerActive && frames < 1000) {
    run.frames(1);
    ++frames;
    if (g.bannerX == 60) ++atRest;
  }
  EXPECT_EQ(g.startBannerActive, 0);
  EXPECT_EQ(g.bannerX, 1000);
  EXPECT_EQ(atRest, 120);
  // 47 steps in, 120 at rest (the last leaves), 54 steps out past -1000.
  EXPECT_EQ(frames, 47 + 120 + 53);
}

TEST_F(Lifecycle, RetryKeepsTheBoardAndAddsTheBaseGoldRestartGoesBackToTheStageStart) {
  g.difficulty = 1;
  g.gold = 20000;
  g.materials = 40;
  g.monsterLevel = 12;
  takeSnapshot(g);
  // During the stage: Kyouka placed, a fence built, gold spent, waves started.
  place(0, 7, 7);
  g.obstacles[0].placeObstacle(32 * 9 + 16, 32 * 5 + 34, 0, 3, WoodenFence, 9, 5);
  g.cells[9][5].route = kRouteOccupied;
  g.cells[9][5].occupant = 0;
  g.cells[9][5].occupantType = 3;
  g.gold = 3000;
  g.materials = 10;
  g.monsterLevel = 18;
  g.villageLife = 0;
  g.gameOverActive = 1;
  // The game-over screen's retry area.
  run.click(buttons::kRetryArea);
  EXPECT_EQ(g.gameOverActive, 0);
  EXPECT_EQ(g.startBannerActive, 1);
  EXPECT_EQ(g.villageLife, 15);
  EXPECT_EQ(g.gold, 3000 + 15000);
  EXPECT_EQ(g.materials, 40 + 45);
  EXPECT_EQ(g.monsterLevel, 12);
  EXPECT_TRUE(g.fighters[0].active);
  EXPECT_TRUE(g.obstacles[0].active);
  EXPECT_EQ(g.cells[7][7].route, kRouteOccupied);
  EXPECT_EQ(g.snapshot.gold, g.gold) << "a retry takes a new snapshot";

  // The battle menu's restart: gold, fighters and buildings as the stage began.
  takeSnapshot(g);
  g.gold = 5;
  g.fighters[0].withdraw();
  g.obstacles[0].active = false;
  restoreSnapshot(g);
  EXPECT_EQ(g.gold, 18000);
  EXPECT_TRUE(g.fighters[0].active);
  EXPECT_TRUE(g.obstacles[0].active);
  EXPECT_EQ(g.cells[9][5].route, kRouteOccupied);
}

TEST_F(Lifecycle, GameOverTitleAreaReturnsToTheTitle) {
  g.villageLife = 0;
  g.gameOverActive = 1;
  run.click(buttons::kGameOverTitle);
  EXPECT_EQ(g.titleActive, 1);
  EXPECT_EQ(g.gameOverActive, 0);
}

TEST_F(Lifecycle, TimeAttackAndEnduranceEndWithTheirRecordsAndNoGameOverScreen) {
  // Endurance falls: the record is written, the title follows at once.
  g.stage = 9;
  g.difficulty = 2;
  g.waveTotal = 37;
  g.villageLife = 0;
  g.gameOverActive = 1;
  run.frames(1);
  EXPECT_EQ(g.bestLevel, 37);
  EXPECT_EQ(g.titleActive, 1);
  EXPECT_EQ(g.gameOverActive, 0);
  EXPECT_EQ(g.difficulty, 2);
  // A worse run keeps the record and does not write.
  g.titleActive = 0;
  g.storyActive = g.startBannerActive = 0;
  g.stage = 9;
  g.waveTotal = 5;
  g.gameOverActive = 1;
  run.frames(1);
  EXPECT_EQ(g.bestLevel, 37);

  // Time attack: the clear banner's end keeps the better time.
  for (unsigned t : {9000u, 12000u, 3930u}) {
    newGameReset(g);
    g.titleActive = g.storyActive = g.startBannerActive = 0;
    g.stage = 8;
    g.elapsedFrames = t;
    finishClearBanner();
    EXPECT_EQ(g.titleActive, 1);
    EXPECT_EQ(g.saveWindowActive, 0);
  }
  EXPECT_EQ(g.bestTime, 3930u);
  EXPECT_EQ(run.readFile("CONFIG.DAT"), configText({.difficulty = 2, .bestTime = 3930, .bestLevel = 37}));
}

TEST_F(Lifecycle, FallenFightersAreAtFullHitPointsAfterAClearOrARetry) {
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
      run.click(buttons::kRetryArea);
      ASSERT_EQ(g.gameOverActive, 0) << c.what;
    } else {
      stageClear(g);
    }
    EXPECT_EQ(k.hp, k.maxHp) << c.what;
  }
}

TEST_F(Lifecycle, RestartingTheLastStageKeepsKyoukaGone) {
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
    run.click(buttons::kSaveNext);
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

using Defeat = BattleScreen;

// A monster walking into the village with 1 life left ends the battle at 0, not only once life is below it (the
// side panel clamps it at 0 anyway).
TEST_F(Defeat, TheVillageFallsAtExactlyZeroLife) {
  for (int life : {2, 1}) {
    SCOPED_TRACE(life);
    g.villageLife = life;
    Actor& m = g.monsters[0];
    m.placeActor(-46, cellY(6), 0, 0, 2, BlueSlime, 0, 6, 1);
    m.pace = 1;
    ++g.liveMonsters;
    run.frames(4);
    ASSERT_FALSE(m.active);
    EXPECT_EQ(g.villageLife, life - 1);
    EXPECT_EQ(g.gameOverActive, life == 1 ? 1 : 0);
  }
}

} // namespace
