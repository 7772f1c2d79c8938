// Targeting, aiming, fighter timelines and the fighter strike resolution, through the battle tick.
#include <cmath>
#include <numbers>
#include <vector>

#include "tests/battle/BattleFixture.h"

namespace {

using Attack = TickTest;

// Boxes are passed as left, top, width, height. An overlap has to be strict on both axes, and
// boxes that share a left or top edge count as apart, so a strike laid exactly on a body's corner
// misses it.
TEST(Overlap, EdgesThatOnlyTouchOrStartEqualDoNotOverlap) {
  EXPECT_TRUE(boxesOverlap(0, 0, 10, 10, 5, 5, 10, 10));
  // The boxes of the case above with their places swapped: the answer must not depend on which one
  // comes first.
  EXPECT_TRUE(boxesOverlap(5, 5, 10, 10, 0, 0, 10, 10));
  EXPECT_FALSE(boxesOverlap(0, 0, 10, 10, 10, 0, 10, 10));  // touching edges
  EXPECT_FALSE(boxesOverlap(0, 0, 10, 10, 0, 0, 10, 10));   // equal left and top edges
  EXPECT_FALSE(boxesOverlap(0, 0, 10, 10, 3, 0, 4, 10));    // equal top edges
  // A box of size 0 overlaps a body only strictly inside it.
  EXPECT_TRUE(boxesOverlap(5, 5, 0, 0, 0, 0, 10, 10));
  // The point's x equals the body's right edge, 0 + 10, so it is not strictly inside although its
  // y is.
  EXPECT_FALSE(boxesOverlap(10, 5, 0, 0, 0, 0, 10, 10));
}

// The fighter stands at (100, 100) and y grows downwards. For {130, 110} the monster is 30 right
// and 10 down, the horizontal distance is larger, and the fighter faces right. On exact diagonals
// the sign of the slope s = dy / dx breaks the tie: 1 gives a horizontal facing, -1 a vertical
// one.
TEST(FaceToward, DiagonalsAndAxes) {
  struct Case {
    double mx, my;
    int facing;
  } cases[] = {
      {100, 150, kDown}, {100, 50, kUp},  {150, 100, kRight}, {50, 100, kLeft},
      {150, 150, kRight},  // s = 1 below: horizontal
      {50, 150, kDown},    // s = -1 below: vertical
      {150, 50, kUp},      // s = -1 above: vertical
      {50, 50, kLeft},     // s = 1 above: horizontal
      {130, 110, kRight},  {110, 130, kDown}, {70, 90, kLeft}, {95, 60, kUp},
  };
  for (const Case& c : cases) {
    Actor f{}, m{};
    f.x = 100;
    f.y = 100;
    m.x = c.mx;
    m.y = c.my;
    faceToward(f, m);
    EXPECT_EQ(f.facing, c.facing) << c.mx << "," << c.my;
  }
}

// Which monster an idle Mage at (5, 6) picks after one tick, by slot; -1 when it stays idle.
struct TargetCase {
  const char* what;
  struct M {
    int slot, kind;
    // Offset from the fighter's centre, not a board position.
    double dx, dy, hp;
  } monsters[3];
  // How many entries of monsters are in use; the rest are zero and must not be spawned.
  int count;
  int fighterCol;
  int fighterKind;
  // The slot is compared for a Mage alone. For other fighters a value of 0 or more just means that
  // some target was taken.
  int expected;
};

// Hit points are compared without their fraction: 100.9 and 100.2 are both 100, so slot 3 beats
// slot 5, while slot 1 with 101 loses in spite of its lower number. In the next case 299.9 counts
// as 299 and beats 300.
TEST_F(Attack, TargetingPicksTheWeakestOnTruncatedHpInsideTheStrictCircle) {
  const TargetCase cases[] = {
      {"tie on trunc goes to the lower slot", {{3, BlueSlime, 40, 0, 100.9}, {5, BlueSlime, -40, 0, 100.2}, {1, BlueSlime, 0, 40, 101}}, 3, 5, Mage, 3},
      {"lower hit points win over a lower slot", {{1, BlueSlime, 40, 0, 300}, {7, BlueSlime, 0, 40, 299.9}}, 2, 5, Mage, 7},
      {"exactly on the circle is out of range", {{2, BlueSlime, 135, 0, 10}}, 1, 5, Mage, -1},
      {"just inside the circle", {{2, BlueSlime, 134.9, 0, 10}}, 1, 5, Mage, 2},
      {"x of 624 is untouchable", {{2, BlueSlime, 624 - centreX(17), 0, 10}}, 1, 17, Mage, -1},
      {"just left of 624", {{2, BlueSlime, 623.5 - centreX(17), 0, 10}}, 1, 17, Mage, 2},
      {"a large golem is also reached by its upper cell", {{4, LargeGolem, -140, 0, 10}}, 1, 5, Mage, 4},
      {"but not a slime there", {{4, BlueSlime, -140, 0, 10}}, 1, 5, Mage, -1},
      {"a swordsman ignores birds", {{2, BlackBird, 20, 0, 5}}, 1, 5, Swordsman, -1},
      {"a mage reaches birds", {{2, BlackBird, 20, 0, 5}}, 1, 5, Mage, 2},
  };
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one board, so monsters of the case before must go or they would be picked as
    // targets here.
    for (Actor& m : g.monsters) m.withdraw();
    g.liveMonsters = 0;
    Actor& f = placeFighter(0, c.fighterKind, c.fighterCol, 6);
    for (int i = 0; i < c.count; ++i) {
      const auto& d = c.monsters[i];
      Actor& m = spawn(d.slot, d.kind, f.x + d.dx, f.y + d.dy);
      hold(m);
      // Set after the spawn so that the case's hit points are the ones the targeting reads.
      m.hp = d.hp;
    }
    // One tick is enough: an idle fighter looks for a target and enters state 1 in the same tick,
    // and a Mage keeps the target's slot in auxA.
    tick();
    if (c.expected < 0) {
      EXPECT_EQ(f.state, 0);
    } else {
      EXPECT_EQ(f.state, 1);
      if (c.fighterKind == Mage) {
        EXPECT_EQ(f.auxA, c.expected);
      }
    }
  }
}

