// A pooled record placed into a slot that its last user left full of values comes out exactly as one placed into
// a slot never used: a placement starts from a fresh record, so no field is left over, whichever is added later.
// Only a fighter keeps what its roster slot owns between placements (kind, level, statistics, hit points).
#include <cstring>

#include "tests/battle/BattleFixture.h"

namespace {

using FreshRecord = BattleBoard;

// Every byte 1: every flag set, every int and double nonzero, as a record left behind in the middle of its work.
template <class T>
void leaveUsed(T& record) {
  std::memset(static_cast<void*>(&record), 1, sizeof record);
}

template <class T>
::testing::AssertionResult sameBytes(const T& a, const T& b) {
  if (std::memcmp(&a, &b, sizeof a) == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the record keeps something of its last user";
}

TEST_F(FreshRecord, MonsterPlacedInAUsedSlotIsAsInANewOne) {
  for (int kind = BlueSlime; kind <= RogueKyouka; ++kind) {
    SCOPED_TRACE(kind);
    Actor used, unused{};
    leaveUsed(used);
    seed(kind);
    used.placeActor(640, 162, 5, 0, 2, kind, 0, 0, 60);
    seed(kind);  // the same speed bonus draw
    unused.placeActor(640, 162, 5, 0, 2, kind, 0, 0, 60);
    EXPECT_TRUE(sameBytes(used, unused));
    EXPECT_FALSE(holdsReservation(used));
  }
}

TEST_F(FreshRecord, FighterPlacedAgainKeepsOnlyWhatItsRosterSlotOwns) {
  for (int kind = Swordsman; kind <= Teto; ++kind) {
    SCOPED_TRACE(kind);
    Actor used, unused{};
    leaveUsed(used);
    for (Actor* f : {&used, &unused}) {
      f->assignFighterKind(kind);
      for (int n = 0; n < 6; ++n) f->levelUp();
      f->hp = f->maxHp / 3;  // taken off hurt: it keeps its wounds
      f->placeActor(176, 226, 3, 3, 1, kind, 5, 6, 1);
    }
    EXPECT_TRUE(sameBytes(used, unused));
    EXPECT_EQ(used.level, 7);
    EXPECT_EQ(used.hp, used.maxHp / 3);
    EXPECT_EQ(used.frame, 0);
    EXPECT_EQ(used.strike.live, false);
  }
}

TEST_F(FreshRecord, BuildingHitEffectAndAttackStartedInAUsedSlotAreAsInANewOne) {
  for (int kind : {WoodenFence, IronFence, CastleWall}) {
    SCOPED_TRACE(kind);
    Obstacle used, unused{};
    leaveUsed(used);
    used.placeObstacle(176, 226, 4, 3, kind, 5, 6);
    unused.placeObstacle(176, 226, 4, 3, kind, 5, 6);
    EXPECT_TRUE(sameBytes(used, unused));
  }
  leaveUsed(g.hitEffects[7]);
  spawnHitEffect(g, 10, 20, 30, 40, 15, 25, 35, 45, 7);
  HitEffect unused{};
  g.hitEffects[8] = unused;
  spawnHitEffect(g, 10, 20, 30, 40, 15, 25, 35, 45, 8);
  EXPECT_TRUE(sameBytes(g.hitEffects[7], g.hitEffects[8]));

  AttackRecord usedSwing, newSwing{}, usedKnife, newKnife{};
  leaveUsed(usedSwing);
  leaveUsed(usedKnife);
  for (AttackRecord* a : {&usedSwing, &newSwing}) a->startAttack(1, 2, 3, 4, 50, Swordsman, 1);
  for (AttackRecord* a : {&usedKnife, &newKnife}) a->startMissile(1, 2, 8, 8, 500, RogueKyouka, 2, 1.5);
  EXPECT_TRUE(sameBytes(usedSwing, newSwing));
  EXPECT_TRUE(sameBytes(usedKnife, newKnife));
}

// A building placed in the slot of one that was crumbling when it was taken away starts its own count: broken,
// it crumbles for 31 frames, not for what the old one had left; and it does not shake before it is hit.
TEST_F(FreshRecord, BuildingInAReusedSlotCrumblesForItsFullTime) {
  Obstacle& old = placeObstacle(0, WoodenFence, 5, 6);
  old.damageObstacle(100);
  for (int k = 0; k < 20; ++k) old.ruinStep();
  ASSERT_EQ(old.ruinTimer, 20);
  ASSERT_GT(old.shakeTimer, 0);
  old.active = false;  // the slot is freed while the fence crumbles
  resetBoard(g);
  Obstacle& fence = placeObstacle(0, WoodenFence, 5, 6);
  EXPECT_EQ(fence.shakeOffset(), 0);
  fence.damageObstacle(100);
  int frames = 0;
  while (fence.active && frames < 100) {
    fence.ruinStep();
    ++frames;
  }
  EXPECT_EQ(frames, 31);
}

// Column 0, row 0 is a cell like any other: holding it is a reservation.
TEST_F(FreshRecord, ReservationOfCellZeroZeroIsKeptAndReleased) {
  Actor& m = standAt(0, BlueSlime, 1, 1);
  reserveCell(g, m, 0, 0);
  EXPECT_TRUE(holdsReservation(m));
  EXPECT_EQ(cell(0, 0).monsterCount, 1);
  EXPECT_TRUE(countsMatchReservations());
  reserveCell(g, m, 1, 2);  // a new reservation gives the old one back
  EXPECT_EQ(cell(0, 0).monsterCount, 0);
  reserveCell(g, m, 0, 0);
  releaseReservation(g, m);
  EXPECT_FALSE(holdsReservation(m));
  EXPECT_TRUE(allCountsZero());
}

}  // namespace
