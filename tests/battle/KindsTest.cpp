// Kind statistics by level (every number of the kind tables), the actor's own operations, and the idle and death
// animations.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/battle/BattleFixture.h"

namespace {

using Kinds = BattleBoard;

// Climbs from level 1 one levelUp at a time, as the roster does not jump levels here, so a high
// level also shows that repeated steps land on the closed formula. A level of 1 or less returns
// the freshly assigned fighter.
Actor fighterAt(int kind, int level) {
  Actor a{};
  a.assignFighterKind(kind);
  while (a.level < level) a.levelUp();
  return a;
}

// Hit points and attack are a base times the level, so the Swordsman's 400 and 82 become 39600 and
// 8118 at level 99. Pace falls with the level by a rule of its own for each kind: 180 - level for
// the Swordsman, 1500 / level + 100 for the Beastman, which gives 1600 at level 1. Kinds with
// attack 0 here also have pace 0.
TEST(FighterKinds, StatisticsFollowTheLevel) {
  struct Case {
    int kind, level;
    double maxHp;
    int attack;
    double pace, range;
    int worth;
  } cases[] = {
      {Swordsman, 1, 400, 82, 179, 60, 270},       {Swordsman, 99, 39600, 8118, 81, 60, 270},
      {ShieldBearer, 3, 1800, 0, 0, 0, 240},       {Archer, 1, 50, 37, 30 - 0.03, 110, 380},
      {Archer, 99, 4950, 3663, 30 - 0.03 * 99, 110, 380},
      {Mage, 10, 200, 770, 190, 135, 420},         {Thief, 10, 350, 350, 111, 50, 470},
      {Clown, 4, 400, 0, 0, 48, 150},              {Beastman, 1, 800, 155, 1600, 72, 600},
      {Beastman, 99, 79200, 15345, 1500.0 / 99 + 100, 72, 600},
      {Kyouka, 50, 5600, 1300, 30, 123, 320},      {Sikenhani, 2, 1000, 0, 0, 0, 260},
      {Teto, 5, 500, 0, 0, 0, 700},
  };
  for (const Case& k : cases) {
    Actor a = fighterAt(k.kind, k.level);
    EXPECT_EQ(a.side, 1);
    EXPECT_EQ(a.maxHp, k.maxHp) << k.kind << " L" << k.level;
    EXPECT_EQ(a.hp, a.maxHp);
    EXPECT_EQ(a.attack, k.attack) << k.kind << " L" << k.level;
    EXPECT_DOUBLE_EQ(a.pace, k.pace) << k.kind << " L" << k.level;
    EXPECT_EQ(a.range, k.range);
    EXPECT_EQ(a.worth, k.worth);
    EXPECT_EQ(a.hitBox[0], -16);
    EXPECT_EQ(a.hitBox[3], 32);
  }
  // The table writes these paces as formulas; the plain numbers here check the results without
  // relying on the same expression.
  EXPECT_NEAR(fighterAt(Beastman, 99).pace, 115.15, 0.01);
  EXPECT_NEAR(fighterAt(Archer, 99).pace, 27.03, 1e-9);
  Actor thief = fighterAt(Thief, 1);
  EXPECT_EQ(thief.strikeBox[0], -32);
  EXPECT_EQ(thief.strikeBox[2], 64);
}

// The new maximum is 2 x 600 = 1200 and hit points jump to it from 3, so a level-up is also a full
// heal. Attack and pace must stay 0 for a kind that starts with 0.
TEST(FighterKinds, LevelUpHealsFullyAndKeepsBlockersHarmless) {
  Actor a = fighterAt(ShieldBearer, 1);
  a.hp = 3;
  a.levelUp();
  EXPECT_EQ(a.level, 2);
  EXPECT_EQ(a.maxHp, 1200);
  EXPECT_EQ(a.hp, 1200);
  EXPECT_EQ(a.attack, 0);
  EXPECT_EQ(a.pace, 0);
}

TEST(FighterKinds, RosterPictures) {
  const int expected[10] = {3, 7, 3, 19, 3, 3, 3, 3, 4, 4};
  for (int k = 0; k < 10; ++k) EXPECT_EQ(rosterFrame(k), expected[k]) << k;
}

// Levels 49 and 50 sit on either side of the bonus. A blue slime has 60 x level + 100 hit points,
// so 3040 at level 49, but 3100 x 1.5 = 4650 at level 50, with 0.20 more pace. Golems get a factor
// of 1.2 on hit points and attack and 0.10 more pace. The birds and wisps listed get no bonus, and
// the rogue's values ignore the level.
TEST_F(Kinds, MonsterStatisticsAndTheLevelBonus) {
  struct Case {
    int kind, level;
    double maxHp;
    int attack, worth;
    double paceLow, paceHigh;
  } cases[] = {
      {BlueSlime, 49, 3040, 30000, 13, 0.70, 0.80},
      {BlueSlime, 50, 4650, 30000, 13, 0.90, 1.00},
      {WhiteSlime, 1, 200, 20000, 70, 1.30, 1.40},
      {YellowGolem, 49, 3090, 422, 15, 0.60, 0.70},
      {YellowGolem, 50, 3780, 516, 15, 0.70, 0.80},
      {LargeGolem, 1, 550, 45, 200, 0.30, 0.35},
      {LargeGolem, 49, 10150, 525, 200, 0.30, 0.35},
      {LargeGolem, 50, 12420, 642, 200, 0.40, 0.45},
      {BlackBird, 60, 370, 140, 8, 1.10, 1.20},
      {RedBird, 2, 51, 24, 11, 0.80, 0.90},
      {YellowWisp, 3, 390, 7, 20, 0.60, 0.70},
      {GreenWisp, 10, 890, 37, 23, 0.55, 0.65},
      {BlueWisp, 50, 7130, 164, 95, 0.50, 0.60},
      {RogueKyouka, 200, 50000, 500, 0, 2.0, 2.0},
  };
  for (const Case& k : cases) {
    double lowest = 10, highest = 0;
    // Pace has a random part drawn at each placement. 200 spawns make it all but certain that both
    // ends of the range come up, so the lowest and highest seen can be compared with exact limits.
    for (int i = 0; i < 200; ++i) {
      Actor& m = spawn(0, k.kind, k.level, 640, 5);
      EXPECT_DOUBLE_EQ(m.maxHp, k.maxHp) << k.kind << " L" << k.level;
      EXPECT_EQ(m.hp, m.maxHp);
      EXPECT_EQ(m.attack, k.attack) << k.kind << " L" << k.level;
      EXPECT_EQ(m.worth, k.worth);
      EXPECT_EQ(m.range, 0);
      EXPECT_EQ(m.facing, kLeft);
      lowest = std::min(lowest, m.pace);
      highest = std::max(highest, m.pace);
    }
    EXPECT_NEAR(lowest, k.paceLow, 1e-9) << k.kind << " L" << k.level;
    EXPECT_NEAR(highest, k.paceHigh, 1e-9) << k.kind << " L" << k.level;
  }
  // The large golem's body box is 60 wide and starts 46 above its position, unlike the 32 x 32 box
  // starting at -16 that the other kinds share.
  Actor& big = spawn(0, LargeGolem, 1, 640, 5);
  EXPECT_EQ(big.hitBox[1], -46);
  EXPECT_EQ(big.hitBox[2], 60);
  EXPECT_EQ(big.strikeBox[0], -32);
}

TEST_F(Kinds, HugeLevelsStayExact) {
  // 35750 lies above 32767, the largest signed 16-bit value, so a level squeezed into a short
  // would show up here.
  const int level = 32750 + 3000;
  Actor& big = spawn(0, LargeGolem, level, 640, 5);
  EXPECT_EQ(big.maxHp, (200.0 * level + 350) * 1.2);
  EXPECT_EQ(big.attack, static_cast<int>(std::trunc((10.0 * level + 35) * 1.2)));
  Actor& wisp = spawn(1, GreenWisp, level, 640, 5);
  // The product is cut to a whole number before 14 is added. At level 50 that gives 114 + 14 =
  // 128, because 2.3 * 50 falls just short of 115.
  EXPECT_EQ(wisp.attack, static_cast<int>(std::trunc(2.3 * level)) + 14);
  EXPECT_EQ(wisp.maxHp, 75.0 * level + 140);
  Actor& white = spawn(2, WhiteSlime, level, 640, 5);
  EXPECT_EQ(white.maxHp, (80.0 * level + 120) * 1.5);
  // Lowered to 1 so that the healing of the walk below has room and the cap at maxHp cannot hide
  // its size. At this level it is about 1.7 million of 4.29 million hit points.
  white.hp = 1;
  walk(white);
  EXPECT_DOUBLE_EQ(white.hp, 1 + level * white.maxHp / 90000);
}

// The fields set before the placement are nonzero so that a missed reset shows. The kind Teto and
// the 77 passed in must not replace the Archer and level 2 that the fighter already has, while
// position, cell and state 3 are taken from the call.
TEST_F(Kinds, PlacingResetsTheActorButKeepsAFightersKind) {
  Actor& f = g.fighters[4];
  f.assignFighterKind(Archer);
  f.levelUp();
  f.auxA = 9;
  f.hitFlash = 5;
  f.angle = 1;
  f.strike.startMissile(1, 2, 3, 4, 5, Archer, 1, 0.5);
  f.placeActor(176, 210, 4, 3, 1, Teto, 5, 6, 77);
  EXPECT_EQ(f.kind, Archer);
  EXPECT_EQ(f.level, 2);
  EXPECT_EQ(f.facing, kDown);
  EXPECT_EQ(f.state, 3);
  EXPECT_EQ(f.auxA, 0);
  EXPECT_EQ(f.hitFlash, 0);
  EXPECT_EQ(f.angle, 0);
  EXPECT_FALSE(f.strike.live);
  EXPECT_FALSE(f.strike.visible);
  EXPECT_TRUE(f.active);
  EXPECT_EQ(f.x, 176);
  EXPECT_EQ(f.col, 5);
}

// A hit of 0 still starts the flash. From 10 hit points, 9 leave the actor alive in state 0, and
// the last point returns true, enters state 2 and restarts the timer. Only that fatal hit ends a
// shot in flight, except for the yellow wisp, whose shot goes on without it.
TEST(ActorDamage, HitsFlashAndOnlyTheYellowWispKeepsItsShot) {
  struct Case {
    int kind;
    bool keeps;
  } cases[] = {{YellowWisp, true}, {GreenWisp, false}, {BlueSlime, false}, {Swordsman, false}};
  for (const Case& k : cases) {
    Actor a{};
    a.kind = k.kind;
    a.hp = a.maxHp = 10;
    a.strike.startMissile(0, 0, 2, 2, 3, k.kind, 2, 0);
    EXPECT_FALSE(a.takeDamage(0));
    EXPECT_EQ(a.hitFlash, 15);
    EXPECT_FALSE(a.takeDamage(9));
    EXPECT_EQ(a.state, 0);
    EXPECT_TRUE(a.strike.live);
    EXPECT_TRUE(a.takeDamage(1));
    EXPECT_EQ(a.state, 2);
    EXPECT_EQ(a.stateTimer, 0);
    EXPECT_EQ(a.strike.live, k.keeps) << k.kind;
  }
}

// Healing adds fractions and stops at maxHp: 90 + 5.5 = 95.5, then 100 more ends at 100.
TEST(ActorOps, HealWithdrawRetireAndShake) {
  Actor a{};
  a.maxHp = 100;
  a.hp = 90;
  a.heal(5.5);
  EXPECT_EQ(a.hp, 95.5);
  a.heal(100);
  EXPECT_EQ(a.hp, 100);

  int shakes[] = {0, 0, 0, 0};
  // Zero and negative values give no offset; a running flash alternates, odd values to -2 and even
  // ones to 2.
  int flashes[] = {0, -1, 15, 14};
  int expected[] = {0, 0, -2, 2};
  for (int i = 0; i < 4; ++i) {
    a.hitFlash = flashes[i];
    shakes[i] = a.shakeOffset();
    EXPECT_EQ(shakes[i], expected[i]);
  }

  a.active = true;
  a.hitFlash = 4;
  a.strike.startAttack(0, 0, 1, 1, 1, 0, 1);
  // Leaving by withdraw raises no removal notice, while retire does. Code that waits for the
  // notice therefore never hears of a withdrawn actor.
  a.withdraw();
  EXPECT_FALSE(a.active);
  EXPECT_FALSE(a.removedNotice);
  EXPECT_FALSE(a.strike.live);
  EXPECT_EQ(a.hitFlash, 0);
  a.active = true;
  a.retire();
  EXPECT_FALSE(a.active);
  // Taking the notice clears it, so only the first caller gets true.
  EXPECT_TRUE(a.takeRemovedNotice());
  EXPECT_FALSE(a.takeRemovedNotice());
}

// State 3 lasts through 240 ticks and the 241st ends it. That same tick also counts for the new
// state, so its timer reads 1 and not 0. The flash of 2 runs out early and must stop at 0 instead
// of going negative.
TEST(ActorTick, CountsTimersAndFinishesDeploying) {
  Actor a = fighterAt(Swordsman, 1);
  a.placeActor(48, 66, 0, 3, 1, 0, 1, 1, 1);
  a.hitFlash = 2;
  for (int i = 0; i < 240; ++i) a.tick();
  EXPECT_EQ(a.state, 3);
  EXPECT_EQ(a.stateTimer, 240);
  EXPECT_EQ(a.hitFlash, 0);
  a.tick();
  EXPECT_EQ(a.state, 0);
  EXPECT_EQ(a.stateTimer, 1);
}

// Runs a single idle step on a bare actor at time t. The frame shown before is a parameter because
// at some times the animation leaves the picture as it is, so the result is not a function of t
// alone.
int idleFrame(int kind, int t, int frameBefore = 0) {
  Actor a{};
  a.side = 1;
  a.kind = kind;
  a.stateTimer = t;
  a.frame = frameBefore;
  a.idleAnimation();
  return a.frame;
}

// Pairs of neighbouring times pin where a picture changes: the Mage at 89 and 90, the Swordsman at
// 95 and 96. Teto at 25 keeps whatever was shown, 2 or 5, but at 45 its 6 turns into 5.
TEST(Animation, IdleFrames) {
  struct Case {
    int kind, t, before, frame;
  } cases[] = {
      {Mage, 89, 0, 0},       {Mage, 90, 0, 1},      {Mage, 93, 0, 2},      {Mage, 199, 0, 5},
      {Sikenhani, 35, 0, 3},  {Sikenhani, 41, 0, 0}, {Teto, 25, 2, 2},      {Teto, 25, 5, 5},
      {Teto, 35, 6, 6},       {Teto, 45, 6, 5},      {Swordsman, 95, 0, 0}, {Swordsman, 96, 0, 1},
      {Archer, 298, 0, 2},    {Kyouka, 1, 0, 0},
  };
  for (const Case& k : cases) EXPECT_EQ(idleFrame(k.kind, k.t, k.before), k.frame) << k.kind << " t" << k.t;
}

// Runs a death from its first frame; returns the frame shown at each t and the t at which it retired.
struct Death {
  // Indexed by t, with no entry for the tick that retires the actor, so its size equals retiredAt.
  std::vector<int> frames;
  // Stays -1 if the actor is still active after 200 ticks, which then fails the comparison with
  // the expected time.
  int retiredAt = -1;
};
Death die(int side, int kind) {
  Actor a{};
  a.side = side;
  a.kind = kind;
  a.active = true;
  // Entering the state through setState starts the timer at 0, so the first tick shows the picture
  // of t = 0.
  a.setState(2);
  Death d;
  for (int t = 0; t < 200 && a.active; ++t) {
    a.tick();
    if (!a.active) d.retiredAt = t;
    else d.frames.push_back(a.frame);
  }
  return d;
}

// A kind appears at several times to fix the borders between its phases, such as Teto's 4 at t =
// 29 and 9 at t = 30. Times like 69 of 70 or 73 of 74 check the last picture before retiring.
TEST(Animation, DeathsShowTheirPhasesAndRetireOnTime) {
  struct Case {
    int side, kind, retiredAt;
    int t, frame;
  } cases[] = {
      {1, Swordsman, 70, 0, 3},   {1, Swordsman, 70, 35, 6},  {1, Swordsman, 70, 40, 7},
      {1, Swordsman, 70, 42, 128}, {1, ShieldBearer, 70, 9, 5}, {1, ShieldBearer, 70, 14, 7},
      {1, ShieldBearer, 70, 16, 6}, {1, ShieldBearer, 70, 25, 8}, {1, Mage, 70, 69, 21},
      {1, Thief, 70, 30, 24},     {1, Sikenhani, 70, 5, 4},   {1, Teto, 74, 29, 4},
      {1, Teto, 74, 30, 9},       {1, Teto, 74, 73, 19},      {2, BlueSlime, 74, 29, 12},
      {2, BlueSlime, 74, 73, 22}, {2, RedGolem, 62, 61, 19},  {2, RedBird, 70, 69, 21},
      {2, YellowWisp, 46, 0, 5},  {2, BlueWisp, 46, 45, 19},  {2, RogueKyouka, 70, 35, 13},
      {2, RogueKyouka, 70, 43, 128}, {2, RogueKyouka, 70, 44, 14},
  };
  for (const Case& k : cases) {
    Death d = die(k.side, k.kind);
    EXPECT_EQ(d.retiredAt, k.retiredAt) << k.kind;
    // A death that ends too early stops here instead of reading past the recorded frames.
    ASSERT_GT(static_cast<int>(d.frames.size()), k.t);
    EXPECT_EQ(d.frames[k.t], k.frame) << k.kind << " t" << k.t;
  }
}

// Level 49 is the last without the bonus and level 50 the first with it; level 1 fixes the start
// of each formula. The orange slime's 3097.5, from 2065 x 1.5, shows that hit points keep their
// fraction.
TEST_F(Kinds, EveryMonsterKindAtLevelsOneFortyNineAndFifty) {
  struct Level {
    double maxHp;
    int attack;
    // Pace with the smallest random bonus; the largest adds the spread worked out below.
    double paceBase;
  };
  struct Case {
    int kind, worth;
    double strikeBox[4];
    Level at1, at49, at50;
  } cases[] = {
      {BlueSlime, 13, {-5, 16, 10, 16}, {160, 30000, 0.70}, {3040, 30000, 0.70}, {4650, 30000, 0.90}},
      {OrangeSlime, 14, {-5, 16, 10, 16}, {105, 30000, 1.20}, {2025, 30000, 1.20}, {3097.5, 30000, 1.40}},
      {GreenSlime, 15, {-5, 16, 10, 16}, {122, 30000, 0.65}, {2138, 30000, 0.65}, {3270, 30000, 0.85}},
      {YellowSlime, 14, {-5, 16, 10, 16}, {143, 30000, 0.68}, {2687, 30000, 0.68}, {4110, 30000, 0.88}},
      {WhiteSlime, 70, {-5, 16, 10, 16}, {200, 20000, 1.30}, {4040, 20000, 1.30}, {6180, 20000, 1.50}},
      {YellowGolem, 15, {-8, 0, 16, 30}, {210, 38, 0.60}, {3090, 422, 0.60}, {3780, 516, 0.70}},
      {RedGolem, 18, {-8, 0, 16, 30}, {130, 25, 0.45}, {1570, 265, 0.45}, {1920, 324, 0.55}},
      {BlueGolem, 10, {-8, 0, 16, 30}, {100, 12, 0.70}, {1060, 108, 0.70}, {1296, 132, 0.80}},
      {LargeGolem, 200, {-32, 0, 32, 60}, {550, 45, 0.30}, {10150, 525, 0.30}, {12420, 642, 0.40}},
      {BlackBird, 8, {-8, 0, 16, 30}, {16, 22, 1.10}, {304, 118, 1.10}, {310, 120, 1.10}},
      {PurpleBird, 8, {-8, 0, 16, 30}, {12, 12, 1.00}, {252, 108, 1.00}, {257, 110, 1.00}},
      {RedBird, 11, {-8, 24, 16, 16}, {38, 22, 0.80}, {662, 118, 0.80}, {675, 120, 0.80}},
      {YellowWisp, 20, {0, 0, 16, 16}, {230, 4, 0.60}, {4070, 76, 0.60}, {4150, 78, 0.60}},
      // trunc(2.3 * 50) is taken of the double product, 114.99999999999999.
      {GreenWisp, 23, {32, 32, 64, 64}, {215, 16, 0.55}, {3815, 126, 0.55}, {3890, 128, 0.55}},
      {BlueWisp, 95, {64, 64, 128, 128}, {515, 17, 0.50}, {6995, 161, 0.50}, {7130, 164, 0.50}},
      {RogueKyouka, 0, {0, 0, 8, 8}, {50000, 500, 2.0}, {50000, 500, 2.0}, {50000, 500, 2.0}},
  };
  for (const Case& k : cases) {
    const int levels[3] = {1, 49, 50};
    const Level* values[3] = {&k.at1, &k.at49, &k.at50};
    // The rogue's pace is fixed, and the large golem's random part is half that of the other
    // kinds.
    double spread = k.kind == RogueKyouka ? 0 : k.kind == LargeGolem ? 0.05 : 0.10;
    for (int i = 0; i < 3; ++i) {
      const Level& v = *values[i];
      // Both start outside any pace in the table, so the first spawn replaces them.
      double lowest = 100, highest = -100;
      for (int n = 0; n < 150; ++n) {
        Actor& m = spawn(0, k.kind, levels[i], 640, 5);
        ASSERT_DOUBLE_EQ(m.maxHp, v.maxHp) << k.kind << " L" << levels[i];
        ASSERT_EQ(m.hp, m.maxHp);
        ASSERT_EQ(m.attack, v.attack) << k.kind << " L" << levels[i];
        ASSERT_EQ(m.worth, k.worth) << k.kind;
        ASSERT_EQ(m.range, 0);
        for (int b = 0; b < 4; ++b) ASSERT_EQ(m.strikeBox[b], k.strikeBox[b]) << k.kind << " box " << b;
        lowest = std::min(lowest, m.pace);
        highest = std::max(highest, m.pace);
      }
      EXPECT_NEAR(lowest, v.paceBase, 1e-9) << k.kind << " L" << levels[i];
      EXPECT_NEAR(highest, v.paceBase + spread, 1e-9) << k.kind << " L" << levels[i];
    }
    Actor& m = spawn(0, k.kind, 1, 640, 5);
    const double body[4] = {-16, -16, 32, 32}, large[4] = {-16, -46, 60, 60};
    for (int b = 0; b < 4; ++b) EXPECT_EQ(m.hitBox[b], k.kind == LargeGolem ? large[b] : body[b]) << k.kind;
  }
}

// The deepest endurance levels and bosses: nothing wraps, every formula holds.
TEST_F(Kinds, EveryMonsterKindAtTheHighestLevel) {
  struct Case {
    int kind;
    double maxHp;
    int attack;
  } cases[] = {
      {BlueSlime, 3217650, 30000},    {OrangeSlime, 2145097.5, 30000}, {GreenSlime, 2252370, 30000},
      {YellowSlime, 2842260, 30000},  {WhiteSlime, 4290180, 20000},    {YellowGolem, 2574180, 343236},
      {RedGolem, 1287120, 214524},    {BlueGolem, 858096, 85812},      {LargeGolem, 8580420, 429042},
      {BlackBird, 214510, 71520},     {PurpleBird, 178757, 71510},     {RedBird, 464775, 71520},
      {YellowWisp, 2860150, 53628},   {GreenWisp, 2681390, 82239},     {BlueWisp, 4826630, 107264},
      {RogueKyouka, 50000, 500},
  };
  for (const Case& k : cases) {
    Actor& m = spawn(0, k.kind, 35750, 640, 5);
    EXPECT_DOUBLE_EQ(m.maxHp, k.maxHp) << k.kind;
    EXPECT_EQ(m.hp, m.maxHp) << k.kind;
    EXPECT_EQ(m.attack, k.attack) << k.kind;
  }
}

// One level-up from level 1 shows how much each statistic moves per level, for example the
// Beastman's pace from 1600 to 1500 / 2 + 100 = 850. The boxes are read after it, so they must
// also survive a level-up.
TEST(FighterKinds, EveryKindsBoxesAndItsSecondLevel) {
  struct Case {
    int kind;
    double strikeBox[4];
    double maxHp2;
    int attack2;
    double pace2;
  } cases[] = {
      {Swordsman, {-18, 29, 36, 15}, 800, 164, 178},
      {ShieldBearer, {-22, 4, 44, 20}, 1200, 0, 0},
      {Archer, {0, 0, 16, 16}, 100, 74, 30 - 0.06},
      {Mage, {0, 0, 48, 48}, 40, 154, 202},
      {Thief, {-32, -32, 64, 64}, 70, 70, 120 - 1.8},
      {Clown, {-35, -35, 70, 70}, 200, 0, 0},
      {Beastman, {-15, 12, 30, 45}, 1600, 310, 850},
      {Kyouka, {0, 0, 8, 8}, 224, 52, 60 - 1.2},
      {Sikenhani, {0, 0, 0, 0}, 1000, 0, 0},
      {Teto, {0, 0, 0, 0}, 200, 0, 0},
  };
  for (const Case& k : cases) {
    Actor a{};
    a.assignFighterKind(k.kind);
    // Wounded first, so that the hit point check below proves the heal and not just an untouched
    // value.
    a.hp = 1;
    a.levelUp();
    EXPECT_EQ(a.level, 2);
    EXPECT_EQ(a.maxHp, k.maxHp2) << k.kind;
    EXPECT_EQ(a.hp, k.maxHp2) << k.kind;
    EXPECT_EQ(a.attack, k.attack2) << k.kind;
    EXPECT_DOUBLE_EQ(a.pace, k.pace2) << k.kind;
    for (int b = 0; b < 4; ++b) EXPECT_EQ(a.strikeBox[b], k.strikeBox[b]) << k.kind << " box " << b;
    const double body[4] = {-16, -16, 32, 32};
    for (int b = 0; b < 4; ++b) EXPECT_EQ(a.hitBox[b], body[b]) << k.kind;
  }
}

}  // namespace
