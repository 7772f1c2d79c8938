// Putting fighters and buildings on the board with the mouse, selecting them, levelling them up and taking them off:
// the board's first and last clickable pixels, the side switch of the selection panel, what a middle click and the
// withdraw button take off and what they leave behind.
#include "battle/Board.h"
#include "stage/BoardPlacement.h"
#include "tests/stage/HudFixture.h"

namespace {

using Placement = BattleScreen;

// Occupies column 9 except one row, so that building on (9, gap) would cut the village off.
void wallOffColumnNine(GameState& g, int gap) {
  for (int r = 1; r < kRows; ++r) {
    if (r != gap) g.cells[9][r].route = kRouteOccupied;
  }
  ASSERT_TRUE(recomputeRoutes(g));
}

TEST_F(Placement, DeployingMovesOnToTheNextReadyReserveFighterAndEndsAfterTheLast) {
  own(6, Archer);
  own(7, Mage, 1, /*ready=*/false);
  own(8, Thief);
  own(2, Teto, 4);
  g.roster[2].inReserve = 0;  // Teto waits out of the reserve until later
  int gold = g.gold;
  pickForDeployment(8);
  clearLog();
  clickCell(5, 5);
  const Actor& thief = g.fighters[8];
  EXPECT_TRUE(thief.active);
  EXPECT_EQ(thief.state, 0) << "before the first wave a fighter stands ready at once";
  EXPECT_EQ(thief.x, cellX(5));
  EXPECT_EQ(thief.y, cellY(5));
  EXPECT_EQ(g.gold, gold - 100);
  EXPECT_EQ(g.roster[8].inReserve, 0);
  EXPECT_EQ(g.cells[5][5].route, kRouteOccupied);
  EXPECT_EQ(g.cells[5][5].occupant, 8);
  EXPECT_EQ(g.cells[5][5].occupantType, 1);
  EXPECT_EQ(soundsPlayed(kSoundPlaced), 1);
  // The search goes on from slot 8 and wraps round to Kyouka in slot 0.
  EXPECT_EQ(g.placingFighter, 1);
  EXPECT_EQ(g.placingIndex, 0);
  EXPECT_EQ(g.roster[kRosterScratch].owned, 1);
  EXPECT_EQ(g.roster[kRosterScratch].inReserve, 1);

  clickCell(5, 6);
  EXPECT_TRUE(g.fighters[0].active);
  EXPECT_EQ(g.placingIndex, 6);

  // Once the waves run, a new fighter first deploys.
  g.roster[2].inReserve = 1;
  g.waveIndex = 1;
  clickCell(5, 7);
  EXPECT_EQ(g.fighters[6].state, 3);
  EXPECT_EQ(g.placingIndex, 2);
  clickCell(7, 7);
  EXPECT_TRUE(g.fighters[2].active);
  for (int c = 6; c <= 8; ++c) {
    for (int r = 6; r <= 8; ++r) EXPECT_EQ(g.cells[c][r].aura, (c == 7 && r == 7) ? 0 : 4) << c << "," << r;
  }
  // The recovering Mage is never offered: placement is over.
  EXPECT_EQ(g.placingFighter, 0);
  EXPECT_EQ(g.gold, gold - 400);
}

TEST_F(Placement, TooLittleGoldPlacesNothing) {
  pickForDeployment(0);
  g.gold = 99;
  clickCell(5, 5);
  EXPECT_FALSE(g.fighters[0].active);
  EXPECT_EQ(g.placingFighter, 1);
  EXPECT_EQ(g.gold, 99);
}

TEST_F(Placement, APlacementThatWouldCloseEveryRouteIsRefusedSilently) {
  own(6, Swordsman);
  wallOffColumnNine(g, 7);
  pickForDeployment(0);
  int gold = g.gold;
  clearLog();
  clickCell(9, 7);
  EXPECT_FALSE(g.fighters[0].active);
  EXPECT_EQ(g.gold, gold);
  EXPECT_EQ(g.roster[0].inReserve, 1);
  EXPECT_EQ(g.placingFighter, 1);
  EXPECT_EQ(g.placingIndex, 0);
  EXPECT_GE(g.cells[9][7].route, 0) << "the cell is given back and the routes rebuilt";
  EXPECT_EQ(soundsPlayed(kSoundPlaced), 0);

  // The same for a building.
  rightClick(cellX(4), cellY(4));
  EXPECT_EQ(g.placingFighter, 0);
  openMenu();
  click(buttons::purchaseButton(0));  // wooden fence
  ASSERT_EQ(g.placingBuilding, 1);
  int materials = g.materials;
  clickCell(9, 7);
  EXPECT_EQ(g.gold, gold);
  EXPECT_EQ(g.materials, materials);
  EXPECT_FALSE(g.obstacles[0].active);
  EXPECT_GE(g.cells[9][7].route, 0);
  EXPECT_EQ(g.placingBuilding, 1);
}

TEST_F(Placement, ACellWithAMonsterShowsTheRedMarkerAndTakesNoClick) {
  g.cells[11][6].monsterCount = 1;
  putOnBoard(0, 12, 6);
  own(6, Swordsman);
  pickForDeployment(6);
  struct Case { int c, r; int marker; } cases[] = {
      {11, 6, g.hexBlockedImage},  // free, with a monster in it
      {12, 6, g.hexBlockedImage},  // occupied
      {10, 6, g.hexFreeImage},
      {0, 0, 0},                   // terrain: no marker
  };
  for (const Case& k : cases) {
    run.move(cellX(k.c), cellY(k.r));
    loggedFrame();
    EXPECT_EQ(g.hoverCol, k.c);
    EXPECT_EQ(g.hoverRow, k.r);
    int shown = blittedAt(g.hexFreeImage, 32 * k.c, 32 * k.r + 18) ? g.hexFreeImage
              : blittedAt(g.hexBlockedImage, 32 * k.c, 32 * k.r + 18) ? g.hexBlockedImage : 0;
    EXPECT_EQ(shown, k.marker) << k.c << "," << k.r;
  }
  int gold = g.gold;
  clickCell(11, 6);
  EXPECT_FALSE(g.fighters[6].active);
  EXPECT_EQ(g.gold, gold);
  EXPECT_EQ(g.placingFighter, 1);
  // Off the board the hovered cell stays as it was.
  run.move(700, 100);
  run.frames(1);
  EXPECT_EQ(g.hoverCol, 11);
}

TEST_F(Placement, BuildingsJoinTheirNeighboursAndPlacementStopsWhenMaterialsRunShort) {
  g.materials = 2;
  openMenu();
  click(buttons::purchaseButton(0));
  ASSERT_EQ(g.placingBuilding, 1);
  EXPECT_EQ(g.placingKind, WoodenFence);
  int gold = g.gold;
  clickCell(6, 6);
  EXPECT_EQ(g.placingBuilding, 1);
  clickCell(7, 6);
  EXPECT_EQ(g.placingBuilding, 0) << "no materials left for a third";
  EXPECT_EQ(g.materials, 0);
  EXPECT_EQ(g.gold, gold - 20);
  const Obstacle& left = g.obstacles[0];
  const Obstacle& right = g.obstacles[1];
  EXPECT_TRUE(left.active && right.active);
  EXPECT_EQ(g.cells[7][6].occupant, 1);
  EXPECT_EQ(g.cells[7][6].occupantType, 3);
  EXPECT_EQ(left.tile, linkTile(10));   // a fence on its right
  EXPECT_EQ(right.tile, linkTile(1));   // a fence on its left
}

TEST_F(Placement, WithdrawingRefundsGoldOnlyBeforeTheFirstWave) {
  struct Case { int waveIndex; bool building; int gold, materials; } cases[] = {
      {0, false, 100, 0},
      {1, false, 0, 0},
      {0, true, 100, 2},
      {1, true, 0, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.building ? "building" : "fighter");
    if (k.building) {
      g.obstacles[5].placeObstacle(cellX(6), cellY(6), 5, 3, IronFence, 6, 6);
      g.cells[6][6].route = kRouteOccupied;
      g.cells[6][6].occupant = 5;
      g.cells[6][6].occupantType = 3;
    } else {
      putOnBoard(0, 6, 6);
    }
    g.waveIndex = k.waveIndex;
    clickCell(6, 6);
    ASSERT_EQ(g.selectedIndex, k.building ? 5 : 0);
    EXPECT_EQ(g.popupX, cellX(6) + 30);
    EXPECT_EQ(g.popupY, cellY(6) - 50);
    int gold = g.gold, materials = g.materials;
    clearLog();
    click(buttons::withdraw({g.popupX, g.popupY}));
    EXPECT_EQ(soundsPlayed(kSoundRemove), 1);
    EXPECT_EQ(g.gold, gold + k.gold);
    EXPECT_EQ(g.materials, materials + k.materials);
    EXPECT_EQ(g.selectedIndex, -1) << "the click that pressed the button closes the panel";
    // The next battle tick frees the cell; a fighter goes back into the reserve.
    EXPECT_GE(g.cells[6][6].route, 0);
    if (k.building) EXPECT_FALSE(g.obstacles[5].active);
    else EXPECT_EQ(g.roster[0].inReserve, 1);
    g.waveIndex = 0;
  }
}

TEST_F(Placement, LevelUpRefusedWithTooLittleGoldOrAtLevelNinetyNine) {
  own(2, Teto, 3);
  putOnBoard(2, 8, 8);
  spreadAura(g, 8, 8, 3);
  clickCell(8, 8);
  ASSERT_EQ(g.selectedIndex, 2);
  int bx = g.popupX + 40, by = g.popupY + 50;
  Actor& teto = g.fighters[2];
  int price = teto.worth * teto.level;
  struct Case { int gold, level; } refused[] = {{price - 1, 3}, {10000000, 99}};
  for (const Case& k : refused) {
    g.gold = k.gold;
    teto.level = k.level;
    double hp = teto.hp;
    clearLog();
    click(bx, by);
    EXPECT_EQ(soundsPlayed(kSoundError), 1);
    EXPECT_EQ(soundsPlayed(kSoundLevelUp), 0);
    EXPECT_EQ(g.gold, std::min(k.gold, 9999999));
    EXPECT_EQ(teto.level, k.level);
    EXPECT_EQ(teto.hp, hp);
    EXPECT_EQ(g.selectedIndex, 2) << "the panel stays open";
  }
  teto.level = 3;
  g.gold = price;
  teto.hp = 1;
  clearLog();
  click(bx, by);
  EXPECT_EQ(soundsPlayed(kSoundLevelUp), 1);
  EXPECT_EQ(teto.level, 4);
  EXPECT_EQ(teto.hp, teto.maxHp);
  EXPECT_EQ(g.gold, 0);
  EXPECT_EQ(g.cells[9][9].aura, 4) << "her aura follows her level";
  EXPECT_EQ(g.selectedIndex, 2);
  EXPECT_EQ(g.clickConsumed, 0) << "the board click of the same frame only cleared it";
}

TEST_F(Placement, BuildingsLevelUpByTheirUpgradePrice) {
  g.obstacles[0].placeObstacle(cellX(6), cellY(6), 0, 3, CastleWall, 6, 6);
  g.cells[6][6].route = kRouteOccupied;
  g.cells[6][6].occupant = 0;
  g.cells[6][6].occupantType = 3;
  g.gold = 5000;
  clickCell(6, 6);
  ASSERT_EQ(g.selectedType, 3);
  click(buttons::levelUp({g.popupX, g.popupY}));
  EXPECT_EQ(g.obstacles[0].level, 2);
  EXPECT_EQ(g.obstacles[0].maxHp, 2000);
  EXPECT_EQ(g.gold, 4000);
}

TEST_F(Placement, RightClicksThatCloseThePanelOrCancelAPlacementDoNotOpenTheMenu) {
  putOnBoard(0, 6, 6);
  clickCell(6, 6);
  ASSERT_EQ(g.selectedIndex, 0);
  clearLog();
  rightClick(cellX(10), cellY(10));
  EXPECT_EQ(g.selectedIndex, -1);
  EXPECT_EQ(g.battlePaused, 0);
  EXPECT_EQ(g.clickConsumed, 0);

  own(6, Swordsman);
  pickForDeployment(6);
  rightClick(cellX(10), cellY(10));
  EXPECT_EQ(g.placingFighter, 0);
  EXPECT_EQ(g.battlePaused, 0);

  openMenu();
  click(buttons::purchaseButton(0));
  ASSERT_EQ(g.placingBuilding, 1);
  rightClick(cellX(10), cellY(10));
  EXPECT_EQ(g.placingBuilding, 0);
  EXPECT_EQ(g.battlePaused, 0);
  EXPECT_EQ(soundsPlayed(kSoundMenuOpen), 2) << "only the two menus opened on purpose";

  clearLog();
  rightClick(cellX(10), cellY(10));
  EXPECT_EQ(g.battlePaused, 1);
  EXPECT_EQ(soundsPlayed(kSoundMenuOpen), 1);
}

TEST_F(Placement, ASelectedFighterThatFallsIsDeselectedAndTheNextRightClickOnlyClearsTheFlag) {
  putOnBoard(0, 6, 6);
  clickCell(6, 6);
  ASSERT_EQ(g.selectedIndex, 0);
  g.fighters[0].hp = 0;
  run.frames(1);
  EXPECT_EQ(g.selectedIndex, -1);
  EXPECT_EQ(g.clickConsumed, 1);
  rightClick(cellX(10), cellY(10));
  EXPECT_EQ(g.clickConsumed, 0);
  EXPECT_EQ(g.battlePaused, 0);
}

TEST_F(Placement, MiddleClickRemovesOnlyWithTheSettingOn) {
  putOnBoard(0, 6, 6);
  int gold = g.gold;
  g.middleClickRemove = 0;
  click(cellX(6), cellY(6), 2);
  EXPECT_TRUE(g.fighters[0].active);
  g.middleClickRemove = 1;
  click(cellX(6), cellY(6), 2);
  EXPECT_FALSE(g.fighters[0].active);
  EXPECT_EQ(g.roster[0].inReserve, 1);
  EXPECT_EQ(g.gold, gold + 100);
  EXPECT_EQ(g.selectedIndex, -1);
}

TEST_F(Placement, TheNextWaveButtonWaitsTwoSecondsAndForNoSelection) {
  ASSERT_LT(g.modeFrameCounter, 120);
  click(buttons::kNextWaveButton);
  EXPECT_EQ(g.waveIndex, 0);
  while (g.modeFrameCounter < 121) run.frames(1);
  putOnBoard(0, 6, 6);
  clickCell(6, 6);
  ASSERT_EQ(g.selectedIndex, 0);
  click(buttons::kNextWaveButton);
  EXPECT_EQ(g.waveIndex, 0);
  EXPECT_EQ(g.selectedIndex, -1) << "the click off the board closed the panel";
  click(layout::kNextWaveCentre + layout::Place{14, 13});  // outside the circle of radius 16, inside its square
  EXPECT_EQ(g.waveIndex, 0);
  click(buttons::kNextWaveButton);
  EXPECT_EQ(g.waveIndex, 1);
  EXPECT_EQ(g.monsterLevel, 2);
  EXPECT_LE(g.modeFrameCounter, 2);
}

TEST_F(Placement, TheGridToggleFlipsTheSetting) {
  g.showHexFrame = 0;
  click(buttons::kGridToggle);
  EXPECT_EQ(g.showHexFrame, 1);
  loggedFrame();
  EXPECT_TRUE(blittedAt(g.hexOnImage, 680, 440));
  EXPECT_TRUE(blittedAt(g.hexFrameImage, 0, 0));
  click(buttons::kGridToggle);
  EXPECT_EQ(g.showHexFrame, 0);
}

// The hovered cell keeps its last value while the mouse is over the side panel; a middle click there must not
// withdraw the fighter that was hovered last.
TEST_F(Placement, AMiddleClickWithdrawsOnlyTheFighterUnderTheMouse) {
  struct Case { const char* where; int x, y; bool withdrawn; } cases[] = {
      {"on the fighter's cell", cellX(17), cellY(6), true},
      {"last pixel column of the cell", 575, cellY(6), true},
      {"entry column beside it", 607, cellY(6), false},
      {"first pixel of the side panel, same row", 608, cellY(6), false},
      {"side panel, same row", 700, cellY(6), false},
      {"below the board", cellX(17), 565, false},
  };
  g.middleClickRemove = 1;
  for (const Case& c : cases) {
    if (!g.fighters[0].active) {
      run.frames(1);  // the battle tick takes a withdrawn fighter back into the reserve
      putOnBoard(0, 17, 6);
    }
    run.move(cellX(17), cellY(6));
    run.frames(1);
    ASSERT_EQ(g.hoverCol, 17) << c.where;
    ASSERT_EQ(g.hoverRow, 6) << c.where;
    click(c.x, c.y, 2);
    EXPECT_EQ(!g.fighters[0].active, c.withdrawn) << c.where;
    EXPECT_EQ(g.selectedIndex, -1) << c.where;
  }
}

// A fence of level 1 in the slot on (c, r), joined to its neighbours, without the HUD.
void putFence(GameState& g, int slot, int c, int r) {
  g.obstacles[slot].placeObstacle(BattleScreen::cellX(c), BattleScreen::cellY(r), slot, 3, WoodenFence, c, r);
  g.cells[c][r].route = kRouteOccupied;
  g.cells[c][r].occupant = slot;
  g.cells[c][r].occupantType = 3;
  addFenceLinks(g, c, r);
  ASSERT_TRUE(recomputeRoutes(g));
}

// The selected fence C falls; the player then clicks fence A and its panel's withdraw button twice, as if A's panel
// had opened, and afterwards does it for real. A is withdrawn once: its neighbour B keeps right links and tile, and
// a fence built on A's cell joins B again.
TEST_F(Placement, AFenceIsWithdrawnOnceAndItsNeighbourKeepsItsLinks) {
  putFence(g, 0, 9, 5);   // A
  putFence(g, 1, 10, 5);  // B, joined to A on its left
  putFence(g, 2, 5, 9);   // C
  ASSERT_EQ(g.cells[10][5].fenceLinks, 1);
  ASSERT_EQ(g.obstacles[1].tile, 4);
  clickCell(5, 9);
  ASSERT_EQ(g.selectedIndex, 2);
  g.obstacles[2].damageObstacle(1000);
  run.frames(1);
  ASSERT_EQ(g.selectedIndex, -1) << "the panel closes as C falls";

  const int materials = g.materials, gold = g.gold;
  // A's panel would open at (334, 144), its withdraw button 77 x 25 at (342, 224).
  const int withdrawX = 380, withdrawY = 236;
  clickCell(9, 5);
  EXPECT_EQ(g.selectedIndex, -1) << "the first click after the fall only clears the consumed click";
  click(withdrawX, withdrawY);
  click(withdrawX, withdrawY);
  EXPECT_TRUE(g.obstacles[0].active);
  EXPECT_EQ(g.materials, materials);

  clearLog();
  clickCell(9, 5);
  ASSERT_EQ(g.selectedIndex, 0);
  click(withdrawX, withdrawY);
  EXPECT_EQ(g.selectedIndex, -1) << "the withdraw button closes the panel";
  click(withdrawX, withdrawY);
  run.frames(1);
  EXPECT_FALSE(g.obstacles[0].active);
  EXPECT_EQ(g.materials, materials + 1);
  EXPECT_EQ(g.gold, gold + 10);
  EXPECT_EQ(soundsPlayed(kSoundRemove), 1);
  EXPECT_EQ(g.cells[10][5].fenceLinks, 0);
  EXPECT_EQ(g.obstacles[1].tile, 0) << "B stands alone";

  openMenu();
  click(buttons::purchaseButton(0));  // buy a fence
  clickCell(9, 5);
  ASSERT_EQ(g.cells[9][5].route, kRouteOccupied);
  EXPECT_EQ(g.cells[10][5].fenceLinks, 1);
  EXPECT_EQ(g.obstacles[1].tile, 4) << "B joins the new fence on its left";
  EXPECT_EQ(g.obstacles[g.cells[9][5].occupant].tile, 8);
}

TEST_F(Placement, WithdrawingWhatIsNoLongerOnTheBoardDoesNothing) {
  struct Case { const char* what; int type, slot; } cases[] = {
      {"a fighter in the reserve", 1, 0},
      {"a building already taken off", 3, 4},
  };
  g.obstacles[4].kind = IronFence;  // what a removed iron fence leaves in its slot
  g.obstacles[4].col = 9;
  g.obstacles[4].row = 5;
  for (const Case& c : cases) {
    g.waveIndex = 0;
    g.selectedType = c.type;
    g.selectedIndex = c.slot;
    const int gold = g.gold, materials = g.materials;
    clearLog();
    withdrawSelected(g);
    EXPECT_EQ(g.gold, gold) << c.what;
    EXPECT_EQ(g.materials, materials) << c.what;
    EXPECT_FALSE(g.fighters[0].removedNotice) << c.what;
    EXPECT_FALSE(g.obstacles[4].removedNotice) << c.what;
    EXPECT_EQ(soundsPlayed(kSoundRemove), 0) << c.what;
  }
}

// The board takes clicks for 32 < x < 576: x 32, the first pixel of column 1, belongs to the village's edge and
// x 576, the first of column 18, to the entry; x 33 and x 575 are the first and last that place.
TEST_F(Placement, BoardClicksStartPastTheFirstPixelOfColumnOne) {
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
TEST_F(Placement, SelectionPanelSwitchesSidesAtItsBoundary) {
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

}  // namespace
