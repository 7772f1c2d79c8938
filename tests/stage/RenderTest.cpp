// Drawing of the battle scene: order, sprites, bars, attack pictures, hit effects, shakes, the rebuilt draw list.
#include <cmath>

#include "battle/Tick.h"
#include "stage/Render.h"
#include "tests/stage/HudFixture.h"

namespace {

using Render = BattleScreen;
using headless::Op;

// The cast keeps the bits and gives the signed value that the log's colour is compared with; the
// test counts grey lines to find every hit point bar, full or empty.
constexpr int kGrey = static_cast<int>(0xFF323232u);
constexpr int kGreen = static_cast<int>(0xFFC8FF10u);

// Packs the drawing order into one number, so ascending keys go by y, then type, then slot: y 200,
// type 2, slot 7 gives 2002007. Fractions of y are dropped. The type must stay one digit and the
// slot below 1000, or they would spill into the next field. Types here are 1 fighter, 2 monster, 3
// building, 4 a fighter's attack, 5 a monster's attack.
int key(double y, int type, int slot) { return static_cast<int>(y) * 10000 + type * 1000 + slot; }

// Draws exactly the given keys.
void drawOnly(GameState& g, std::initializer_list<int> keys) {
  g.drawList.assign(keys);
  // Earlier calls have to go, because the tests read the first call as the first picture of this
  // scene.
  headless::ClearCalls();
  drawBattleScene(g);
}

void putMonster(GameState& g, int slot, int kind, int level, int x, int y) {
  g.monsters[slot].placeActor(x, y, slot, 0, 2, kind, 0, 0, level);
}

// All four share one y, so type and slot alone decide. The Archer in slot 4 is placed first, yet
// the Swordsman in slot 2 must be drawn before it.
TEST_F(Render, AtEqualYFightersComeBeforeMonstersAndMonstersBeforeBuildingsInSlotOrder) {
  own(4, Archer);
  own(2, Swordsman);
  putOnBoard(4, 5, 6);
  putOnBoard(2, 8, 6);
  putMonster(g, 0, BlueSlime, 1, cellX(10), cellY(6));
  g.monsters[0].setState(2);  // dying: it stays where it is
  g.monsters[0].hp = 0;
  g.obstacles[3].placeObstacle(cellX(12), cellY(6), 3, 3, WoodenFence, 12, 6);
  // The tick itself fills the draw list from what stands on the board; no key is set by hand here.
  battleTick(g);
  ASSERT_EQ(g.drawList.size(), 4u);
  EXPECT_EQ(g.drawList[0], key(cellY(6), 1, 2));
  EXPECT_EQ(g.drawList[3], key(cellY(6), 3, 3));
  clearLog();
  drawBattleScene(g);
  std::vector<int> barsAt;
  for (const headless::Call& c : calls()) {
    // A bar starts 10 pixels left of its owner's centre, so adding 10 gives the column the owner
    // stands in.
    if (c.op == Op::Line && c.colour == kGrey) barsAt.push_back(c.x + 10);
  }
  EXPECT_EQ(barsAt, (std::vector<int>{cellX(8), cellX(5), cellX(10), cellX(12)}));
  EXPECT_EQ(calls().back().handle, g.lifeBaseImage) << "the side panel's frame comes last";
  EXPECT_EQ(calls().back().x, 608);
}

// These monsters look left in their pictures and are mirrored when facing right. A Large Golem is
// drawn from the black sheet at level 2500 but from its own, 16 pixels further right, at level 10.
TEST_F(Render, BossesUseTheBlackSheetsAtTheSizeOfTheirOwnKind) {
  struct Case { int kind, level, facing; const char* sheet; bool mirrored; int dx; } cases[] = {
      {YellowWisp, 3000, kLeft, "wisupu_black", false, 0},
      {YellowGolem, 2500, kRight, "sano_black", true, 0},
      {LargeGolem, 2500, kLeft, "sano_black", false, 0},
      {LargeGolem, 10, kLeft, "sano_big", false, 16},
      {RedBird, 10, kRight, "tori_red", true, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.sheet);
    putMonster(g, 7, k.kind, k.level, 300, 200);
    Actor& m = g.monsters[7];
    m.facing = k.facing;
    // The position follows from the size of the kind's own picture even when a black sheet is
    // drawn in its place.
    int own = g.frameTable[k.kind][m.frame];
    int w = 0, h = 0;
    QueryImageSize(own, &w, &h);
    drawOnly(g, {key(200, 2, 7)});
    const headless::Call& c = calls().front();
    EXPECT_EQ(c.op, k.mirrored ? Op::BlitMirrored : Op::Blit);
    EXPECT_NE(headless::HandleSource(c.handle).find(k.sheet), std::string::npos) << headless::HandleSource(c.handle);
    EXPECT_EQ(c.x, 300 - w / 2 + k.dx);
    // The lower edge lies 16 pixels, half a cell, below the monster's y: 216 for y 200.
    EXPECT_EQ(c.y, 200 - h + 16);
  }
}

TEST_F(Render, AFighterAtZeroHitPointsShowsOnlyTheGreyBarAndItsFrame) {
  own(6, Beastman);
  putOnBoard(6, 6, 6);
  Actor& f = g.fighters[6];
  f.facing = kLeft;
  int y = static_cast<int>(f.y);
  drawOnly(g, {key(f.y, 1, 6)});
  EXPECT_EQ(calls().front().op, Op::BlitMirrored) << "a Beastman facing left is mirrored";
  EXPECT_EQ(calls().front().y, y - 48);
  int greens = 0;
  // A bar is a single line call, so counting lines of one colour counts bars.
  for (const headless::Call& c : calls()) greens += c.op == Op::Line && c.colour == kGreen;
  EXPECT_EQ(greens, 1);
  // Set without a tick, so the fighter is still there to be drawn with no hit points.
  f.hp = 0;
  drawOnly(g, {key(f.y, 1, 6)});
  greens = 0;
  int greys = 0, frames = 0;
  for (const headless::Call& c : calls()) {
    greens += c.op == Op::Line && c.colour == kGreen;
    greys += c.op == Op::Line && c.colour == kGrey;
    frames += c.op == Op::Rectangle;
  }
  EXPECT_EQ(greens, 0);
  EXPECT_EQ(greys, 1);
  EXPECT_EQ(frames, 1);
}

TEST_F(Render, AttackPicturesOfBothSides) {
  own(6, Archer);
  own(7, Thief);
  putOnBoard(6, 4, 4);
  putOnBoard(7, 6, 4);
  g.fighters[6].strike.startMissile(200.7, 150.2, 5, 12, 10, Archer, 1, M_PI);
  // The added 10000000 equals 1000 more in y: 150 sorts as 1150, which puts attacks behind all
  // bodies whose y is below 1000.
  drawOnly(g, {key(150, 4, 6) + 10000000});
  ASSERT_EQ(calls().size(), 2u);  // the arrow, then the side panel
  EXPECT_EQ(calls()[0].op, Op::BlitRotated);
  EXPECT_EQ(calls()[0].handle, g.frameTable[35][0]);
  // The fractions of 200.7 and 150.2 are dropped and the picture sits 8 right of and 8 above the
  // rest, at 208 and 142.
  EXPECT_EQ(calls()[0].x, 208);
  EXPECT_EQ(calls()[0].y, 142);
  // The arrow flies at pi but is drawn at pi / 2, a quarter turn apart.
  EXPECT_DOUBLE_EQ(calls()[0].angle, M_PI / 2);

  // The Thief's slashes are added to the picture below.
  AttackRecord& slash = g.fighters[7].strike;
  slash.startAttack(180, 120, 64, 64, 10, Thief, 1);
  slash.visible = true;
  slash.effectFrame = 11;
  drawOnly(g, {key(120, 4, 7) + 10000000});
  ASSERT_GE(calls().size(), 3u);
  EXPECT_EQ(calls()[0].op, Op::Blend);
  EXPECT_EQ(calls()[0].a, 2);
  EXPECT_EQ(calls()[0].b, 255);
  EXPECT_EQ(calls()[1].handle, g.frameTable[35][11]);
  EXPECT_EQ(calls()[1].x, 180);
  EXPECT_EQ(calls()[1].y, 110);
  EXPECT_EQ(calls()[2].op, Op::Blend);
  // The blend mode must go back to 0, or whatever is drawn next, such as the side panel, would be
  // added to the picture too.
  EXPECT_EQ(calls()[2].a, 0);

  // Monsters: the wisp's shot, the rogue's knife, any other strike.
  struct Case { int kind; Op op; int frame, x, y; } monsters[] = {
      {YellowWisp, Op::Blit, 21, 300 - 7, 250 - 15},
      {RogueKyouka, Op::BlitRotated, 31, 308, 242},
      {BlueGolem, Op::Blit, 5, 300 - 16, 250 - 32},
  };
  for (const Case& k : monsters) {
    // The monster stands at x 500 and its strike at 300, so the checks prove that the strike's own
    // position is used.
    putMonster(g, 9, k.kind, 1, 500, 250);
    AttackRecord& a = g.monsters[9].strike;
    a.startMissile(300, 250, 16, 16, 1, k.kind, 2, 0);
    // The shot and the plain strike show the picture numbered by effectFrame. The knife has 0
    // there and still shows picture 31.
    a.effectFrame = k.op == Op::Blit ? k.frame : 0;
    drawOnly(g, {key(250, 5, 9) + 10000000});
    EXPECT_EQ(calls()[0].op, k.op) << k.kind;
    EXPECT_EQ(calls()[0].handle, g.frameTable[35][k.frame]) << k.kind;
    EXPECT_EQ(calls()[0].x, k.x) << k.kind;
    EXPECT_EQ(calls()[0].y, k.y) << k.kind;
  }
}

// An effect ages by being drawn, not by the passing of frames, so hidden battles leave it
// untouched.
TEST_F(Render, HitEffectsAdvanceOnlyWhenTheSceneIsDrawn) {
  HitEffect& h = g.hitEffects[10];
  h = HitEffect{100, 200, 0, 0, true};
  g.titleActive = 1;
  run.frames(5);
  EXPECT_EQ(h.age, 0) << "the title does not draw the battle";
  g.titleActive = 0;
  int seen = 0;
  std::vector<int> frames;
  // The limit of 30 ends the loop even if the effect never turns inactive.
  for (int i = 0; i < 30 && h.active; ++i) {
    loggedFrame();
    for (const headless::Call& c : calls()) {
      if (c.op == Op::Blit && c.x == 100 && c.y == 184) {
        ++seen;
        for (int f = 0; f < 4; ++f) {
          if (c.handle == g.hitEffectFrames[f]) frames.push_back(f);
        }
      }
    }
  }
  EXPECT_EQ(seen, 17);
  EXPECT_FALSE(h.active);
  // The first picture stays for five draws and the other three for four each, 17 in all.
  EXPECT_EQ(frames, (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3}));
}

