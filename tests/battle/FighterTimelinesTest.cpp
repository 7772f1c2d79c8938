// Frame-by-frame timelines of every fighter kind: the picture at each step, when the attack starts and with which
// box, when it strikes and ends, and when the fighter is back in state 0.
#include <cmath>
#include <numbers>
#include <string>

#include "tests/battle/Timeline.h"

namespace {

using namespace timeline;

using FighterTimelines = TickTest;

constexpr double kPi = std::numbers::pi;

// A level-1 fighter of the kind standing alone in cell (8, 6), put into its attack state facing f.
Actor& attacker(GameState& g, int kind, int facing, int level = 1) {
  Actor& f = g.fighters[1];
  f.assignFighterKind(kind);
  while (f.level < level) f.levelUp();
  f.placeActor(8 * 32 + 16, 6 * 32 + 34, 1, 0, 1, kind, 8, 6, 1);
  f.facing = facing;
  f.setState(1);
  return f;
}

TEST_F(FighterTimelines, SwingsOfTheSwordsmanAndTheBeastmanInEveryFacing) {
  const int sword[4] = {15, 8, 29, 22}, beast[4] = {49, 28, 7, 7};
  for (int facing = 0; facing < 4; ++facing) {
    Actor& s = attacker(g, Swordsman, facing);  // pace 179: back at t = 234
    const Box sb = swingBox(facing, s.strikeBox);
    runTimeline(s, {"swordsman " + std::to_string(facing),
                    [&](int t) { return sword[facing] + reached(t, {3, 6, 12, 35, 38, 41}); }, 234, 0, sb, 12, 34,
                    35});
    Actor& b = attacker(g, Beastman, facing);  // pace 1600: back at t = 1684
    runTimeline(b, {"beastman " + std::to_string(facing), [&](int t) { return beast[facing] + every(t, 4, 80, 4); },
                    1684, 0, swingBox(facing, b.strikeBox), 36, 39, 40});
  }
}

TEST_F(FighterTimelines, KindsWithoutASwing) {
  Actor& shield = attacker(g, ShieldBearer, kDown);
  runTimeline(shield, {"shield bearer", [](int t) { return 5 + reached(t, {10, 20, 30}); }, 40, -1, {}, -1, -1, -1});

  // Thief, pace 119.1: back when 155.1 <= t. Its frame runs to t = 35 and then holds.
  Actor& thief = attacker(g, Thief, kDown);
  runTimeline(thief, {"thief", [](int t) { return std::min(t, 35) / 3 % 12 + 12; }, 156, 18, {-32, -32, 64, 64},
                      kAnyStrike, -1, 30});
  // The thief's four strikes: a = 0, 3, 6, 9 after the start at t = 18; its picture runs a mod 12 + 9.
  Actor& t2 = attacker(g, Thief, kDown);
  for (int t = 0; t <= 30; ++t) {
    t2.tick();
    if (t < 18) continue;
    const int a = t - 18;
    EXPECT_EQ(t2.strike.striking, a % 3 == 0 && a < 12) << "a=" << a;
    EXPECT_EQ(t2.strike.visible, a < 12) << "a=" << a;
    if (a < 12) {
      EXPECT_EQ(t2.strike.effectFrame, a % 12 + 9) << "a=" << a;
    }
  }

  // The Clown restarts its 70 x 70 mark every frame, power 0, striking in every step.
  Actor& clown = attacker(g, Clown, kDown);
  for (int t = 0; t <= 20; ++t) {
    clown.tick();
    EXPECT_EQ(clown.frame, t < 10 ? 6 : 7) << t;
    EXPECT_EQ(clown.state, t == 20 ? 0 : 1) << t;
    EXPECT_TRUE(clown.strike.striking) << t;
    EXPECT_EQ(clown.strike.power, 0);
    EXPECT_DOUBLE_EQ(clown.strike.x, clown.x - 35);
    EXPECT_DOUBLE_EQ(clown.strike.w, 70);
  }

  Actor& teto = attacker(g, Teto, kDown);
  teto.tick();
  EXPECT_EQ(teto.state, 0);
}

TEST_F(FighterTimelines, MageFramesAndItsBurstAtTheAimPoint) {
  Actor& m = attacker(g, Mage, kDown);  // pace 203.5: back when 300.5 <= t
  m.strikeBox[0] = 300;                   // the aim the battle tick writes at stateTimer 44
  m.strikeBox[1] = 200;
  auto frame = [](int t) {
    int f = 6;
    const int steps[][2] = {{6, 7}, {10, 8}, {12, 9}, {13, 10}, {17, 11}, {23, 12}};
    for (auto& s : steps)
      if (t >= s[0]) f = s[1];
    for (int k = 35; k <= 81 && k <= t; k += 2) f = (k - 35) % 4 == 0 ? 13 : 14;
    if (t >= 86) f = 15;
    if (t >= 91) f = 16;
    if (t >= 95) f = 17;
    return f;
  };
  const double x0 = m.x, y0 = m.y;
  runTimeline(m, {"mage", frame, 301, 45, {300 - 24 - x0, 200 - 24 - y0, 48, 48}, 45, 76, 77});
}

TEST_F(FighterTimelines, MissilesOfTheArcherAndKyouka) {
  const int archerFrames[4] = {11, 8, 14, 17}, kyoukaFrames[4] = {9, 6, 12, 12};
  for (int facing = 0; facing < 4; ++facing) {
    // Archer, pace 29.97: back when 49.97 < t. The arrow starts at t = 10 and flies 15 px a step
    // from its first step on; it strikes for ten steps and ends at the eleventh.
    Actor& a = attacker(g, Archer, facing);
    a.angle = 0.5;
    runTimeline(a, {"archer " + std::to_string(facing),
                    [&](int t) { return archerFrames[facing] + reached(t, {5, 10}); }, 50, 10,
                    {-8 + 15 * std::cos(0.5), -8 + 15 * std::sin(0.5), 16, 16}, 10, 19, 20});
    // Kyouka, pace 59.4: back when 74.4 < t. The knife flies 18 px a step for seven steps.
    Actor& k = attacker(g, Kyouka, facing);
    k.auxA = 5;
    k.auxB = 6;
    k.angle = kPi;
    runTimeline(k, {"kyouka " + std::to_string(facing),
                    [&](int t) { return kyoukaFrames[facing] + reached(t, {4, 8}); }, 75, 8, {-4 - 18, -4, 8, 8}, 8,
                    14, 15});
    EXPECT_EQ(k.auxA, 0);  // the pierce memory is forgotten at t = 0
    EXPECT_EQ(k.auxB, 0);
  }
}

TEST_F(FighterTimelines, SikenhaniGuardDodgeAndCounter) {
  Actor& s = attacker(g, Sikenhani, kDown);
  runTimeline(s, {"guard", [](int) { return 7; }, 19, -1, {}, -1, -1, -1});
  s.setState(1);
  s.stateTimer = 20;
  for (int t = 20; t <= 39; ++t) {
    s.tick();
    EXPECT_EQ(s.frame, t / 2 % 2 + 8) << t;
    EXPECT_EQ(s.state, t == 39 ? 0 : 1) << t;
  }
  s.setState(1);
  s.stateTimer = 40;
  s.auxB = 777;
  s.strikeBox[0] = 400;
  s.strikeBox[1] = 150;
  for (int t = 40; t <= 70; ++t) {
    s.tick();
    EXPECT_EQ(s.frame, 10 + reached(t, {45, 50, 55})) << t;
    EXPECT_EQ(s.state, t == 70 ? 0 : 1) << t;
    EXPECT_EQ(s.strike.live, t >= 48 && t < 68) << t;
    if (t == 48) {
      EXPECT_DOUBLE_EQ(s.strike.x, 400);
      EXPECT_DOUBLE_EQ(s.strike.y, 150);
      EXPECT_DOUBLE_EQ(s.strike.w, 0);
      EXPECT_EQ(s.strike.power, 777);
      EXPECT_TRUE(s.strike.striking && s.strike.visible);
    }
    if (s.strike.live) {
      EXPECT_EQ(s.strike.effectFrame, (t - 48) / 4 % 5 + 32) << t;
    }
  }
}

}  // namespace
