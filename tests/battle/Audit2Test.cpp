// Frame-by-frame timelines of every fighter and monster kind: the picture at each step, when the
// attack starts and with which box, when it strikes and ends, and when the actor is back in state 0.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "tests/battle/TickFixture.h"

namespace {

using Audit2 = TickTest;

constexpr double kPi = std::numbers::pi;

// How many of the listed steps have been reached by step t.
int reached(int t, std::initializer_list<int> steps) {
  int n = 0;
  for (int s : steps) n += s <= t;
  return n;
}
// Steps every `every` frames from `first` to `last`, reached by t.
int every(int t, int first, int last, int step) {
  if (t < first) return 0;
  return (std::min(t, last) - first) / step + 1;
}

struct Box {
  double x, y, w, h;
};

// One attack state from its first step until the actor recovers.
struct Timeline {
  std::string what;
  std::function<int(int)> frame;  // picture after step t
  int recoverAt;                  // the step that sets state 0
  int startAt;                    // the step that starts the attack, -1 none
  Box box;                        // relative to the actor's position
  int strikeFrom, strikeTo;       // steps at which the record is striking (inclusive), -1 none
  int endAt;                      // the step after which the record is no longer live
};

// The timeline's own test checks when it strikes.
constexpr int kAnyStrike = -2;

// Runs the actor's ticks from t = 0 and checks every step against the timeline.
void runTimeline(Actor& a, const Timeline& tl) {
  const double x0 = a.x, y0 = a.y;
  for (int t = 0; t <= tl.recoverAt; ++t) {
    ASSERT_EQ(a.state, 1) << tl.what << " t=" << t;
    ASSERT_EQ(a.stateTimer, t) << tl.what;
    a.tick();
    EXPECT_EQ(a.frame, tl.frame(t)) << tl.what << " t=" << t;
    EXPECT_EQ(a.state, t == tl.recoverAt ? 0 : 1) << tl.what << " t=" << t;
    if (tl.startAt < 0) {
      EXPECT_FALSE(a.strike.live) << tl.what << " t=" << t;
      continue;
    }
    if (t == tl.startAt) {
      EXPECT_NEAR(a.strike.x, x0 + tl.box.x, 1e-9) << tl.what;
      EXPECT_NEAR(a.strike.y, y0 + tl.box.y, 1e-9) << tl.what;
      EXPECT_DOUBLE_EQ(a.strike.w, tl.box.w) << tl.what;
      EXPECT_DOUBLE_EQ(a.strike.h, tl.box.h) << tl.what;
      EXPECT_EQ(a.strike.power, a.attack) << tl.what;
    }
    const bool live = t >= tl.startAt && t < tl.endAt;
    EXPECT_EQ(a.strike.live, live) << tl.what << " t=" << t;
    if (tl.strikeFrom != kAnyStrike) {
      EXPECT_EQ(a.strike.striking, t >= tl.strikeFrom && t <= tl.strikeTo) << tl.what << " t=" << t;
    }
  }
}

Box swingBox(int facing, const double* sb) {
  switch (facing) {
    case kUp: return {sb[0], -sb[1] - sb[3], sb[2], sb[3]};
    case kDown: return {sb[0], sb[1], sb[2], sb[3]};
    case kLeft: return {-sb[1] - sb[3], sb[0], sb[3], sb[2]};
    default: return {sb[1], sb[0], sb[3], sb[2]};
  }
}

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

TEST_F(Audit2, SwingsOfTheSwordsmanAndTheBeastmanInEveryFacing) {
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

TEST_F(Audit2, FighterTimelinesWithoutASwing) {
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

TEST_F(Audit2, MageFramesAndItsBurstAtTheAimPoint) {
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

TEST_F(Audit2, MissilesOfTheArcherAndKyouka) {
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

TEST_F(Audit2, SikenhaniGuardDodgeAndCounter) {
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

// A level-1 monster of the kind at a free spot, put into its attack state facing f.
Actor& blocked(GameState& g, int kind, int facing) {
  Actor& m = g.monsters[3];
  m.placeActor(10 * 32 + 16, 6 * 32 + 34, 3, 0, 2, kind, 10, 6, 1);
  m.facing = facing;
  m.setState(1);
  return m;
}

TEST_F(Audit2, MonsterBlowsInEveryFacing) {
  struct Case {
    int kind;
    int frames[4];
    int lastStep, recoverAt, strikeAt, endAt;
  } cases[] = {
      {BlueSlime, {26, 25, 24, 24}, -1, 1, 0, 1},  {WhiteSlime, {26, 25, 24, 24}, -1, 1, 0, 1},
      {YellowGolem, {38, 29, 20, 20}, 32, 36, 20, 24}, {LargeGolem, {38, 29, 20, 20}, 32, 36, 20, 24},
      {BlackBird, {42, 32, 22, 22}, 36, 40, 28, 32},   {RedBird, {42, 32, 22, 22}, 36, 40, 28, 32},
  };
  for (const Case& c : cases) {
    for (int facing = 0; facing < 4; ++facing) {
      Actor& m = blocked(g, c.kind, facing);
      const Box box = swingBox(facing, m.strikeBox);
      runTimeline(m, {"kind " + std::to_string(c.kind) + " facing " + std::to_string(facing),
                      [&](int t) { return c.frames[facing] + (c.lastStep < 0 ? 0 : every(t, 4, c.lastStep, 4)); },
                      c.recoverAt, 0, box, c.strikeAt, c.strikeAt == 0 ? 0 : c.endAt - 1, c.endAt});
    }
  }
  // The slimes' box lies in the neighbouring cell: facing left it spans x - 32 .. x - 16, y - 5 .. y + 5.
  Actor& slime = blocked(g, OrangeSlime, kLeft);
  slime.tick();
  EXPECT_DOUBLE_EQ(slime.strike.x, slime.x - 32);
  EXPECT_DOUBLE_EQ(slime.strike.y, slime.y - 5);
  EXPECT_DOUBLE_EQ(slime.strike.w, 16);
  EXPECT_DOUBLE_EQ(slime.strike.h, 10);
}

TEST_F(Audit2, WispTimelinesShotsAndBlasts) {
  for (int facing = 0; facing < 4; ++facing) {
    const int base[4] = {8, 4, 0, 0};
    Actor& y = blocked(g, YellowWisp, facing);
    const double x0 = y.x, y0 = y.y;
    for (int t = 0; t <= 43; ++t) {
      y.tick();
      if (t <= 42) {
        EXPECT_EQ(y.frame, t / 8 % 4 + base[facing]) << t;
      }
      EXPECT_EQ(y.state, t == 43 ? 0 : 1) << t;
      if (t == 0) {
        const double h[4] = {3 * kPi / 2, kPi / 2, kPi, 0};
        EXPECT_DOUBLE_EQ(y.strike.heading, h[facing]);
        EXPECT_DOUBLE_EQ(y.strike.w, 2);
        // 1.5 / 301 along the heading in its first step
        EXPECT_NEAR(y.strike.x, x0 - 1 + 1.5 / 301 * std::cos(h[facing]), 1e-12);
        EXPECT_NEAR(y.strike.y, y0 - 1 + 1.5 / 301 * std::sin(h[facing]), 1e-12);
        EXPECT_EQ(y.strike.effectFrame, 21);
      }
      EXPECT_TRUE(y.strike.live && y.strike.visible) << t;  // the shot outlives the timeline
    }
  }
  const struct {
    int kind;
    double half;
    int effect;
  } blasts[] = {{GreenWisp, 32, 23}, {BlueWisp, 64, 27}};
  for (const auto& b : blasts) {
    Actor& w = blocked(g, b.kind, kLeft);
    runTimeline(w, {"blast " + std::to_string(b.kind), [](int t) { return t / 8 % 4; }, 43, 0,
                    {-b.half, -b.half, 2 * b.half, 2 * b.half}, 0, 31, 32});
    Actor& w2 = blocked(g, b.kind, kLeft);
    for (int t = 0; t < 32; ++t) {
      w2.tick();
      EXPECT_EQ(w2.strike.effectFrame, t / 8 % 4 + b.effect) << t;
      EXPECT_TRUE(w2.strike.visible);
    }
  }
}

TEST_F(Audit2, RogueKyoukaThrowTimeline) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    TickTest::seed(seed);
    Actor& m = blocked(g, RogueKyouka, kLeft);
    const double x0 = m.x, y0 = m.y;
    for (int t = 0; t <= 20; ++t) {
      m.tick();
      const int side[4] = {21, 18, 15, 15};
      EXPECT_EQ(m.frame, side[m.facing] + reached(t, {4, 8})) << t;
      EXPECT_EQ(m.state, t == 20 ? 0 : 1) << t;
      EXPECT_EQ(m.strike.live, t >= 8 && t < 15) << t;
      if (t == 8) {
        const double h[4] = {3 * kPi / 2, kPi / 2, kPi, 0};
        const double off = std::remainder(m.strike.heading - h[m.facing], 2 * kPi);
        EXPECT_LE(std::abs(off), kPi / 4 + 1e-12);
        EXPECT_NEAR(m.strike.x, x0 - 4 + 18 * std::cos(m.strike.heading), 1e-9);
        EXPECT_NEAR(m.strike.y, y0 - 4 + 18 * std::sin(m.strike.heading), 1e-9);
        EXPECT_EQ(m.strike.power, 500);
        EXPECT_TRUE(m.strike.striking && m.strike.visible);
      }
    }
  }
}

}  // namespace