// Drawing counts shakeTimer down, with no tick in between. From 3 come three shifted draws, 5
// right, 5 left, 5 right, then one at rest, and the counter stops at 0.
TEST_F(Render, BuildingsShakeWhileTheirCounterRunsDown) {
  Obstacle& o = g.obstacles[0];
  o.placeObstacle(cellX(6), cellY(6), 0, 3, CastleWall, 6, 6);
  o.tile = 5;
  o.shakeTimer = 3;
  std::vector<int> xs;
  for (int i = 0; i < 4; ++i) {
    drawOnly(g, {key(o.y, 3, 0)});
    EXPECT_EQ(calls().front().handle, g.frameTable[CastleWall][5]);
    xs.push_back(calls().front().x - (cellX(6) - 16));
  }
  EXPECT_EQ(xs, (std::vector<int>{5, -5, 5, 0}));
  EXPECT_EQ(o.shakeTimer, 0);
}

TEST_F(Render, TheRebuiltListHoldsFightersTheirVisibleAttacksAndBuildingsInOrder) {
  own(6, Archer);
  putOnBoard(6, 4, 9);
  putOnBoard(0, 7, 3);
  g.fighters[6].setState(1);
  g.fighters[6].strike.startMissile(150, 260.5, 5, 12, 10, Archer, 1, 0);
  g.obstacles[2].placeObstacle(cellX(8), cellY(5), 2, 3, WoodenFence, 8, 5);
  putMonster(g, 0, BlueSlime, 1, 500, 200);
  rebuildDrawList(g);
  // The Slime is on the board but not in the rebuilt list. The arrow's y of 260.5 becomes 260 and,
  // with 1000 added, gives 12604006, behind its Archer.
  EXPECT_EQ(g.drawList, (std::vector<int>{key(cellY(3), 1, 0), key(cellY(5), 3, 2), key(cellY(9), 1, 6),
                                          (260 + 1000) * 10000 + 4000 + 6}));
  // The rebuild also puts the attacking fighter back to state 0, while its arrow still gets into
  // the list.
  EXPECT_EQ(g.fighters[6].state, 0);
  EXPECT_EQ(g.fighters[6].stateTimer, 0);
}

}  // namespace
