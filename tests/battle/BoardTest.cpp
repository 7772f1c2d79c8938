// Terrain, auras, fence and wall links, obstacles and hit effects.
#include <cstring>

#include "tests/battle/BattleFixture.h"

namespace {

using BoardTest = BattleBoard;

// Checks the reset board cell by cell, then fills one cell with leftovers and resets again. The
// gate and entry checks each walk a single column: column 0 is open on rows 2 to 11, column 18 on
// rows 3 to 10.
TEST_F(BoardTest, ResetLeavesSixtyFourTerrainCellsAndAnOpenGate) {
  int terrain = 0;
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < kRows; ++r) {
      EXPECT_EQ(cell(c, r).route == kRouteTerrain, isTerrain(c, r)) << c << "," << r;
      terrain += isTerrain(c, r);
      // Rows start 18 pixels down, so cell (5, 5) has its origin at (160, 178), the same pair the
      // overwritten cell gets below.
      EXPECT_EQ(cell(c, r).x, 32 * c);
      EXPECT_EQ(cell(c, r).y, 32 * r + 18);
    }
  EXPECT_EQ(terrain, 64);
  for (int r = 0; r < kRows; ++r) {
    EXPECT_EQ(villageGate(0, r), r >= 2 && r <= 11);
    EXPECT_EQ(entryBand(18, r), r >= 3 && r <= 10);
    if (villageGate(0, r)) {
      EXPECT_EQ(cell(0, r).route, 0);
    }
  }
  // A board reset wipes what the battle left, but not the pixel origins.
  cell(5, 5) = BoardCell{160, 178, kRouteOccupied, 3, 7, 3, 9, 11, 1000};
  resetBoard(g);
  EXPECT_EQ(cell(5, 5).route, kRouteNone);
  EXPECT_EQ(cell(5, 5).monsterCount, 0);
  EXPECT_EQ(cell(5, 5).occupant, -1);
  EXPECT_EQ(cell(5, 5).occupantType, -1);
  EXPECT_EQ(cell(5, 5).aura + cell(5, 5).fenceLinks + cell(5, 5).wallLinks, 0);
  EXPECT_EQ(cell(5, 5).x, 160);
}

// A cell has three neighbours in a corner, five on an edge and eight inside, so the cases show the
// spread being cut off at the board's limits. The centre starts at 4 and the spread writes 12, so
// counting the 12s leaves out a centre that kept its value.
TEST_F(BoardTest, AuraCoversOnlyExistingNeighboursAndNeverTheCentre) {
  struct Case {
    int c, r, covered;
  } cases[] = {{0, 16, 3}, {18, 0, 3}, {0, 8, 5}, {9, 8, 8}};
  for (const Case& k : cases) {
    resetBoard(g);
    cell(k.c, k.r).aura = 4;
    spreadAura(g, k.c, k.r, 12);
    int covered = 0;
    for (auto& column : g.cells)
      for (BoardCell& x : column) covered += x.aura == 12;
    EXPECT_EQ(covered, k.covered) << k.c << "," << k.r;
    EXPECT_EQ(cell(k.c, k.r).aura, 4);
    liftAura(g, k.c, k.r);
    covered = 0;
    for (auto& column : g.cells)
      for (BoardCell& x : column) covered += x.aura != 0;
    EXPECT_EQ(covered, 1);  // only the centre's own value is left
  }
  // The count alone would accept three wrong cells, so one corner is also checked by position:
  // right, above and diagonal.
  resetBoard(g);
  spreadAura(g, 0, 16, 7);
  EXPECT_EQ(cell(1, 16).aura, 7);
  EXPECT_EQ(cell(0, 15).aura, 7);
  EXPECT_EQ(cell(1, 15).aura, 7);
}

// Each decimal digit of a links sum is one side: 1 left, 10 right, 100 above, 1000 below. The tile
// adds 4, 8, 1 and 2 for them, so 1010 gives 8 + 2 = 10 and 1111 gives 15. A digit above 1, a
// negative sum or a fifth digit gives -1.
TEST(LinkTile, OnlySumsOfZeroAndOneDigitsHaveATile) {
  struct Case {
    int links, tile;
  } cases[] = {{0, 0},    {1, 4},     {10, 8},   {100, 1},  {1000, 2}, {11, 12}, {1111, 15},
               {101, 5},  {1010, 10}, {2, -1},   {20, -1},  {200, -1}, {2000, -1}, {-1, -1},
               {1112, -1}, {9999, -1}, {10000, -1}};
  for (const Case& k : cases) EXPECT_EQ(linkTile(k.links), k.tile) << k.links;
}