TEST_F(Attack, ArcherAimsItsArrowAtTheTarget) {
  Actor& f = placeFighter(0, Archer, 5, 6);
  Actor& m = spawn(0, BlueSlime, f.x - 50, f.y - 50);
  hold(m);
  tick();
  EXPECT_EQ(f.state, 1);
  // dy / dx is -50 / -50 = 1, which gives the same arctangent as a target down and to the right;
  // the added half turn points the arrow left.
  EXPECT_DOUBLE_EQ(f.angle, std::atan(1.0) + std::numbers::pi);  // up and to the left
  EXPECT_EQ(f.facing, kLeft);  // s = 1 above counts as horizontal
}

// Ticks until the Mage's burst is live or `limit` ticks passed; returns the ticks run.
int untilBurst(TickTest& t, Actor& mage, int limit) {
  int n = 0;
  // A burst that is already live returns 0 without a tick. One that appears in the very last tick
  // returns the limit, so callers that demand less than the limit count it as too late.
  while (!mage.strike.live && n < limit) {
    t.tick();
    ++n;
  }
  return n;
}

TEST_F(Attack, MageWhoseTargetDiedAimsAtTheFirstMonsterInRangeBirdsIncluded) {
  Actor& f = placeFighter(0, Mage, 5, 6);
  Actor& weak = spawn(2, BlueSlime, f.x + 64, f.y);
  Actor& bird = spawn(1, BlackBird, f.x, f.y + 90);
  Actor& strong = spawn(5, BlueSlime, f.x - 64, f.y);
  for (Actor* m : {&weak, &bird, &strong}) hold(*m);
  weak.hp = 50;
  bird.hp = 1000;
  strong.hp = 500;
  tick();
  ASSERT_EQ(f.auxA, 2);
  // Long enough to be well into the cast, short enough that the spell has not been aimed yet.
  tick(10);
  weak.takeDamage(1000);  // dies before the spell is aimed
  ASSERT_LT(untilBurst(*this, f, 60), 60);
  // The burst is 48 x 48 centred on the bird, the lowest slot in range; not on the weakest.
  EXPECT_DOUBLE_EQ(f.strike.x, bird.x - 24);
  EXPECT_DOUBLE_EQ(f.strike.y, bird.y - 24);
  // The burst does its damage in the tick in which it goes live, so no further tick is needed
  // here.
  EXPECT_LT(bird.hp, 1000);
  EXPECT_EQ(strong.hp, 500);
}

