// The battle tick's order and bookkeeping: reserve healing, removal notices, village losses,
// rewards and Clown marks, Teto's frames and the draw list.
#include <algorithm>

#include "tests/battle/BattleFixture.h"

namespace {

using Tick = TickTest;

TEST_F(Tick, ReserveFighterHealsSlowlyAndIsReadyTheFrameAfterItIsWhole) {
  Actor& f = g.fighters[3];
  f.assignFighterKind(Swordsman);
  f.hp = 0;
  g.roster[3] = {1, 1, 0};
  tick();
  EXPECT_DOUBLE_EQ(f.hp, f.maxHp / 1200);
  int frames = 1;
  while (f.hp != f.maxHp && frames < 2000) {
    EXPECT_EQ(g.roster[3].ready, 0);
    tick();
    ++frames;
  }
  EXPECT_GE(frames, 1200);
  EXPECT_LE(frames, 1201);
  EXPECT_EQ(g.roster[3].ready, 0);  // whole in this frame, ready in the next
  tick();
  EXPECT_EQ(g.roster[3].ready, 1);
  // A ready fighter taken off the board hurt heals ten times faster.
  f.hp = f.maxHp / 2;
  tick();
  EXPECT_DOUBLE_EQ(f.hp, f.maxHp / 2 + f.maxHp / 120);
  // Slots not owned are left alone.
  Actor& stranger = g.fighters[4];
  stranger.assignFighterKind(Archer);
  stranger.hp = 1;
  tick();
  EXPECT_EQ(stranger.hp, 1);
}

// A slime's blow of 30000 fells a level-1 Swordsman (400 hit points) far below zero; the fall counts as 0, so
// the fighter is ready 1200 frames after its death animation, not after 90000.
TEST_F(Tick, FighterFelledByOneBigBlowIsReadyTwentySecondsLater) {
  Actor& f = placeFighter(0, Swordsman, 5, 6);
  Actor& m = spawn(0, BlueSlime, centreX(6), centreY(6));
  hold(m);
  m.facing = kLeft;
  m.setState(1);
  tick();
  ASSERT_EQ(f.state, 2);
  EXPECT_EQ(f.hp, 0);
  EXPECT_EQ(g.roster[0].ready, 0);
  m.withdraw();
  int frames = 1;
  while (!g.roster[0].ready && frames < 3000) {
    tick();
    ++frames;
  }
  // The blow's frame, 71 of the fall, 1200 of healing, ready in the frame after it is whole.
  EXPECT_GE(frames, 72 + 1200);
  EXPECT_LE(frames, 72 + 1202);
  EXPECT_EQ(f.hp, f.maxHp);
}

TEST_F(Tick, FallenFighterFreesItsCellReturnsToTheReserveAndTetoTakesHerAura) {
  Actor& f = placeFighter(0, Swordsman, 5, 6);
  Actor& t = placeFighter(1, Teto, 8, 6, 7);
  ASSERT_EQ(cell(9, 7).aura, 7);
  f.takeDamage(100000);
  t.takeDamage(100000);
  tick(70);
  EXPECT_EQ(cell(5, 6).route, kRouteOccupied);  // its death animation is still running
  tick();
  EXPECT_EQ(cell(5, 6).route, kRouteNone);
  EXPECT_EQ(g.routesDirty, 1);
  EXPECT_EQ(g.roster[0].inReserve, 1);
  EXPECT_EQ(cell(9, 7).aura, 7);  // Teto falls for four frames longer
  g.routesDirty = 0;
  tick(4);
  EXPECT_EQ(cell(9, 7).aura, 0);
  EXPECT_EQ(cell(7, 5).aura, 0);
  EXPECT_EQ(cell(8, 6).route, kRouteNone);
  EXPECT_EQ(g.routesDirty, 1);
  EXPECT_EQ(g.roster[1].inReserve, 1);
  // The routes are not rebuilt by the tick: the freed cell has no distance until the frame's end.
  EXPECT_EQ(cell(5, 6).route, kRouteNone);
}

TEST_F(Tick, RuinedObstacleLeavesAfterThirtyFramesAndUnlinksItsNeighbours) {
  Obstacle& a = placeObstacle(0, WoodenFence, 5, 6);
  placeObstacle(1, WoodenFence, 6, 6);
  ASSERT_EQ(cell(6, 6).fenceLinks, 1);
  a.damageObstacle(1000);
  tick(30);
  EXPECT_TRUE(a.active);
  tick();
  EXPECT_FALSE(a.active);
  EXPECT_EQ(cell(5, 6).route, kRouteNone);
  EXPECT_EQ(cell(6, 6).fenceLinks, 0);
  EXPECT_EQ(g.routesDirty, 1);
}

TEST_F(Tick, VillageLossesByKindAndDifficulty) {
  struct Case {
    int kind, level, difficulty, lifeBefore, lifeAfter;
  } cases[] = {
      {BlueSlime, 1, 2, 15, 14},  {BlueSlime, 2500, 0, 15, 12}, {BlueSlime, 2500, 1, 15, 10},
      {YellowWisp, 3001, 2, 15, 8}, {RogueKyouka, 1, 0, 40, 0},  {BlackBird, 2499, 2, 15, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind * 10000 + c.level);
    g.difficulty = c.difficulty;
    g.villageLife = c.lifeBefore;
    g.gold = 0;
    headless::ClearCalls();
    Actor& m = spawn(0, c.kind, -47, centreY(6), c.level);
    m.pace = 1;
    tick(3);
    EXPECT_FALSE(m.active);
    EXPECT_EQ(g.villageLife, c.lifeAfter);
    EXPECT_EQ(g.gold, 0);  // leaving pays nothing
    EXPECT_EQ(g.liveMonsters, 0);
    EXPECT_EQ(soundsPlayed("life_minus.wav"), 1);
  }
}

// Monsters can still be hit between the gate and x = -48, where they leave: one killed there (its hit points ran
// out) pays its reward and costs no life, the rogue included; only walking off costs life.
TEST_F(Tick, MonsterKilledAnywhereLeftOfTheGatePaysAndCostsNoLife) {
  struct Case {
    int kind, stage;
    double x;
    int gold;
  } cases[] = {
      {BlueSlime, 0, 2, 13 * 4 * 5},    {BlueSlime, 0, -0.5, 13 * 4 * 5}, {BlueSlime, 0, -20, 13 * 4 * 5},
      {BlueSlime, 3, -47.9, static_cast<int>((13 * 4 - 4 * 3 / 2.0) * 5)}, {RogueKyouka, 7, -30, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    g.stage = c.stage;
    g.gold = 0;
    g.villageLife = 15;
    headless::ClearCalls();
    Actor& m = spawn(0, c.kind, c.x, centreY(6), 4);
    hold(m);
    m.takeDamage(static_cast<int>(m.hp) + 1);
    tick(80);
    EXPECT_FALSE(m.active);
    EXPECT_EQ(g.liveMonsters, 0);
    EXPECT_EQ(g.gold, c.gold);
    EXPECT_EQ(g.villageLife, 15);
    EXPECT_EQ(soundsPlayed("life_minus.wav"), 0);
  }
}

// In ordinary play: a Mage two cells from the gate bursts a slime that has just passed it.
TEST_F(Tick, MageKillLeftOfTheGateCountsAsAKill) {
  placeFighter(0, Mage, 2, 6, 40);
  Actor& m = spawn(0, BlueSlime, -10, centreY(6), 1);
  hold(m);
  int frames = 0;
  while (m.active && frames < 400) {
    tick();
    ++frames;
  }
  ASSERT_FALSE(m.active);
  EXPECT_EQ(g.gold, 13 * 5);
  EXPECT_EQ(g.villageLife, 15);
}

// A Clown marks the slime every frame; a level 99 Swordsman kills it. Only a mark given in the
// frame of the killing blow, before it, counts.
TEST_F(Tick, ClownMarkCountsOnlyWhenTheClownActsBeforeTheKiller) {
  struct Case {
    int clownSlot, swordSlot, gold;
  } cases[] = {{0, 1, static_cast<int>(13 * 10 * 5 * 1.5)}, {1, 0, 13 * 10 * 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clownSlot);
    g.gold = 0;
    for (Actor& f : g.fighters) f.withdraw();
    placeFighter(c.swordSlot, Swordsman, 5, 6, 99);
    placeFighter(c.clownSlot, Clown, 6, 7, 50);
    Actor& m = spawn(0, BlueSlime, centreX(5), centreY(7), 10);
    hold(m);
    tick(14);
    ASSERT_EQ(m.state, 2);
    tick(80);
    EXPECT_EQ(g.gold, c.gold);
    EXPECT_EQ(m.range, 0);
  }
}

TEST_F(Tick, MarkOfALivingMonsterIsResetEveryFrame) {
  placeFighter(0, Clown, 6, 7, 50);
  Actor& m = spawn(0, BlueSlime, centreX(5), centreY(7), 10);
  hold(m);
  tick(5);
  EXPECT_EQ(m.range, 0);
}

TEST_F(Tick, TetoShowsHerAlertFramesWhileMonstersAreOnTheBoard) {
  Actor& t = placeFighter(0, Teto, 5, 6);
  tick();
  EXPECT_LE(t.frame, 3);
  g.liveMonsters = 1;
  tick();
  EXPECT_EQ(t.frame, 5);
  tick(15);
  EXPECT_TRUE(t.frame == 5 || t.frame == 6);
  g.liveMonsters = 0;
  tick();
  EXPECT_EQ(t.frame, 0);  // in the same frame
}

TEST_F(Tick, DrawListIsSortedWithBodiesBeforeAttackPictures) {
  Actor& a = placeFighter(2, Archer, 5, 6);
  placeFighter(1, Swordsman, 8, 6);  // same y as the archer, lower slot
  Actor& m = spawn(7, BlueSlime, centreX(8), centreY(6) + 0.9);
  hold(m);
  placeObstacle(4, WoodenFence, 10, 6);
  Actor& far = spawn(9, BlueSlime, a.x + 100, centreY(5));
  hold(far);
  far.hp = 5000;
  tick(12);  // the archer's arrow is in the air
  ASSERT_TRUE(a.strike.visible);
  const int y = static_cast<int>(centreY(6));
  std::vector<int> expected = {
      static_cast<int>(centreY(5)) * 10000 + 2000 + 9,
      y * 10000 + 1000 + 1,
      y * 10000 + 1000 + 2,
      y * 10000 + 2000 + 7,
      y * 10000 + 3000 + 4,
      static_cast<int>(a.strike.y) * 10000 + 10004000 + 2,
  };
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(g.drawList, expected);
  EXPECT_TRUE(std::is_sorted(g.drawList.begin(), g.drawList.end()));
}

TEST_F(Tick, DrawListHoldsAFullBoardWithoutGrowing) {
  tick();
  const size_t capacity = g.drawList.capacity();
  EXPECT_GE(capacity, static_cast<size_t>(kDrawListCapacity));
  for (int i = 0; i < kFighterSlots; ++i) {
    Actor& f = g.fighters[i];
    f.assignFighterKind(Mage);
    f.placeActor(16 + 32 * (i % 18), 34 + 32 * (i / 18 + 3), i, 0, 1, Mage, i % 18, i / 18 + 3, 1);
    f.strike.visible = true;
    f.strike.live = false;
  }
  for (int i = 0; i < kMonsterSlots; ++i) {
    Actor& m = spawn(i, YellowWisp, 700 + i, centreY(6));
    hold(m);
    m.strike.startMissile(m.x, m.y, 2, 2, 1, YellowWisp, 2, 0);
  }
  for (int i = 0; i < kObstacleSlots; ++i) g.obstacles[i].placeObstacle(2000, 100, i, 3, WoodenFence, 0, 1);
  battleTick(g);
  EXPECT_EQ(g.drawList.size(), static_cast<size_t>(36 + 36 + 128 + 128 + 320));
  EXPECT_EQ(g.drawList.capacity(), capacity);
}

}  // namespace
