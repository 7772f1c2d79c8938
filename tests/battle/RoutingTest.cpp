// The distance field (also against a plain pass-by-pass scan), the decision points, each kind's step rule and the
// cell reservations.
#include <random>
#include <utility>
#include <vector>

#include "platform/Platform.h"
#include "tests/battle/BattleFixture.h"

namespace {

using Routing = BattleBoard;

TEST_F(Routing, EmptyBoardLeadsStraightLeft) {
  EXPECT_TRUE(recomputeRoutes(g));
  // With nothing in the way the distance to column 0 is the column number itself, in each of the
  // open rows 3 to 10.
  for (int r = 3; r <= 10; ++r)
    for (int c = 0; c < kColumns; ++c) EXPECT_EQ(cell(c, r).route, c) << c << "," << r;
  EXPECT_EQ(cell(18, 2).route, kRouteTerrain);
  // (17, 2) has terrain left, right and above: its way runs down into row 3.
  EXPECT_EQ(cell(17, 2).route, 18);
  EXPECT_EQ(cell(17, 3).route, 17);
  // Gate rows outside the open band start at 0 too, and everything walkable is reached.
  EXPECT_EQ(cell(0, 2).route, 0);
  EXPECT_EQ(cell(0, 11).route, 0);
  EXPECT_EQ(cell(4, 16).route, kRouteTerrain);
  EXPECT_EQ(cell(5, 16).route, 5 + 5);  // up to row 11 and left along it
  for (auto& column : g.cells)
    for (BoardCell& x : column) EXPECT_NE(x.route, kRouteNone);
}

TEST_F(Routing, ClosingTheEntryBandReturnsFalseAndLeavesWallsAlone) {
  for (int r = 3; r <= 9; ++r) placeObstacle(r, WoodenFence, 17, r);
  EXPECT_TRUE(recomputeRoutes(g));
  EXPECT_EQ(cell(18, 3).route, 18 + 7);  // down the band to row 10, then through (17, 10)
  placeObstacle(10, WoodenFence, 17, 10);
  // False means that no cell of column 18 in rows 3 to 10 was reached; one reached cell would be
  // enough for true.
  EXPECT_FALSE(recomputeRoutes(g));
  for (int r = 3; r <= 10; ++r) {
    EXPECT_EQ(cell(17, r).route, kRouteOccupied);
    EXPECT_EQ(cell(18, r).route, kRouteNone);
  }
  EXPECT_EQ(cell(18, 2).route, kRouteTerrain);
  // Its only walkable neighbour is (17, 3), which now holds a fence, so the field cannot get in.
  EXPECT_EQ(cell(17, 2).route, kRouteNone);
  // Freeing a cell again, as the battle tick does, reopens the board.
  cell(17, 6).route = kRouteNone;
  EXPECT_TRUE(recomputeRoutes(g));
  EXPECT_EQ(cell(18, 6).route, 18);
}

TEST_F(Routing, EqualNeighboursPreferDownThenUpThenRightThenLeft) {
  struct Case {
    bool left, right, up, down;
    int facing, c, r;
  } cases[] = {
      {true, false, false, false, kLeft, 4, 6},  {true, true, false, false, kRight, 6, 6},
      {true, true, true, false, kUp, 5, 5},      {true, true, true, true, kDown, 5, 7},
      {false, false, true, true, kDown, 5, 7},   {true, false, true, false, kUp, 5, 5},
      {false, true, false, true, kDown, 5, 7},
  };
  for (const Case& k : cases) {
    // The flat 9 keeps unflagged neighbours from being closer than the 5 in the middle; each
    // flagged one gets the same 4, so only the order of preference decides.
    for (auto& column : g.cells)
      for (BoardCell& x : column) x.route = 9;
    cell(5, 6).route = 5;
    if (k.left) cell(4, 6).route = 4;
    if (k.right) cell(6, 6).route = 4;
    if (k.up) cell(5, 5).route = 4;
    if (k.down) cell(5, 7).route = 4;
    Actor& m = standAt(0, BlueSlime, 5, 6);
    stepAlongRoute(g, m);
    EXPECT_EQ(m.facing, k.facing) << k.left << k.right << k.up << k.down;
    // auxA and auxB hold the column and row of the reserved cell, and that cell's monsterCount
    // counts the holder.
    EXPECT_EQ(m.auxA, k.c);
    EXPECT_EQ(m.auxB, k.r);
    EXPECT_EQ(cell(k.c, k.r).monsterCount, 1);
    // The loop resets routes but not counts, and several cases end in the same cell, so a
    // reservation left behind would spoil the next count of 1.
    releaseReservation(g, m);
  }
}

TEST_F(Routing, AFenceInFrontSendsTheSlimeDown) {
  placeObstacle(0, WoodenFence, 4, 6);
  recomputeRoutes(g);
  // The detours through rows 5 and 7 must be equally long, or the turn down would show the shorter
  // way instead of the tie rule.
  ASSERT_EQ(cell(5, 5).route, cell(5, 7).route);
  Actor& m = standAt(0, OrangeSlime, 5, 6);
  stepAlongRoute(g, m);
  EXPECT_EQ(m.facing, kDown);
  EXPECT_EQ(m.state, 0);
  EXPECT_EQ(cell(5, 7).monsterCount, 1);
}

TEST_F(Routing, NoBetterNeighbourKeepsDirectionAndReservation) {
  Actor& m = standAt(0, BlueSlime, 5, 6);
  reserveCell(g, m, 5, 6);
  m.facing = kUp;
  for (auto& column : g.cells)
    for (BoardCell& x : column) x.route = 9;  // a flat field: nothing is closer
  stepAlongRoute(g, m);
  EXPECT_EQ(m.facing, kUp);
  EXPECT_EQ(m.auxA, 5);
  EXPECT_EQ(m.auxB, 6);
  // Still 1: the kept cell is neither released nor counted a second time.
  EXPECT_EQ(cell(5, 6).monsterCount, 1);
  EXPECT_TRUE(countsMatchReservations());
}

// Fences shut a pocket the field cannot reach; the slime inside pushes out towards the village.
TEST_F(Routing, SlimeInAFencedPocketAttacksTheFence) {
  struct Case {
    const char* name;
    int c, r;
    std::vector<std::pair<int, int>> fences;
    int facing;
    bool attacks;
    // 0, 0 is expected of a slime that attacks, since it reserves no cell; a slime that walks
    // holds the cell it is heading for.
    int reservedC, reservedR;
  } cases[] = {
      {"open to the left", 8, 6, {{7, 6}, {9, 6}, {8, 5}, {8, 7}}, kLeft, true, 0, 0},
      {"terrain left, low row turns up", 4, 13, {{4, 12}, {5, 13}, {4, 14}}, kUp, true, 0, 0},
      {"terrain left, high row turns down", 4, 1, {{5, 1}, {4, 2}}, kDown, true, 0, 0},
      {"terrain left, free cell above", 4, 13, {{5, 13}, {4, 14}, {5, 12}, {4, 11}, {3, 12}}, kUp, false, 4, 12},
      {"left free but cut off", 9, 6, {{7, 6}, {10, 6}, {8, 5}, {8, 7}, {9, 5}, {9, 7}}, kLeft, false, 8, 6},
  };
  int slot = 0;
  for (const Case& k : cases) {
    resetBoard(g);
    // The slot number runs on over all cases, so the 20 fences take slots 0 to 19 and none is used
    // twice.
    for (auto [c, r] : k.fences) placeObstacle(slot++, WoodenFence, c, r);
    recomputeRoutes(g);
    // A negative route proves that the pocket is really shut; with a distance here the slime would
    // follow the field and the case would test nothing.
    ASSERT_LT(cell(k.c, k.r).route, 0) << k.name;
    Actor& m = standAt(0, GreenSlime, k.c, k.r);
    stepAlongRoute(g, m);
    EXPECT_EQ(m.facing, k.facing) << k.name;
    EXPECT_EQ(m.state, k.attacks ? 1 : 0) << k.name;
    EXPECT_EQ(m.auxA, k.reservedC) << k.name;
    EXPECT_EQ(m.auxB, k.reservedR) << k.name;
    EXPECT_TRUE(countsMatchReservations()) << k.name;
    releaseReservation(g, m);
  }
}

TEST_F(Routing, DecisionWindowsLieJustRightOfCentreAndAboveIt) {
  struct Case {
    int facing;
    double x, y;
    bool decides;
  } cases[] = {
      {kLeft, 32 * 5 + 17, 200, true},   {kLeft, 32 * 5 + 18.9, 200, true}, {kLeft, 32 * 5 + 16.9, 200, false},
      {kRight, 32 * 5 + 19, 200, false}, {kRight, 32 * 5 + 18, 200, true},  {kUp, 100, 32 * 4 + 31, true},
      {kDown, 100, 32 * 4 + 32.5, true}, {kUp, 100, 32 * 4 + 33, false},    {kDown, 100, 32 * 4 + 30, false},
      {kLeft, -15, 200, true},           {kLeft, -14, 200, true},           {kLeft, -20, 200, false},
      {kLeft, 32 * 20 + 17, 200, true},
  };
  Actor m{};
  // Walking sideways, the cases decide from 17 up to but not including 19 within a cell; walking
  // up or down, from 31 to below 33. Left of the board the same offsets hold: x = -15 counts as
  // 17, because -15 + 32 = 17, while -20 counts as 12 and does not decide.
  for (const Case& k : cases) {
    m.facing = k.facing;
    m.x = k.x;
    m.y = k.y;
    EXPECT_EQ(atDecisionPoint(m), k.decides) << k.facing << " " << k.x << " " << k.y;
  }
}

TEST_F(Routing, WalkingMovesAnimatesAndFindsItsCell) {
  Actor& m = spawn(0, BlueSlime, 1, 300, 5);
  m.facing = kUp;
  m.stateTimer = 17;
  m.pace = 0.75;
  walk(m);
  EXPECT_DOUBLE_EQ(m.y, 32 * 5 + 34 - 0.75);
  // Each walking picture lasts eight ticks in a cycle of four, on a base of 8 for up and 4 for
  // down: timer 17 gives 2 + 8, and timer 40 gives 5 % 4 = 1, plus 4.
  EXPECT_EQ(m.frame, 2 + 8);
  EXPECT_EQ(m.col, 9);
  EXPECT_EQ(m.row, 5);
  m.facing = kDown;
  m.stateTimer = 40;
  walk(m);
  EXPECT_EQ(m.frame, 1 + 4);

  Actor& green = spawn(1, GreenSlime, 10, 300, 5);
  green.hp = 100;
  walk(green);
  // The gain per step is the level times maxHp / 120000, so at level 10 a full recovery would take
  // 12000 steps.
  EXPECT_DOUBLE_EQ(green.hp, 100 + 10 * green.maxHp / 120000);
  Actor& white = spawn(2, WhiteSlime, 10, 300, 5);
  // Starting this close to the maximum makes one step of healing overshoot, which shows that hp is
  // capped at maxHp.
  white.hp = white.maxHp - 0.001;
  walk(white);
  EXPECT_EQ(white.hp, white.maxHp);

  Actor& leaving = spawn(3, BlueSlime, 1, -47, 5);
  // At pace 1 the first step ends at x = -48, which still counts as present; the second goes past
  // it and removes the monster.
  leaving.pace = 1;
  walk(leaving);
  EXPECT_TRUE(leaving.active);
  walk(leaving);
  EXPECT_FALSE(leaving.active);
  EXPECT_TRUE(leaving.removedNotice);
}

TEST_F(Routing, LargeGolemEnteringInRowThreeMovesDownARow) {
  Actor& m = spawn(0, LargeGolem, 1, 640, 3);
  m.tick();
  // The first tick shifts it by a whole row, from 130 (3 * 32 + 34) to 162, the centre of row 4,
  // so that its upper cell lies in row 3.
  EXPECT_DOUBLE_EQ(m.y, 130 + 32);
  m.tick();
  EXPECT_EQ(m.row, 4);
  // On the board it holds the cell it walks into and the one above.
  for (int i = 0; i < 400 && !holdsReservation(m); ++i) monsterFrame();
  EXPECT_EQ(m.auxA, 17);
  EXPECT_EQ(m.auxB, 4);
  EXPECT_EQ(cell(17, 4).monsterCount, 1);
  EXPECT_EQ(cell(17, 3).monsterCount, 1);
  EXPECT_TRUE(countsMatchReservations());
}

TEST_F(Routing, LargeGolemStopsForAnythingInFrontOfEitherCell) {
  for (int upper = 0; upper < 2; ++upper) {
    resetBoard(g);
    // The golem covers (10, 6) and (10, 5), so a fence at (9, 6) blocks its lower half and one at
    // (9, 5) its upper half.
    placeObstacle(0, IronFence, 9, upper ? 5 : 6);
    Actor& m = standAt(0, LargeGolem, 10, 6);
    reserveCell(g, m, 10, 6);
    stepStraightLarge(g, m);
    EXPECT_EQ(m.state, 1) << upper;
    // It keeps holding both cells it was walking into.
    EXPECT_EQ(m.auxA, 10);
    EXPECT_EQ(m.auxB, 6);
    EXPECT_EQ(cell(10, 6).monsterCount, 1);
    EXPECT_EQ(cell(10, 5).monsterCount, 1);
    EXPECT_TRUE(countsMatchReservations());
  }
}

// Golems walk up to what blocks them: the yellow one by the way it saw when it appeared.
TEST_F(Routing, GolemsAttackWhatIsBuiltOnTheirPath) {
  struct Case {
    int kind;
    int obstacle;
  } cases[] = {{YellowGolem, CastleWall}, {RedGolem, WoodenFence}, {BlueGolem, IronFence}};
  for (const Case& k : cases) {
    resetBoard(g);
    // The order matters: the field is computed on the empty board, the monsters appear, and only
    // then is the obstacle built, so the yellow golem's remembered way still runs through it.
    recomputeRoutes(g);
    for (Actor& a : g.monsters) a.withdraw();
    Actor& golem = spawn(0, k.kind, 1, 640, 6);
    // The slime is the control: it starts in the same place but follows the current field, so it
    // has to go round the obstacle without ever stopping.
    Actor& slime = spawn(1, OrangeSlime, 1, 640, 6);
    placeObstacle(0, k.obstacle, 10, 6);
    ASSERT_TRUE(recomputeRoutes(g));
    bool slimeStopped = false;
    for (int i = 0; i < 3000 && golem.state == 0; ++i) {
      monsterFrame();
      slimeStopped |= slime.state != 0;
      ASSERT_TRUE(countsMatchReservations());
    }
    EXPECT_EQ(golem.state, 1) << k.kind;
    // It stops in the cell next to the obstacle in column 10, not inside it.
    EXPECT_EQ(golem.col, 11);
    EXPECT_EQ(golem.row, 6);
    EXPECT_EQ(golem.facing, kLeft);
    EXPECT_FALSE(slimeStopped);
  }
}

TEST_F(Routing, SnapshotCountsAnOccupiedNeighbourAsCloserFromAnUnreachedCell) {
  Actor& m = standAt(0, YellowGolem, 8, 6);
  for (int& v : g.routeSnapshots[0]) v = 9;
  // A snapshot is a flat array per monster slot, indexed by column * kRows + row.
  g.routeSnapshots[0][8 * kRows + 6] = kRouteNone;
  g.routeSnapshots[0][8 * kRows + 7] = kRouteOccupied;
  // The board must agree with the snapshot: the cell is really occupied, so the golem attacks it
  // instead of walking in.
  cell(8, 7).route = kRouteOccupied;
  stepAlongSnapshot(g, m);
  EXPECT_EQ(m.facing, kDown);
  EXPECT_EQ(m.state, 1);
  EXPECT_EQ(cell(8, 7).monsterCount, 1);
}

TEST_F(Routing, RedBirdNeverDivesOffTheBottomRow) {
  int seen[4] = {};
  for (int i = 0; i < 400; ++i) {
    Actor& m = standAt(0, RedBird, 10, 16);
    stepRedBird(g, m);
    ++seen[m.facing];
    EXPECT_FALSE(holdsReservation(m));
  }
  // Row 16 is the last one, so a dive would leave the board. The other three directions must all
  // turn up within the 400 tries, with left more often than right.
  EXPECT_EQ(seen[kDown], 0);
  EXPECT_GT(seen[kLeft], seen[kRight]);
  EXPECT_GT(seen[kUp], 0);
  EXPECT_GT(seen[kRight], 0);
}

// The red bird's last column is 17: from there it may still look right into column 18.
TEST_F(Routing, RedBirdInTheLastColumnOnlyFliesLeftButStillDraws) {
  // The fighter stands right in front of the bird in column 18, so state 0 below shows that it
  // does not attack from there.
  placeFighter(0, ShieldBearer, 17, 5);
  for (int i = 0; i < 200; ++i) {
    Actor& m = standAt(0, RedBird, 18, 5);
    stepRedBird(g, m);
    EXPECT_EQ(m.facing, kLeft);
    EXPECT_EQ(m.state, 0);
  }
  // Both draws happen off the board too: the stream moves on by two.
  Actor& m = standAt(0, RedBird, 18, 5);
  // The bird is placed before seeding, so only stepRedBird runs between the second seed and the
  // comparison. If it drew once or three times, the next number would not be the third of the
  // stream.
  seed(7);
  RandomUpTo(100);
  RandomUpTo(100);
  int third = RandomUpTo(100);
  seed(7);
  stepRedBird(g, m);
  EXPECT_EQ(RandomUpTo(100), third);

  int right = 0;
  for (int i = 0; i < 200; ++i) {
    Actor& k = standAt(0, RedBird, 17, 7);
    stepRedBird(g, k);
    right += k.facing == kRight;
  }
  EXPECT_GT(right, 0);
}

TEST_F(Routing, BirdsAttackOnlyOccupiedCellsAhead) {
  placeFighter(0, ShieldBearer, 9, 6);
  // RandomUpTo(100) has 101 outcomes, 0 to 100. Over 1000 rounds that makes about 99 purple
  // attacks and about 90 red ones, and the limits below leave wide room around both.
  int purpleAttacks = 0, redAttacks = 0;
  for (int i = 0; i < 1000; ++i) {
    Actor& p = standAt(0, PurpleBird, 10, 6);
    stepPurpleBird(g, p);
    purpleAttacks += p.state == 1;
    Actor& r = standAt(1, RedBird, 10, 6);
    stepRedBird(g, r);
    if (r.state == 1) {
      ++redAttacks;
      // Only the left neighbour is occupied, so a red bird that has turned another way finds
      // nothing to attack.
      EXPECT_EQ(r.facing, kLeft);
    }
    Actor& b = standAt(2, BlackBird, 10, 6);
    stepBlackBird(g, b);
    EXPECT_EQ(b.state, 0);
  }
  // 10 in 101 and about 61/101 x 15/101.
  EXPECT_GT(purpleAttacks, 50);
  EXPECT_LT(purpleAttacks, 160);
  EXPECT_GT(redAttacks, 40);
  EXPECT_LT(redAttacks, 150);
  EXPECT_TRUE(allCountsZero());
}

TEST_F(Routing, RogueKyoukaThrowsNowAndThenKeepingHerCell) {
  int throws = 0;
  for (int i = 0; i < 2100; ++i) {
    Actor& m = standAt(0, RogueKyouka, 10, 6);
    reserveCell(g, m, 10, 6);
    stepRogueKyouka(g, m);
    if (m.state == 1) {
      ++throws;
      EXPECT_EQ(m.auxA, 10);
      EXPECT_EQ(m.auxB, 6);
    } else {
      // Without a throw she walks on, and her reservation moves to the next cell on the left.
      EXPECT_EQ(m.auxA, 9);
    }
    releaseReservation(g, m);
  }
  EXPECT_GT(throws, 200);  // 3 in 21: about 300
  EXPECT_LT(throws, 400);
  EXPECT_TRUE(allCountsZero());
}

TEST_F(Routing, ReservationsReturnToZeroWhenMonstersLeaveAtTheVillage) {
  const int kinds[] = {BlueSlime, OrangeSlime, YellowGolem, RedGolem, LargeGolem, YellowWisp, GreenWisp, BlueGolem};
  for (int i = 0; i < 8; ++i) spawn(i, kinds[i], 1, 640 + 32 * i, 3 + i);
  for (int i = 0; i < 8; ++i) spawn(8 + i, BlackBird + i % 3, 1, 640 + 32 * i, 3 + i);
  // Guards against an empty success: counts that never left zero would also pass the final check.
  bool anyReserved = false;
  int frames = 0;
  // frames is declared outside the loop so that a value below 8000 afterwards proves the board
  // emptied and the loop did not just run out.
  for (; frames < 8000; ++frames) {
    monsterFrame();
    ASSERT_TRUE(countsMatchReservations()) << "frame " << frames;
    anyReserved |= !allCountsZero();
    bool anyActive = false;
    for (const Actor& m : g.monsters) anyActive |= m.active;
    if (!anyActive) break;
  }
  EXPECT_LT(frames, 8000);
  EXPECT_TRUE(anyReserved);
  EXPECT_TRUE(allCountsZero());
}

TEST_F(Routing, ReservationsReturnToZeroWhenMonstersDie) {
  // A busy board: a staggered fence line makes the walkers turn.
  for (int r = 3; r <= 8; ++r) placeObstacle(r, WoodenFence, 12, r);
  // The wooden line leaves row 9 and below open and the iron line row 5 and above, so walkers have
  // to go down and then up again. Adding 10 to the row keeps these slots clear of the wooden ones.
  for (int r = 6; r <= 11; ++r) placeObstacle(10 + r, IronFence, 7, r);
  ASSERT_TRUE(recomputeRoutes(g));
  for (int i = 0; i < 24; ++i) spawn(i, BlueSlime + i % 16, 1, 640 + 32 * (i / 8), 3 + i % 8);
  for (int frame = 0; frame < 900; ++frame) {
    monsterFrame();
    ASSERT_TRUE(countsMatchReservations()) << "frame " << frame;
  }
  // Some cell must still be held at this moment, or the kills below would have nothing to release.
  EXPECT_FALSE(allCountsZero());
  for (Actor& m : g.monsters)
    if (m.active && m.state != 2) kill(m);
  EXPECT_TRUE(allCountsZero());
  // Dying monsters hold nothing and their bodies are gone after the animation.
  for (int frame = 0; frame < 100; ++frame) monsterFrame();
  for (const Actor& m : g.monsters) EXPECT_FALSE(m.active);
  EXPECT_TRUE(allCountsZero());
}

TEST_F(Routing, BirdsFlyOverEverythingAndReserveNothing) {
  // Every second column is shut over all the open rows. A row is always below 17, so c * 17 + r
  // gives each fence its own slot.
  for (int c = 2; c <= 16; c += 2)
    for (int r = 3; r <= 10; ++r) placeObstacle(c * 17 + r, WoodenFence, c, r);
  for (int i = 0; i < 8; ++i) spawn(i, BlackBird, 1, 640, 3 + i);
  for (int frame = 0; frame < 1000; ++frame) {
    monsterFrame();
    ASSERT_TRUE(allCountsZero()) << "frame " << frame;
  }
  for (int i = 0; i < 8; ++i) {
    EXPECT_FALSE(g.monsters[i].active);
    // State 0 shows that they flew off the board, neither attacking nor dying.
    EXPECT_EQ(g.monsters[i].state, 0);
  }
}

// The field as the rules describe it: for d = 0, 1, ... visit the cells column by column and hand
// d + 1 to every unreached neighbour (left, right, up, down) of a cell at d; stop at the first d
// that no cell has.
bool scanRoutes(int (&route)[kColumns][kRows]) {
  // Values below -1 mark terrain and occupied cells and stay as they are; everything else,
  // including old distances, becomes unreached.
  for (auto& column : route)
    for (int& v : column)
      if (v >= -1) v = -1;
  for (int r = 2; r <= 11; ++r) route[0][r] = 0;
  for (int d = 0; d <= 322; ++d) {
    bool any = false;
    for (int c = 0; c < kColumns; ++c)
      for (int r = 0; r < kRows; ++r) {
        // A pass reads only cells at exactly d and writes only d + 1, so the order of visiting
        // within a pass cannot change the result.
        if (route[c][r] != d) continue;
        any = true;
        const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (const auto& s : steps) {
          int nc = c + s[0], nr = r + s[1];
          if (nc < 0 || nc >= kColumns || nr < 0 || nr >= kRows) continue;
          // The first value written is the shortest, since later passes only offer larger ones.
          if (route[nc][nr] == -1) route[nc][nr] = d + 1;
        }
      }
    if (!any) break;
  }
  for (int r = 3; r <= 10; ++r)
    if (route[18][r] >= 0) return true;
  return false;
}

TEST_F(Routing, DistanceFieldMatchesThePassByPassScan) {
  // The fixed seed gives the same 300 boards on each run, so a reported board number can be
  // reproduced.
  std::mt19937 random(20261218);
  int closedBoards = 0;
  for (int board = 0; board < 300; ++board) {
    resetBoard(g);
    // Stale values from an earlier computation must not survive; occupied cells must.
    int density = 10 + board % 50;
    for (int c = 0; c < kColumns; ++c)
      for (int r = 0; r < kRows; ++r) {
        if (isTerrain(c, r)) continue;
        // Columns 0 and 18 are never blocked, so a closed board always comes from obstacles in
        // between. The share of occupied cells runs from 10 to 59 percent.
        if (c >= 1 && c <= 17 && static_cast<int>(random() % 100) < density)
          cell(c, r).route = kRouteOccupied;
        else
          cell(c, r).route = static_cast<int>(random() % 40) - 1;
      }
    // The copy is taken before recomputeRoutes rewrites the cells, so both methods start from the
    // same input.
    int expected[kColumns][kRows];
    for (int c = 0; c < kColumns; ++c)
      for (int r = 0; r < kRows; ++r) expected[c][r] = cell(c, r).route;
    bool open = scanRoutes(expected);
    closedBoards += !open;
    ASSERT_EQ(recomputeRoutes(g), open) << "board " << board;
    for (int c = 0; c < kColumns; ++c)
      for (int r = 0; r < kRows; ++r) ASSERT_EQ(cell(c, r).route, expected[c][r]) << "board " << board << " " << c << "," << r;
  }
  // Open and closed boards must both occur, otherwise the comparison of the return values would
  // cover only one answer.
  EXPECT_GT(closedBoards, 0);
  EXPECT_LT(closedBoards, 300);
}

}  // namespace