TEST_F(Attack, MageWithNothingInRangeCastsNothingButPlaysItsWholeAnimation) {
  Actor& f = placeFighter(0, Mage, 5, 6);
  Actor& m = spawn(2, BlueSlime, f.x + 64, f.y);
  hold(m);
  tick();
  ASSERT_EQ(f.state, 1);
  // The target goes after the cast has begun, so the state is already 1 and the search at aiming
  // time comes up empty.
  m.withdraw();
  std::vector<int> frames;
  bool everLive = false;
  for (int i = 0; i < 120; ++i) {
    tick();
    everLive = everLive || f.strike.live;
    // The tick that started the attack is not recorded, so index i holds the picture of time t =
    // i.
    frames.push_back(f.frame);
  }
  EXPECT_FALSE(everLive);
  // The mark left in the strike box when aiming finds no monster.
  EXPECT_EQ(f.strikeBox[0], kNoAim);
  EXPECT_EQ(f.state, 1);          // recovery lasts pace + 97 frames
  EXPECT_EQ(frames[95], 17);      // t = 95 is the last picture
  EXPECT_EQ(frames[43], 13);
  EXPECT_EQ(frames[45], 14);
}

// The Thief on a cell with aura 10: 35 + 350 / 60 = 40 against a slime, 35 * 0.33 + 5 = 16 against a golem.
TEST_F(Attack, AuraBonusIsAddedAfterGolemArmour) {
  // Triple damage is drawn at random; the fixed seed makes the first strike on both monsters a
  // plain one, as the last two checks need.
  seed(3);
  Actor& thief = placeFighter(0, Thief, 5, 6);
  // Teto's level, 10, becomes the aura of the neighbouring cell.
  placeFighter(1, Teto, 4, 6, 10);
  ASSERT_EQ(cell(5, 6).aura, 10);
  Actor& slime = spawn(0, BlueSlime, centreX(6), centreY(6));
  Actor& golem = spawn(1, RedGolem, centreX(5), centreY(7));
  for (Actor* m : {&slime, &golem}) {
    hold(*m);
    m->hp = 5000;
  }
  std::vector<double> slimeHits, golemHits;
  double slimeHp = slime.hp, golemHp = golem.hp;
  for (int i = 0; i < 40; ++i) {
    tick();
    // Hits are seen as drops between ticks, so two in one tick would merge; finding four shows
    // that the strikes land in separate ticks.
    if (slime.hp != slimeHp) slimeHits.push_back(slimeHp - slime.hp);
    if (golem.hp != golemHp) golemHits.push_back(golemHp - golem.hp);
    slimeHp = slime.hp;
    golemHp = golem.hp;
  }
  ASSERT_EQ(thief.kind, Thief);
  ASSERT_EQ(slimeHits.size(), 4u);  // four strikes per attack
  ASSERT_EQ(golemHits.size(), 4u);
  // 3 in 100 strikes do triple damage: 35 * 3 + 5 and 35 * 0.99 + 5.
  for (double d : slimeHits) EXPECT_TRUE(d == 40 || d == 110) << d;
  for (double d : golemHits) EXPECT_TRUE(d == 16 || d == 39) << d;
  EXPECT_EQ(slimeHits[0], 40);
  // 35 * 0.33 = 11.55, plus the bonus cut to 5, is 16.55 and counts as 16. With the bonus added
  // before the armour it would be 40 * 0.33, or 13.
  EXPECT_EQ(golemHits[0], 16);
}

// Golem armour takes two thirds of every fighter's blow but the Mage's: her burst lands whole.
TEST_F(Attack, GolemArmourLeavesTheMageBurstWhole) {
  for (int kind : {YellowGolem, RedGolem, BlueGolem, LargeGolem}) {
    SCOPED_TRACE(kind);
    for (Actor& m : g.monsters) m.withdraw();
    Actor& f = placeFighter(0, Mage, 5, 6, 10);  // attack 770
    Actor& m = spawn(0, kind, f.x + 64, f.y);
    hold(m);
    m.hp = 5000;
    ASSERT_LT(untilBurst(*this, f, 80), 80);
    // With armour she would take off about 254 instead of 770.
    EXPECT_EQ(m.hp, 5000 - 770);
    f.setState(0);
    // A burst left live would make untilBurst return at once for the next kind.
    f.strike.clearAttack();
  }
}

