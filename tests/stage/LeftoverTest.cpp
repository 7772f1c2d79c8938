// What the selection panel and the battle menu's load window leave behind: the click after a fallen selection,
// a withdrawn thing's panel, clicks on the load window, and the load window after the menu's title button.
#include "battle/Board.h"
#include "stage/BoardPlacement.h"
#include "stage/Lifecycle.h"
#include "tests/stage/HudFixture.h"

namespace {

using Leftovers = BattleScreen;

constexpr int kMenuLoadX = 345, kMenuTitleX = 145, kMenuButtonY = 570;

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
TEST_F(Leftovers, AFenceIsWithdrawnOnceAndItsNeighbourKeepsItsLinks) {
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
  click(560, 492);  // buy a fence
  clickCell(9, 5);
  ASSERT_EQ(g.cells[9][5].route, kRouteOccupied);
  EXPECT_EQ(g.cells[10][5].fenceLinks, 1);
  EXPECT_EQ(g.obstacles[1].tile, 4) << "B joins the new fence on its left";
  EXPECT_EQ(g.obstacles[g.cells[9][5].occupant].tile, 8);
}

TEST_F(Leftovers, WithdrawingWhatIsNoLongerOnTheBoardDoesNothing) {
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

// The load window lies over the roster: slot button 1 over roster place (2, 1), the window's lower part over
// place (2, 4). Clicks on it act on it alone; a click off it closes it with the menu.
TEST_F(Leftovers, AClickOnTheBattleMenusLoadWindowStaysOnTheWindow) {
  own(8, Archer);
  own(26, Mage);
  openMenu();
  click(kMenuLoadX, kMenuButtonY);
  ASSERT_EQ(g.loadWindowOpen, 1);
  struct Case { const char* where; int x, y; } onWindow[] = {
      {"an empty slot over a recruit", 220, 215},
      {"the window below its slots, over a recruit", 220, 440},
  };
  for (const Case& c : onWindow) {
    click(c.x, c.y);
    EXPECT_EQ(g.battlePaused, 1) << c.where;
    EXPECT_EQ(g.loadWindowOpen, 1) << c.where;
    EXPECT_EQ(g.placingFighter, 0) << c.where;
  }
  click(500, 300);  // off the window, on nothing
  EXPECT_EQ(g.battlePaused, 0);
  EXPECT_EQ(g.loadWindowOpen, 0);
  openMenu();
  loggedFrame();
  EXPECT_EQ(g.loadWindowOpen, 0);
  EXPECT_EQ(blitsOf(g.saveFrameImage), 0) << "the menu opens without its load window";
}

// Left by its title button, the battle menu leaves no load window over the title, whether it was open or closed by
// a click off it; the title's buttons answer at once.
TEST_F(Leftovers, TheTitleStartsWithoutTheBattleMenusLoadWindow) {
  struct Case { const char* how; bool closedFirst; } cases[] = {
      {"load window open", false},
      {"load window closed by a click off it", true},
  };
  for (const Case& c : cases) {
    newGameReset(g);
    g.titleActive = g.storyActive = g.startBannerActive = 0;
    run.frames(1);
    openMenu();
    click(kMenuLoadX, kMenuButtonY);
    ASSERT_EQ(g.loadWindowOpen, 1) << c.how;
    if (c.closedFirst) {
      click(500, 300);
      openMenu();
    }
    click(kMenuTitleX, kMenuButtonY);
    ASSERT_EQ(g.titleActive, 1) << c.how;
    run.move(400, 330);
    loggedFrame();
    EXPECT_FALSE(blittedAt(g.saveFrameImage, 530, 250)) << c.how;
    click(400, 330);  // the story button
    EXPECT_EQ(g.titleActive, 0) << c.how;
    EXPECT_EQ(g.storyActive, 1) << c.how;
  }
}

}  // namespace
