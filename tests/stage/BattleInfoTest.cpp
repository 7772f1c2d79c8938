// What the battle shows a player beyond its numbers: the "no" over a cell that cannot take what is being placed,
// the boss's life at the board's top edge, what a removal gives back, what the player has while the battle menu is
// open, a price's unit only with its price, and each fighter's level clear of its body on the board and in the
// roster.
#include <algorithm>
#include <string>

#include "assets/Layout.h"
#include "stage/HudExtras.h"
#include "tests/stage/HudFixture.h"

namespace {
using namespace layout;
}  // namespace

namespace {

using BattleInfo = BattleScreen;
using headless::Op;

// The figures drawn on the row from y, right of x, read back in order.
std::string figuresAt(const GameState& g, int x, int y) {
  std::vector<std::pair<int, char>> figures;
  for (const headless::Call& c : headless::Calls()) {
    if (c.op != Op::Blit || c.y != y || c.x < x) continue;
    for (int i = 0; i < 10; ++i)
      if (c.handle == g.figureImages[i]) figures.push_back({c.x, char('0' + i)});
  }
  std::sort(figures.begin(), figures.end());
  std::string text;
  for (auto& [fx, ch] : figures) text += ch;
  return text;
}

TEST_F(BattleInfo, TheNoMarkShowsOverEveryCellThatCannotTakeWhatIsBeingPlaced) {
  own(6, Archer);
  own(7, Archer);
  putOnBoard(7, 5, 5);
  for (int r = 1; r < kRows; ++r)
    if (r != 12) g.cells[9][r].route = kRouteOccupied;  // column 9 walled off but for row 12
  ASSERT_TRUE(recomputeRoutes(g));
  Actor& m = g.monsters[0];
  m.placeActor(cellX(14), cellY(4), 0, 0, 2, BlueSlime, 14, 4, 1);
  g.cells[14][4].monsterCount = 1;
  pickForDeployment(6);
  struct Case {
    int x, y;
    bool no;
    const char* what;
  } cases[] = {
      {cellX(3), cellY(8), false, "a free cell"},
      {cellX(5), cellY(5), true, "a fighter stands there"},
      {cellX(2), cellY(0), true, "terrain"},
      {cellX(9), cellY(12), true, "the village's last way in"},
      {cellX(14), cellY(4), true, "a monster in it"},
      {20, cellY(6), true, "the village's column"},
      {cellX(18), cellY(6), true, "the entry column"},
      {700, 300, false, "off the board"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(placementRefusedAt(g, c.x, c.y), c.no);
  }
  // Drawn over the cell under the mouse while placing, and only then.
  run.move(cellX(5), cellY(5));
  loggedFrame();
  EXPECT_TRUE(blittedAt(g.noMarkImage, 32 * 5, 32 * 5 + 18));
  run.move(cellX(3), cellY(8));
  loggedFrame();
  EXPECT_EQ(blitsOf(g.noMarkImage), 0);
  rightClick(cellX(3), cellY(8));  // the placement is given up
  run.move(cellX(5), cellY(5));
  loggedFrame();
  EXPECT_EQ(blitsOf(g.noMarkImage), 0);
}

TEST_F(BattleInfo, ABossOnTheBoardShowsItsNameAndLifeAtTheTopEdge) {
  Actor& boss = g.monsters[3];
  boss.placeActor(700, cellY(6), 3, 0, 2, YellowGolem, 0, 0, bossLevel + 500);
  loggedFrame();
  EXPECT_EQ(blitsOf(g.bossPlates[1]), 0) << "still waiting right of the board";
  boss.x = 400;
  boss.hp = boss.maxHp / 4;
  loggedFrame();
  EXPECT_TRUE(blittedAt(g.bossPlates[1], hud::kBossPlate.x, hud::kBossPlate.y)) << "the black golem's plate";
  bool quarter = false;
  for (const headless::Call& c : calls())
    quarter |= c.op == Op::Rectangle && c.filled && c.x == hud::kBossBar.x && c.a == hud::kBossBar.x + hud::kBossBar.w / 4;
  EXPECT_TRUE(quarter) << "a quarter of the bar for a quarter of its life";
  // An ordinary monster has none; the wisp boss its own plate.
  boss.level = 10;
  loggedFrame();
  EXPECT_EQ(blitsOf(g.bossPlates[1]), 0);
  boss.placeActor(400, cellY(6), 3, 0, 2, YellowWisp, 0, 0, bossLevel);
  loggedFrame();
  EXPECT_EQ(blitsOf(g.bossPlates[0]), 1);
}

TEST_F(BattleInfo, TheRemoveButtonShowsWhatTheRemovalGivesBack) {
  own(6, Archer);
  putOnBoard(6, 5, 5);
  g.obstacles[0].placeObstacle(cellX(10), cellY(5), 0, 3, WoodenFence, 10, 5);
  g.cells[10][5].route = kRouteOccupied;
  g.cells[10][5].occupant = 0;
  g.cells[10][5].occupantType = 3;
  struct Case {
    int cell, wave;
    const char *gold, *wood;
  } cases[] = {
      {5, 0, "100", ""},   // a fighter before the first wave: its deployment back
      {5, 1, "0", ""},     // after it: nothing
      {10, 0, "10", "1"},  // a fence: its gold and its wood
      {10, 1, "", "1"},    // after the first wave only its wood
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cell) + " in wave " + std::to_string(c.wave));
    g.waveIndex = c.wave;
    clickCell(c.cell, 5);
    ASSERT_GE(g.selectedIndex, 0);
    loggedFrame();
    int tag = -1, tagX = 0, tagY = 0;
    for (const headless::Call& call : calls())
      if ((call.op == Op::Blit || call.op == Op::BlitMirrored) && call.handle == g.refundTagImage)
        tag = call.handle, tagX = call.x, tagY = call.y;
    ASSERT_GE(tag, 0);
    EXPECT_EQ(tagY, g.popupY + 77);
    EXPECT_TRUE(tagX >= g.popupX + 93 - 2 || tagX + 56 <= g.popupX + 2) << "beside the panel, not over it";
    const bool both = *c.gold && *c.wood;
    const int goldRow = tagY + (both ? 3 : 9), woodRow = both ? goldRow + hud::kRefundRowH : tagY + 9;
    // Each row: its icon, then its figures.
    if (*c.gold) {
      EXPECT_TRUE(blittedAt(g.refundIcons[0], tagX + (tagX > g.popupX ? 10 : 4), goldRow));
      EXPECT_EQ(figuresAt(g, tagX, goldRow + 1), c.gold);
    }
    if (*c.wood) {
      EXPECT_TRUE(blittedAt(g.refundIcons[1], tagX + (tagX > g.popupX ? 10 : 4), woodRow));
      EXPECT_EQ(figuresAt(g, tagX, woodRow + 1), c.wood);
    }
    rightClick(cellX(3), cellY(10));  // closes the panel
  }
}