// Birds are out of reach of most fighters, but the Clown picks them as targets (and marks them).
TEST_F(Attack, ClownTargetsBirds) {
  for (int kind : {BlackBird, PurpleBird, RedBird}) {
    SCOPED_TRACE(kind);
    for (Actor& m : g.monsters) m.withdraw();
    Actor& clown = placeFighter(0, Clown, 6, 7, 50);
    Actor& bird = spawn(0, kind, centreX(5), centreY(7));
    hold(bird);
    // The first tick takes the target, the second brings out the strike.
    tick();
    EXPECT_EQ(clown.state, 1);
    tick();
    EXPECT_TRUE(clown.strike.live);
  }
}

TEST_F(Attack, MageDealsOnlyTheAuraBonusToAYellowSlimeAndShowsNoEffect) {
  Actor& f = placeFighter(0, Mage, 5, 6, 10);  // attack 770
  placeFighter(1, Teto, 4, 6, 12);
  Actor& m = spawn(0, YellowSlime, f.x + 64, f.y);
  hold(m);
  m.hp = 5000;
  untilBurst(*this, f, 80);
  // The 770 of the attack itself is dropped and the bonus of 154 stays, leaving 4846.
  EXPECT_EQ(m.hp, 5000 - 770 * 12 / 60);
  for (const HitEffect& h : g.hitEffects) EXPECT_FALSE(h.active);
  EXPECT_EQ(soundsPlayed("hit.wav"), 1);
}

TEST_F(Attack, KyoukaKnifeHitsThreeDifferentMonstersAtMostAndEachOnce) {
  Actor& f = placeFighter(0, Kyouka, 3, 6);
  std::vector<Actor*> line;
  for (int i = 0; i < 4; ++i) {
    // They stand 40, 60, 80 and 100 px ahead, so the knife meets them in slot order and the last
    // is the one spared.
    Actor& m = spawn(i, BlueSlime, f.x + 40 + 20 * i, f.y);
    hold(m);
    m.hp = 1000;
    line.push_back(&m);
  }
  tick(30);
  int hit = 0;
  for (Actor* m : line) {
    if (m->hp < 1000) {
      ++hit;
      EXPECT_EQ(m->hp, 1000 - 26);  // once each
    }
  }
  EXPECT_EQ(hit, 3);
  EXPECT_EQ(line[3]->hp, 1000);
  EXPECT_FALSE(f.strike.live);
}

TEST_F(Attack, KyoukaKnifeOverOneMonsterForSeveralFramesHitsItOnce) {
  Actor& f = placeFighter(0, Kyouka, 3, 6);
  Actor& m = spawn(0, BlueSlime, f.x + 50, f.y);
  hold(m);
  m.hp = 1000;
  tick(30);
  // The strike must remember whom it has hit; otherwise two frames of overlap would already take
  // 52.
  EXPECT_EQ(m.hp, 1000 - 26);
}

TEST_F(Attack, ArrowThatHitsNothingFliesTenFramesAndVanishes) {
  Actor& f = placeFighter(0, Archer, 5, 6);
  Actor& m = spawn(0, BlueSlime, f.x + 100, f.y);
  hold(m);
  tick();
  ASSERT_EQ(f.state, 1);
  // The angle was fixed when the target was taken, so the arrow still flies without it.
  m.withdraw();
  int liveFrames = 0;
  double farthest = 0;
  for (int i = 0; i < 40; ++i) {
    tick();
    if (f.strike.live) {
      ++liveFrames;
      farthest = f.strike.x;
    }
  }
  EXPECT_EQ(liveFrames, 10);
  EXPECT_DOUBLE_EQ(farthest, f.x - 8 + 150);
}

TEST_F(Attack, ArrowHitsOneMonsterAndIsGone) {
  Actor& f = placeFighter(0, Archer, 5, 6);
  Actor& near = spawn(0, BlueSlime, f.x + 60, f.y);
  // Well within the arrow's 150 px flight, so it is the first hit that spares this one, not the
  // distance.
  Actor& behind = spawn(1, BlueSlime, f.x + 70, f.y);
  for (Actor* m : {&near, &behind}) {
    hold(*m);
    m->hp = 1000;
  }
  tick(25);
  EXPECT_EQ(near.hp, 1000 - 37);
  EXPECT_EQ(behind.hp, 1000);
}

