// Every number of the kind tables, the terrain, the distance field against a plain
// pass-by-pass scan, and the order of the random draws the monsters make.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "platform/Platform.h"
#include "tests/battle/BattleFixture.h"

namespace {

using Audit = BattleBoard;

// SetUp has already run resetBoard and recomputeRoutes, so this also proves that computing the
// distance field leaves the terrain markers in place.
TEST_F(Audit, TerrainIsExactlyTheTable) {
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
  // Counting the '#' marks guards the table itself: an accidental edit here that matched a changed
  // map would still have to add up to 64.
  int terrain = 0;
  for (int r = 0; r < kRows; ++r) {
    // A row that is too short would be read past its end below, hence the assert that stops the
    // test before the column loop. The picture is indexed row first, the board column first.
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

// The field as the rules describe it: for d = 0, 1, ... visit the cells column by column and hand
// d + 1 to every unreached neighbour (left, right, up, down) of a cell at d; stop at the first d
// that no cell has.
bool scanRoutes(int (&route)[kColumns][kRows]) {
  // Only values from -1 upward are cleared. Terrain and occupied markers lie below -1, so they
  // survive and later act as walls, because a distance is written only into a cell that holds
  // exactly -1.
  for (auto& column : route)
    for (int& v : column)
      if (v >= -1) v = -1;
  // These ten rows are the open cells of column 0 in the terrain table. They are set to 0 without
  // a check, so a caller must not have occupied any of them.
  for (int r = 2; r <= 11; ++r) route[0][r] = 0;
  // The board has 19 * 17 = 323 cells, so no shortest path can be longer than 322 steps and the
  // bound cannot cut a field short.
  for (int d = 0; d <= 322; ++d) {
    bool any = false;
    for (int c = 0; c < kColumns; ++c)
      for (int r = 0; r < kRows; ++r) {
        // A cell filled during this pass holds d + 1 and is skipped until the next one, so the
        // first value a cell gets is its shortest distance. For example, (0, 5) at 0 gives an open
        // (1, 5) the value 1, and no later pass changes it.
        if (route[c][r] != d) continue;
        any = true;
        const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (const auto& s : steps) {
          int nc = c + s[0], nr = r + s[1];
          if (nc < 0 || nc >= kColumns || nr < 0 || nr >= kRows) continue;
          if (route[nc][nr] == -1) route[nc][nr] = d + 1;
        }
      }
    if (!any) break;
  }
  // Rows 3 to 10 are the open cells of column 18, the right edge. The board counts as open as soon
  // as one of them is reached, even if others are cut off.
  for (int r = 3; r <= 10; ++r)
    if (route[18][r] >= 0) return true;
  return false;
}

TEST_F(Audit, DistanceFieldMatchesThePassByPassScan) {
  // The fixed seed makes every run build the same 300 boards, so a failing board number can be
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
        // Columns 0 and 18 stay free, which keeps the starting cells and the right edge unblocked.
        // Between them the chance of an occupied cell runs from 10 to 59 percent, giving both
        // loose and tightly walled boards.
        if (c >= 1 && c <= 17 && static_cast<int>(random() % 100) < density)
          cell(c, r).route = kRouteOccupied;
        else
          cell(c, r).route = static_cast<int>(random() % 40) - 1;
      }
    // The copy must be taken before recomputeRoutes overwrites the cells, so that both
    // computations start from the same input.
    int expected[kColumns][kRows];
    for (int c = 0; c < kColumns; ++c)
      for (int r = 0; r < kRows; ++r) expected[c][r] = cell(c, r).route;
    bool open = scanRoutes(expected);
    closedBoards += !open;
    ASSERT_EQ(recomputeRoutes(g), open) << "board " << board;
    for (int c = 0; c < kColumns; ++c)
      for (int r = 0; r < kRows; ++r) ASSERT_EQ(cell(c, r).route, expected[c][r]) << "board " << board << " " << c << "," << r;
  }
  // Both outcomes have to occur, or the comparison of the return values would prove only one of
  // them.
  EXPECT_GT(closedBoards, 0);
  EXPECT_LT(closedBoards, 300);
}

// Levels 49 and 50 straddle a jump for slimes and golems, while birds, wisps and the rogue have
// none. The blue slime gains 60 health a level, 160 at level 1 and 3040 at 49; level 50 would give
// 3100 but is multiplied by 1.5 to 4650. Golems multiply health and attack by 1.2 there: the
// yellow golem's 3150 becomes 3780 and its 430 becomes 516.
TEST_F(Audit, EveryMonsterKindAtLevelsOneFortyNineAndFifty) {
  struct Level {
    double maxHp;
    int attack;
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
    // Width of the random part of the pace above paceBase. The rogue also takes a draw when
    // created, but its pace does not vary.
    double spread = k.kind == RogueKyouka ? 0 : k.kind == LargeGolem ? 0.05 : 0.10;
    for (int i = 0; i < 3; ++i) {
      const Level& v = *values[i];
      // Start values outside the range of paces, so the first spawn replaces both.
      double lowest = 100, highest = -100;
      // Both ends of the range must turn up within 1e-9, so there have to be enough spawns to hit
      // the lowest and the highest draw.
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
    // The large golem's box reaches 46 px above its position instead of 16, in keeping with the
    // two cells, one above the other, that it reserves.
    const double body[4] = {-16, -16, 32, 32}, large[4] = {-16, -46, 60, 60};
    for (int b = 0; b < 4; ++b) EXPECT_EQ(m.hitBox[b], k.kind == LargeGolem ? large[b] : body[b]) << k.kind;
  }
}

// The deepest endurance levels and bosses: nothing wraps, every formula holds.
TEST_F(Audit, EveryMonsterKindAtTheHighestLevel) {
  // The level 50 multipliers still apply here: the blue slime has (60 * 35750 + 100) * 1.5 =
  // 3217650 health. The rogue's values do not depend on the level.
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

// A fighter's values need no board, so this runs without the fixture. Paces written as a
// difference show the share per level: the archer's 30 - 0.06 is two levels of 0.03.
TEST(AuditFighters, EveryKindsBoxesAndItsSecondLevel) {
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
    // Wounding the fighter first shows that levelUp restores full health, not just the gain in
    // maxHp.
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

// Which draws a step decision or a creation takes from the shared stream, in order. A wrong count
// shifts every later draw of the battle.
TEST_F(Audit, RandomDrawsOfCreationAndStepDecisions) {
  struct Case {
    const char* name;
    int kind, col;
    bool create;  // the draws of placeActor instead of decideStep
    std::vector<int> draws;
  } cases[] = {
      {"slime created", BlueSlime, 0, true, {10}},
      {"large golem created", LargeGolem, 0, true, {5}},
      {"rogue created", RogueKyouka, 0, true, {10}},
      {"slime steps", BlueSlime, 10, false, {}},
      {"yellow golem steps", YellowGolem, 10, false, {}},
      {"red golem steps", RedGolem, 10, false, {}},
      {"large golem steps", LargeGolem, 10, false, {}},
      {"black bird steps", BlackBird, 10, false, {}},
      {"purple bird steps", PurpleBird, 10, false, {100}},
      {"purple bird off the board", PurpleBird, 19, false, {100}},
      {"red bird steps", RedBird, 10, false, {100, 100}},
      {"red bird off the board", RedBird, 18, false, {100, 100}},
      {"rogue steps", RogueKyouka, 10, false, {20}},
      {"rogue off the board", RogueKyouka, 19, false, {}},
  };
  // The listed draws are replayed from a seed and the next number is kept as a probe. After
  // reseeding, the real call must leave the stream at the same place, so its next number equals
  // the probe. Several seeds cover different outcomes of the draws.
  for (const Case& k : cases) {
    for (unsigned s = 1; s <= 6; ++s) {
      seed(s);
      for (int n : k.draws) RandomUpTo(n);
      int probe = RandomUpTo(1000000);
      seed(s);
      if (k.create) {
        spawn(0, k.kind, 1, 640, 5);
      } else {
        Actor& m = g.monsters[0];
        // A blank actor keeps state from the previous case, such as a reservation, out of this
        // decision.
        m = Actor{};
        m.placeActor(32 * k.col + 18, 32 * 5 + 34, 0, 0, 2, k.kind, 0, 0, 1);  // placing draws too
        // Without this second seeding the creation draw would be counted as part of the step
        // decision.
        seed(s);
        m.col = k.col;
        m.row = 5;
        decideStep(g, m);
        // A decision may reserve cells. Giving them back keeps the counts from piling up over
        // cases and seeds and from influencing later decisions.
        releaseReservation(g, m);
      }
      ASSERT_EQ(RandomUpTo(1000000), probe) << k.name << " seed " << s;
    }
  }
  // Confirms that each reservation made above was fully returned.
  EXPECT_TRUE(allCountsZero());
}

}  // namespace