// Placing an obstacle also updates the cells around it and the tiles already standing there, so
// a's tile changes as b and c arrive.
TEST_F(BoardTest, FencesJoinTheirNeighboursAndWallsOnlyWalls) {
  Obstacle& a = placeObstacle(0, WoodenFence, 5, 5);
  Obstacle& b = placeObstacle(1, IronFence, 6, 5);  // right of a
  Obstacle& c = placeObstacle(2, WoodenFence, 5, 6);  // below a
  Obstacle& w = placeObstacle(3, CastleWall, 4, 5);  // left of a: a different sort
  EXPECT_EQ(cell(5, 5).fenceLinks, 1010);
  EXPECT_EQ(a.tile, linkTile(1010));
  EXPECT_EQ(b.tile, linkTile(1));
  EXPECT_EQ(c.tile, linkTile(100));
  EXPECT_EQ(w.tile, 0);
  EXPECT_EQ(cell(5, 5).wallLinks, 1);  // recorded, but a fence does not show it
  EXPECT_EQ(cell(4, 5).fenceLinks, 10);

  // Removing the links of (5, 6) takes 1000 from the cell above it, so 1010 becomes 10 and a's
  // tile follows at once.
  removeFenceLinks(g, 5, 6);
  EXPECT_EQ(cell(5, 5).fenceLinks, 10);
  EXPECT_EQ(a.tile, linkTile(10));

  Obstacle& w2 = placeObstacle(4, CastleWall, 4, 4);  // above the wall
  EXPECT_EQ(w.tile, linkTile(100));
  EXPECT_EQ(w2.tile, linkTile(1000));
}

// The new fence on the left raises the sum from 1 to 2, for which linkTile gives -1. The tile must
// then stay at 13 rather than take -1 as a picture.
TEST_F(BoardTest, ALinksSumWithoutATileKeepsTheOldTile) {
  Obstacle& b = placeObstacle(1, WoodenFence, 6, 5);
  b.tile = 13;
  cell(6, 5).fenceLinks = 1;  // inconsistent bookkeeping: a fence already counted on its left
  placeObstacle(0, WoodenFence, 5, 5);
  EXPECT_EQ(cell(6, 5).fenceLinks, 2);
  EXPECT_EQ(b.tile, 13);
}

// Each corner has only two side neighbours. A neighbour records the side on which the new fence
// stands, so (17, 16) gets 10 for its right and (18, 15) gets 1000 for below.
TEST_F(BoardTest, EdgeFencesTouchOnlyCellsOnTheBoard) {
  placeObstacle(0, WoodenFence, 18, 16);
  placeObstacle(1, WoodenFence, 0, 0);
  EXPECT_EQ(cell(17, 16).fenceLinks, 10);
  EXPECT_EQ(cell(18, 15).fenceLinks, 1000);
  EXPECT_EQ(cell(1, 0).fenceLinks, 1);
  EXPECT_EQ(cell(0, 1).fenceLinks, 100);
}

TEST_F(BoardTest, ObstaclesUpgradeCrumbleAndRuin) {
  struct Case {
    int kind, price, upgradeCost, hp, hpAtLevel3;
  } cases[] = {{WoodenFence, 10, 10, 30, 90}, {IronFence, 100, 100, 150, 450}, {CastleWall, 550, 1000, 1000, 3000}};
  for (const Case& k : cases) {
    Obstacle o{};
    o.placeObstacle(176, 210, 7, 3, k.kind, 5, 6);
    EXPECT_EQ(o.price, k.price);
    EXPECT_EQ(o.upgradeCost, k.upgradeCost);
    EXPECT_EQ(o.hp, k.hp);
    EXPECT_EQ(o.maxHp, k.hp);
    EXPECT_EQ(o.level, 1);
    EXPECT_TRUE(o.active);
    o.upgradeObstacle();
    // The damage between the two upgrades shows that an upgrade restores full hit points for the
    // new level: 30 per level gives a wooden fence 90 at level 3.
    o.hp = 1;
    o.upgradeObstacle();
    EXPECT_EQ(o.level, 3);
    EXPECT_EQ(o.hp, k.hpAtLevel3);
  }
  Obstacle o{};
  o.placeObstacle(176, 210, 7, 3, WoodenFence, 5, 6);
  // 29 of 30 hit points leave the fence standing and shaking. The next single point breaks it,
  // which the return value reports, and its box offsets jump from -16 to 1000.
  EXPECT_FALSE(o.damageObstacle(29));
  EXPECT_EQ(o.box[0], -16);
  EXPECT_EQ(o.shakeTimer, 15);
  EXPECT_TRUE(o.damageObstacle(1));
  EXPECT_EQ(o.box[0], 1000);
  EXPECT_EQ(o.box[1], 1000);
  int frames = 0;
  // The limit of 100 keeps a ruin that never ends from hanging the test.
  while (o.active && frames < 100) {
    o.ruinStep();
    ++frames;
  }
  EXPECT_EQ(frames, 31);
  EXPECT_TRUE(o.removedNotice);
  EXPECT_EQ(o.ruinTimer, 1);
}