TEST_F(BattleInfo, TheMenuShowsWhatThePlayerHasAndTheRosterItsLevelsAboveTheHeads) {
  g.gold = 12345;
  g.materials = 67;
  own(6, Archer, 7);
  openMenu();
  loggedFrame();
  // Gold in the prices' small figures ending before its "G" at 644, wood ending at 730.
  EXPECT_TRUE(blittedAt(g.digitGlyphs[4][10], hud::kWalletGoldRight - 18, hud::kWalletY));
  EXPECT_TRUE(blittedAt(g.digitGlyphs[4][5], hud::kWalletGoldRight - 28, hud::kWalletY));
  EXPECT_TRUE(blittedAt(g.digitGlyphs[5][7], hud::kWalletWoodRight - 10, hud::kWalletY));
  // The archer's "Lv 7" in slot 6: above the fighter drawn from the place's top, never across his body.
  const int placeTop = 80 + 75 * 1;
  bool level = false;
  for (const headless::Call& c : calls())
    if (c.op == Op::Blit && c.handle == g.digitGlyphs[6][7]) level = c.y == placeTop + hud::kRosterLevelDY;
  EXPECT_TRUE(level);
  // The recruit price's "G" only beside a price.
  EXPECT_EQ(blitsOf(g.priceUnitImage), 0);
  run.move(618, 208);
  loggedFrame();
  EXPECT_TRUE(blittedAt(g.priceUnitImage, hud::kPriceUnit.x, hud::kPriceUnit.y));
}

TEST_F(BattleInfo, EveryPlacedFighterShowsItsLevelInABadge) {
  own(6, Archer, 12);
  putOnBoard(6, 5, 5);
  loggedFrame();
  const Actor& f = g.fighters[6];
  const int x0 = static_cast<int>(f.x), y0 = static_cast<int>(f.y);
  EXPECT_TRUE(blittedAt(g.levelBadges[11], x0 + hud::kBadgeDX, y0 + hud::kBadgeDY));
  g.settings.badges = 0;  // switched off in the reading settings
  loggedFrame();
  EXPECT_EQ(blitsOf(g.levelBadges[11]), 0);
}

} // namespace
