// The battle interface at its exact bounds, where a < for a <= would slip through: recruiting with exactly the
// price, the board's first and last clickable pixels, the side switch of the selection panel, and the village
// falling at exactly 0 life.
#include "stage/BattleMenu.h"
#include "tests/stage/HudFixture.h"

namespace {

using ExactBounds = BattleScreen;

TEST_F(ExactBounds, RecruitingWithExactlyThePriceInGold) {
  openMenu();
  g.gold = recruitPrice(Mage);
  clearLog();
  click(617 + 35, 127 + 40 * Mage);  // the Mage's recruit button
  EXPECT_EQ(g.roster[6].owned, 1);
  EXPECT_EQ(g.fighters[6].kind, Mage);
  EXPECT_EQ(g.gold, 0);
  EXPECT_EQ(soundsPlayed(kSoundRecruit), 1);
}

// The board takes clicks for 32 < x < 576: x 32, the first pixel of column 1, belongs to the village's edge and
// x 576, the first of column 18, to the entry; x 33 and x 575 are the first and last that place.
TEST_F(ExactBounds, BoardClicksStartPastTheFirstPixelOfColumnOne) {
  struct Case {
    int x, column;
    bool places;
  } cases[] = {{32, 1, false}, {33, 1, true}, {575, 17, true}, {576, 18, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.x);
    own(6, Archer);
    pickForDeployment(6);
    const int gold = g.gold;
    click(k.x, cellY(6));
    EXPECT_EQ(g.hoverCol, k.column);
    EXPECT_EQ(g.fighters[6].active, k.places);
    EXPECT_EQ(g.gold, k.places ? gold - 100 : gold);
    EXPECT_EQ(g.cells[k.column][6].route == kRouteOccupied, k.places);
    // Take it back off for the next case.
    if (k.places) {
      g.fighters[6].withdraw();
      g.cells[k.column][6].route = kRouteNone;
      recomputeRoutes(g);
    }
    rightClick(cellX(9), cellY(8));  // ends the placement
    g.placingFighter = 0;
  }
}

// The panel opens right of the mouse up to x 400 and left of it from 401; above it from y 301.
TEST_F(ExactBounds, SelectionPanelSwitchesSidesAtItsBoundary) {
  own(6, Swordsman);
  putOnBoard(6, 12, 8);  // covers x 384..415 and y 274..305
  struct Case {
    int x, y, popupX, popupY;
  } cases[] = {{400, 300, 430, 250}, {401, 300, 278, 250}, {400, 301, 430, 236}, {401, 301, 278, 236}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.x * 1000 + k.y);
    g.selectedIndex = -1;
    g.clickConsumed = 0;
    click(k.x, k.y);
    ASSERT_EQ(g.selectedIndex, 6);
    EXPECT_EQ(g.popupX, k.popupX);
    EXPECT_EQ(g.popupY, k.popupY);
  }
}

// A monster walking into the village with 1 life left ends the battle at 0, not only once life is below it (the
// side panel clamps it at 0 anyway).
TEST_F(ExactBounds, TheVillageFallsAtExactlyZeroLife) {
  for (int life : {2, 1}) {
    SCOPED_TRACE(life);
    g.villageLife = life;
    Actor& m = g.monsters[0];
    m.placeActor(-46, cellY(6), 0, 0, 2, BlueSlime, 0, 6, 1);
    m.pace = 1;
    ++g.liveMonsters;
    run.frames(4);
    ASSERT_FALSE(m.active);
    EXPECT_EQ(g.villageLife, life - 1);
    EXPECT_EQ(g.gameOverActive, life == 1 ? 1 : 0);
  }
}

}  // namespace
