// Frame-by-frame timelines of every monster kind: the picture at each step, when the blow, shot or blast starts
// and with which box, when it strikes and ends, and when the monster walks on.
#include <cmath>
#include <numbers>
#include <string>

#include "tests/battle/Timeline.h"

namespace {

using namespace timeline;

using MonsterTimelines = TickTest;

constexpr double kPi = std::numbers::pi;

// A level-1 monster of the kind at a free spot, put into its attack state facing f.
Actor& blocked(GameState& g, int kind, int facing) {
  // Slot 3 is reused by every call, so a reference from an earlier call names the same actor, now
  // placed afresh at x = 336, y = 226, the centre of cell (10, 6).
  Actor& m = g.monsters[3];
  m.placeActor(10 * 32 + 16, 6 * 32 + 34, 3, 0, 2, kind, 10, 6, 1);
  m.facing = facing;
  m.setState(1);
  return m;
}

TEST_F(MonsterTimelines, MonsterBlowsInEveryFacing) {
  struct Case {
    int kind;
    // Indexed by facing in the order up, down, left, right; left and right share their pictures.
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
      // The expected box comes from the actor's own strikeBox, so this loop checks where and when
      // the blow lands; the literals for the orange slime below pin the size.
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

TEST_F(MonsterTimelines, WispTimelinesShotsAndBlasts) {
  for (int facing = 0; facing < 4; ++facing) {
    const int base[4] = {8, 4, 0, 0};
    Actor& y = blocked(g, YellowWisp, facing);
    const double x0 = y.x, y0 = y.y;
    for (int t = 0; t <= 43; ++t) {
      y.tick();
      // At step 43 the wisp is already back in state 0, so the attack pictures are compared up to
      // step 42 only, where 42 / 8 % 4 gives 1.
      if (t <= 42) {
        EXPECT_EQ(y.frame, t / 8 % 4 + base[facing]) << t;
      }
      EXPECT_EQ(y.state, t == 43 ? 0 : 1) << t;
      if (t == 0) {
        // y grows downwards, so up is 3 pi / 2, where the sine is -1.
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
      // Each effect picture lasts eight steps, so the green blast runs from 23 to 26 and the blue
      // one from 27 to 30.
      EXPECT_EQ(w2.strike.effectFrame, t / 8 % 4 + b.effect) << t;
      EXPECT_TRUE(w2.strike.visible);
    }
  }
}

TEST_F(MonsterTimelines, RogueKyoukaThrowTimeline) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    // The loop variable hides the fixture's seed(), hence the qualified name. Reseeding varies the
    // heading that is drawn.
    TickTest::seed(seed);
    Actor& m = blocked(g, RogueKyouka, kLeft);
    const double x0 = m.x, y0 = m.y;
    for (int t = 0; t <= 20; ++t) {
      m.tick();
      const int side[4] = {21, 18, 15, 15};
      // Looked up by the facing she has now, not the kLeft she was placed with, so a turn during
      // the throw still passes.
      EXPECT_EQ(m.frame, side[m.facing] + reached(t, {4, 8})) << t;
      EXPECT_EQ(m.state, t == 20 ? 0 : 1) << t;
      EXPECT_EQ(m.strike.live, t >= 8 && t < 15) << t;
      if (t == 8) {
        const double h[4] = {3 * kPi / 2, kPi / 2, kPi, 0};
        // remainder folds the difference into -pi to pi, so a heading of 6.2 for a throw to the
        // right (0) counts as about -0.08.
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
