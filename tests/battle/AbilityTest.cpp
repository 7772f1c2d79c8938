// Monster blows against fighters and obstacles, the Sikenhani's guard, the yellow wisp's return
// fire, the wisps' death blast and the rogue's knife, through the battle tick.
#include <cmath>
#include <numbers>

#include "tests/battle/BattleFixture.h"

namespace {

using Ability = TickTest;

// A blow of `power` from the held monster, landing on the fighter's body in the next tick.
void injectBlow(Actor& m, const Actor& f, int power) {
  m.strike.startAttack(f.x - 4, f.y - 4, 8, 8, power, m.kind, 2);
  m.strike.striking = true;
}

TEST_F(Ability, SikenhaniCountersByLevelAndDodgesWeakBlows) {
  struct Case {
    int level;
    int lo, hi;  // counters expected out of 2020 blows: 2020 * (level / 2) / 101
  } cases[] = {{1, 0, 0}, {30, 240, 360}, {99, 900, 1060}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Actor& f = placeFighter(0, Sikenhani, 5, 6, c.level);
    Actor& m = spawn(0, BlueGolem, centreX(7), centreY(6));
    hold(m);
    int counters = 0, dodges = 0;
    for (int i = 0; i < 2020; ++i) {
      f.setState(0);
      f.hp = f.maxHp;
      injectBlow(m, f, 10);  // a tenth of its hit points is more than 10: never a hit
      tick();
      if (f.stateTimer == 40) ++counters;
      if (f.stateTimer == 20) ++dodges;
    }
    EXPECT_GE(counters, c.lo);
    EXPECT_LE(counters, c.hi);
    EXPECT_EQ(counters + dodges, 2020);
    m.withdraw();
  }
}

// Her counter reaches birds too, which most fighters cannot hit.
TEST_F(Ability, SikenhaniCounterStrikesTheAttackerWithTripleDamage) {
  for (int kind : {BlueSlime, PurpleBird}) {
    SCOPED_TRACE(kind);
    seed(5);
    for (Actor& other : g.monsters) other.withdraw();
    Actor& f = placeFighter(0, Sikenhani, 5, 6, 99);
    Actor& m = spawn(0, kind, centreX(7), centreY(6));
    hold(m);
    m.hp = 100000;
    int tries = 0;
    do {
      f.setState(0);
      injectBlow(m, f, 100);
      tick();
    } while (f.stateTimer != 40 && ++tries < 200);
    ASSERT_EQ(f.stateTimer, 40);
    EXPECT_EQ(f.auxA, 0);
    EXPECT_EQ(f.auxB, 300);
    const double before = m.hp;
    tick(10);
    EXPECT_EQ(before - m.hp, 300);
  }
}

TEST_F(Ability, SikenhaniInItsGuardIsHitOnlyByStrongBlowsAndIgnoresTheRest) {
  Actor& f = placeFighter(0, Sikenhani, 5, 6, 1);  // 500 hp: a tenth is 50
  Actor& m = spawn(0, BlueGolem, centreX(7), centreY(6));
  hold(m);
  injectBlow(m, f, 60);
  tick();
  EXPECT_EQ(f.hp, 440);  // guard stance, t 0..19
  EXPECT_EQ(f.state, 1);
  f.hp = 500;
  injectBlow(m, f, 49);
  tick();
  EXPECT_EQ(f.hp, 500);  // a tenth of its hit points is more than the blow
  m.strike.clearAttack();
  tick(30);
  ASSERT_EQ(f.state, 0);
  injectBlow(m, f, 10);
  tick();
  ASSERT_EQ(f.stateTimer, 20);  // a dodge
  injectBlow(m, f, 60);
  tick();
  EXPECT_EQ(f.hp, 500);  // past its guard: nothing gets through while it dodges
}

TEST_F(Ability, ShieldBearerTurnsToTheAttackerAndBlocksAgain) {
  Actor& f = placeFighter(0, ShieldBearer, 5, 6, 99);
  Actor& m = spawn(0, BlueGolem, centreX(5), centreY(6) - 32);  // above it
  hold(m);
  injectBlow(m, f, 10);
  tick();
  EXPECT_EQ(f.facing, kUp);
  EXPECT_EQ(f.state, 1);
  EXPECT_EQ(f.hp, f.maxHp - 10);
  EXPECT_FALSE(m.strike.live);  // a golem's blow ends on the first fighter
  tick(5);
  injectBlow(m, f, 10);
  tick();
  EXPECT_EQ(f.stateTimer, 0);  // restarted
  EXPECT_EQ(soundsPlayed("hit.wav"), 2);
}

TEST_F(Ability, SlimeBlockedByALevel99BeastmanHitsOncePerBlockedDecision) {
  Actor& f = placeFighter(0, Beastman, 5, 6, 99);
  ASSERT_EQ(f.maxHp, 79200);
  f.range = 0;  // it does not fight back
  // The slime's cell is closed in: it walks left and strikes what stands there.
  placeObstacle(0, WoodenFence, 6, 5);
  placeObstacle(1, WoodenFence, 6, 7);
  placeObstacle(2, WoodenFence, 7, 6);
  recomputeRoutes(g);
  ASSERT_EQ(cell(6, 6).route, kRouteNone);
  Actor& m = spawn(0, BlueSlime, 211, centreY(6));
  m.pace = 1;
  int blows = 0;
  double hp = f.hp;
  for (int i = 0; i < 200 && f.state != 2; ++i) {
    tick();
    if (f.hp < hp) ++blows;
    hp = f.hp;
  }
  EXPECT_EQ(blows, 3);
  EXPECT_EQ(f.state, 2);  // the third blow of 30000 fells it
  EXPECT_EQ(g.roster[0].ready, 0);
  EXPECT_EQ(soundsPlayed("yarare.wav"), 1);
}

TEST_F(Ability, MonsterBlowHitsEveryObstacleUnderIt) {
  Obstacle& a = placeObstacle(0, WoodenFence, 5, 6);
  Obstacle& b = placeObstacle(1, IronFence, 5, 7);
  Actor& m = spawn(0, BlueGolem, centreX(6), centreY(6));
  hold(m);
  m.strike.startAttack(a.x - 4, a.y + 10, 8, 20, 5, m.kind, 2);  // over both cells
  m.strike.striking = true;
  tick();
  EXPECT_EQ(a.hp, 25);
  EXPECT_EQ(b.hp, 145);
  EXPECT_EQ(soundsPlayed("hit.wav"), 2);
}

TEST_F(Ability, YellowWispAnswersOneHitAtATime) {
  Actor& f = placeFighter(0, Thief, 5, 6);
  Actor& w = spawn(0, YellowWisp, centreX(6), centreY(6));
  hold(w);
  w.hp = 10000;
  int shotsStarted = 0, hits = 0;
  int lastAge = -1;
  double hp = w.hp;
  for (int i = 0; i < 300; ++i) {
    tick();
    if (w.hp < hp) ++hits;
    hp = w.hp;
    if (w.strike.live && w.strike.age <= lastAge) ++shotsStarted;
    if (w.strike.live && lastAge < 0) ++shotsStarted;
    lastAge = w.strike.live ? w.strike.age : -1;
  }
  // Two thief attacks of four strikes each; the first strike of each starts a shot, the
  // other three find one flying.
  EXPECT_EQ(hits, 8);
  EXPECT_EQ(shotsStarted, 2);
  EXPECT_LT(f.hp, f.maxHp);  // the shots hit the thief
}

TEST_F(Ability, YellowWispShotSpeedHangsThenJumpsAndKeepsFlyingAfterTheWispDies) {
  Actor& w = spawn(0, YellowWisp, centreX(10), centreY(6));
  hold(w);
  w.strike.startMissile(w.x - 1, w.y - 1, 2, 2, w.attack, YellowWisp, 2, std::numbers::pi);
  double x[40];
  for (int i = 0; i < 40; ++i) {
    tick();
    x[i] = w.strike.x;
  }
  EXPECT_NEAR(x[9] - x[10], 1.5, 1e-12);          // a = 10
  EXPECT_NEAR(x[10] - x[11], -1.5 / 29, 1e-12);   // a = 11 drifts back
  EXPECT_NEAR(x[34] - x[35], 1.5, 1e-12);
  w.takeDamage(100000);
  EXPECT_TRUE(w.strike.live);
  const double before = w.strike.x;
  tick(20);
  EXPECT_LT(w.strike.x, before);  // stepped while dying
  tick(40);
  EXPECT_FALSE(w.active);
  EXPECT_FALSE(w.strike.live);
}

TEST_F(Ability, GreenWispBlastHurtsBothNeighbouringFightersOnceAndNoMonster) {
  Actor& left = placeFighter(0, ShieldBearer, 5, 6);
  Actor& right = placeFighter(1, ShieldBearer, 7, 6);
  Actor& w = spawn(0, GreenWisp, centreX(6), centreY(6));
  Actor& slime = spawn(1, BlueSlime, centreX(6), centreY(7));
  hold(w);
  hold(slime);
  const double slimeHp = slime.hp;
  w.takeDamage(100000);
  tick(60);
  const int blast = static_cast<int>(2.3 * 1) + 14;
  EXPECT_EQ(left.hp, left.maxHp - blast);
  EXPECT_EQ(right.hp, right.maxHp - blast);
  EXPECT_EQ(slime.hp, slimeHp);
  EXPECT_FALSE(w.active);
}

TEST_F(Ability, BlueWispBlocked128Blast) {
  Actor& f = placeFighter(0, ShieldBearer, 5, 6);
  Actor& far = placeFighter(1, ShieldBearer, 5, 8);
  Actor& w = spawn(0, BlueWisp, centreX(7), centreY(6));
  hold(w);
  w.setState(1);  // blocked: its attack is the same blast
  tick();
  EXPECT_TRUE(w.strike.live);
  EXPECT_EQ(w.strike.w, 128);
  EXPECT_EQ(f.hp, f.maxHp - (3 + 14));
  EXPECT_EQ(far.hp, far.maxHp - (3 + 14));  // two rows down is still under the 128-px blast
  tick(50);
  EXPECT_EQ(f.hp, f.maxHp - (3 + 14));
  EXPECT_EQ(w.state, 0);
}

TEST_F(Ability, RogueKyoukaThrowsWithinFortyFiveDegreesOfItsFacing) {
  Actor& r = spawn(0, RogueKyouka, centreX(10), centreY(6));
  hold(r);
  for (int i = 0; i < 200; ++i) {
    r.setState(1);
    tick(9);  // t = 8 throws
    ASSERT_TRUE(r.strike.live);
    const double centre[4] = {3 * std::numbers::pi / 2, std::numbers::pi / 2, std::numbers::pi, 0};
    EXPECT_LE(std::fabs(r.strike.heading - centre[r.facing]), std::numbers::pi / 4 + 1e-12);
    tick(12);
  }
}

// Her throw faces her at random; the frame it ends she decides again, so after a throw up or down she keeps to
// her lane instead of walking 30 px into the row beside it, past whatever stands there.
TEST_F(Ability, RogueKyoukaDecidesAgainTheFrameHerThrowEnds) {
  int vertical = 0;
  for (int throws = 0; vertical < 6 && throws < 200; ++throws) {
    SCOPED_TRACE(throws);
    // In a decision window of row 6 on the empty board, walking left.
    clearMonsterCounts(g);
    Actor& r = spawn(0, RogueKyouka, 32 * 10 + 17, centreY(6));
    r.facing = kLeft;
    reserveCell(g, r, 9, 6);
    r.setState(1);
    tick();
    if (r.facing != kUp && r.facing != kDown) continue;
    ++vertical;
    while (r.state == 1) tick();
    // The frame the throw ended: a new throw, or the way left along the field.
    EXPECT_TRUE(r.state == 1 || r.facing == kLeft) << "facing " << r.facing;
    for (int k = 0; k < 120; ++k) {
      tick();
      ASSERT_EQ(r.row, 6) << "frame " << k;
      ASSERT_LT(std::fabs(r.y - centreY(6)), 3.0) << "frame " << k;
    }
  }
  EXPECT_EQ(vertical, 6);
}

}  // namespace