// Reading the offset also counts the timer down, so it must be read once per drawn frame; a second
// read would shorten the shake and swap its side.
TEST(ObstacleShake, CountsDownWhileDrawnAlternatingSides) {
  Obstacle o{};
  o.shakeTimer = 3;
  EXPECT_EQ(o.shakeOffset(), 5);   // now 2
  EXPECT_EQ(o.shakeOffset(), -5);  // now 1
  EXPECT_EQ(o.shakeOffset(), 5);   // now 0
  EXPECT_EQ(o.shakeOffset(), 0);
}

// The effect is centred on the overlap, whose middle is (115, 205), and the 16 taken off each
// coordinate gives its top left corner.
TEST_F(BoardTest, HitEffectStartsInTheOverlapAndRunsSeventeenFrames) {
  // Attack 100..120 x 200..210 over a body 110..142 x 190..222: overlap 110..120 x 200..210.
  spawnHitEffect(g, 100, 120, 200, 210, 110, 142, 190, 222, firstFreeHitEffect(g));
  HitEffect& e = g.hitEffects[0];
  EXPECT_TRUE(e.active);
  EXPECT_EQ(e.x, 115 - 16);
  EXPECT_EQ(e.y, 205 - 16);
  EXPECT_EQ(firstFreeHitEffect(g), 1);
  int frames = 0;
  int lastFrame = -1;
  while (e.active) {
    e.advance();
    // The frame is read after each advance, including the last one that clears active, which is
    // why the final value is 0.
    lastFrame = e.frame;
    ++frames;
  }
  EXPECT_EQ(frames, 17);
  EXPECT_EQ(lastFrame, 0);  // age 16 wraps to the first picture on its way out

  for (HitEffect& h : g.hitEffects) h.active = true;
  EXPECT_EQ(firstFreeHitEffect(g), -1);
  spawnHitEffect(g, 0, 1, 0, 1, 0, 1, 0, 1, -1);  // nothing to show, nothing breaks
}

// The drawing is compared both with the routes written by a reset and with isTerrain, so neither
// can drift from the other. A deliberate change of terrain needs this picture and both counts of
// 64 updated.
TEST_F(BoardTest, TerrainIsExactlyTheTable) {
  // One string per row, '#' for terrain, columns 0..18.
  const char* rows[kRows] = {
      "###################",  // 0
      "####............###",  // 1
      "...............##.#",  // 2
      "...................",  // 3
      "...................",  // 4
      "...................",  // 5
      "...................",  // 6
      "...................",  // 7
      "...................",  // 8
      "...................",  // 9
      "...................",  // 10
      "..................#",  // 11
      "#................##",  // 12
      "####............###",  // 13
      "####............###",  // 14
      "####...........####",  // 15
      "#####..........####",  // 16
  };
  int terrain = 0;
  for (int r = 0; r < kRows; ++r) {
    // A row of the wrong length stops the test here, before the column loop could index past its
    // end.
    ASSERT_EQ(std::strlen(rows[r]), static_cast<size_t>(kColumns));
    for (int c = 0; c < kColumns; ++c) {
      bool expected = rows[r][c] == '#';
      terrain += expected;
      EXPECT_EQ(cell(c, r).route == kRouteTerrain, expected) << c << "," << r;
      EXPECT_EQ(isTerrain(c, r), expected) << c << "," << r;
    }
  }
  EXPECT_EQ(terrain, 64);
}

}  // namespace