TEST_F(Attack, SwordsmanSwingHitsEverySlimeUnderItInOneFrameAndNoneLater) {
  Actor& f = placeFighter(0, Swordsman, 5, 6);
  Actor& a = spawn(0, BlueSlime, f.x - 8, centreY(7));
  Actor& b = spawn(1, BlueSlime, f.x + 8, centreY(7));
  for (Actor* m : {&a, &b}) {
    hold(*m);
    m->hp = 1000;
  }
  int hitFrame = -1;
  // Stops at the first tick that hurts the first slime, so the check on the second one proves that
  // both were hit in that same tick.
  for (int i = 0; i < 30 && hitFrame < 0; ++i) {
    tick();
    if (a.hp < 1000) hitFrame = i;
  }
  ASSERT_GE(hitFrame, 0);
  EXPECT_EQ(f.facing, kDown);
  EXPECT_EQ(a.hp, 1000 - 82);
  EXPECT_EQ(b.hp, 1000 - 82);  // in the same frame
  // It stands between the other two, right under the swing, so nothing but its late arrival spares
  // it.
  Actor& late = spawn(2, BlueSlime, f.x, centreY(7));
  hold(late);
  late.hp = 1000;
  tick(20);
  EXPECT_EQ(late.hp, 1000);
  EXPECT_EQ(a.hp, 1000 - 82);
}

TEST_F(Attack, HitWithEveryHitEffectRunningShowsNoneButStillDamagesAndSounds) {
  Actor& f = placeFighter(0, Swordsman, 5, 6);
  Actor& m = spawn(0, BlueSlime, f.x, centreY(7));
  hold(m);
  m.hp = 1000;
  for (HitEffect& h : g.hitEffects) h.active = true;
  tick(14);
  EXPECT_EQ(m.hp, 1000 - 82);
  EXPECT_EQ(soundsPlayed("hit.wav"), 1);
  g.hitEffects[17].active = false;
  Actor& other = spawn(1, BlueSlime, f.x, centreY(7));
  hold(other);
  tick(240);  // the next swing shows its effect in the one free slot
  EXPECT_TRUE(g.hitEffects[17].active);
  // The midpoint of the two heights is centreY(6) + 36.5; for a whole centreY(6) it is cut to +
  // 36, and less 16 the effect's y is centreY(6) + 20.
  EXPECT_EQ(g.hitEffects[17].y, static_cast<int>(std::trunc((centreY(6) + 29 + centreY(6) + 44) / 2)) - 16);
}

TEST_F(Attack, KillPaysWhenTheDeathAnimationEndsAndReleasesTheReservation) {
  g.stage = 2;
  g.difficulty = 1;
  Actor& f = placeFighter(0, Swordsman, 5, 6, 99);
  Actor& m = spawn(0, BlueSlime, f.x, centreY(7), 10);
  hold(m);
  reserveCell(g, m, 4, 7);
  tick(14);
  ASSERT_EQ(m.state, 2);
  // The reserved cell is free as soon as the monster starts dying, while the gold and the live
  // count wait for the end of the animation.
  EXPECT_EQ(cell(4, 7).monsterCount, 0);
  EXPECT_EQ(g.gold, 0);
  tick(80);
  // (13 * 10 - 10 * 2 / 2) * (5 - 2) = 360
  EXPECT_EQ(g.gold, 360);
  EXPECT_EQ(g.liveMonsters, 0);
}

// The reward is (worth * level - level * stage / 2) times a difficulty factor, 5 at difficulty 0
// and 3 at difficulty 1, times 1 + range / 100 for the mark.
TEST(KillReward, DoublePrecisionTruncatedOnce) {
  auto game = std::make_unique<GameState>();
  Actor m{};
  m.worth = 13;
  m.level = 7;
  m.range = 33;  // a Clown of level 33 marked it
  game->stage = 3;
  game->difficulty = 0;
  // (91 - 10.5) * 5 * 1.33 = 535.325
  EXPECT_EQ(killReward(*game, m), 535);
  m.worth = 0;  // the rogue pays nothing, and costs nothing
  // The plain formula would give -10.5 * 5 * 1.33, about -70, so the result is held at zero.
  EXPECT_EQ(killReward(*game, m), 0);
  m.worth = 200;
  m.level = 35750;
  m.range = 99;
  game->stage = 9;
  // This comes to 69541793.75, cut to 69541793. Single precision has steps of 8 at that size and
  // could not hold it.
  EXPECT_EQ(killReward(*game, m), static_cast<int>((200.0 * 35750 - 35750 * 4.5) * 5 * 1.99));
}

}  // namespace
