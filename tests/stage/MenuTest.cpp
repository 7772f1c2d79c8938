// The battle menu: roster, recruiting (with exactly the price too), purchases, dismissal, descriptions, the bottom
// buttons, and its load window: clicks on it and the title after it.
#include "stage/BattleMenu.h"
#include "stage/Lifecycle.h"
#include "stage/Snapshot.h"
#include "tests/stage/HudFixture.h"

namespace {

using Menu = BattleScreen;

// Centre of recruit button b.
int recruitX(int b) { return 617 + (b % 2 == 1 ? 35 : 0); }
// Odd buttons sit 35 pixels further right and each button is 40 lower than the one before: button
// 3 has its centre at (652, 247).
int recruitY(int b) { return 127 + 40 * b; }

// Searches the logged drawing calls for a rectangle with exactly these two opposite corners; a and
// b of the call hold the second one. It sees only what the log holds, so a loggedFrame() goes
// before it.
bool rectangleAt(int x1, int y1, int x2, int y2) {
  for (const headless::Call& c : headless::Calls()) {
    if (c.op == headless::Op::Rectangle && c.x == x1 && c.y == y1 && c.a == x2 && c.b == y2) return true;
  }
  return false;
}

// The frame counter stands in for battle time: 30 frames under the menu leave it alone.
TEST_F(Menu, TheMenuFreezesTheBattleAndALeftClickOutsideAButtonClosesIt) {
  openMenu();
  int timer = g.modeFrameCounter;
  run.frames(30);
  EXPECT_EQ(g.modeFrameCounter, timer);
  click(450, 300);
  EXPECT_EQ(g.battlePaused, 0);
  run.frames(1);
  // The 2 covers the closing click as well as the single frame run after it.
  EXPECT_EQ(g.modeFrameCounter, timer + 2);
}

TEST_F(Menu, RecruitingTakesTheFirstFreeSlotAndKeepsTheMenuOpen) {
  openMenu();
  g.gold = 1000;
  clearLog();
  click(recruitX(2), recruitY(2));
  // One sum checks three flags: it reaches 3 with owned, inReserve and ready each at 1.
  EXPECT_EQ(g.roster[6].owned + g.roster[6].inReserve + g.roster[6].ready, 3);
  EXPECT_EQ(g.fighters[6].kind, Archer);
  EXPECT_EQ(g.fighters[6].level, 1);
  EXPECT_EQ(g.gold, 800);
  EXPECT_EQ(soundsPlayed(kSoundRecruit), 1);
  EXPECT_EQ(g.battlePaused, 1);
  click(recruitX(3), recruitY(3));
  EXPECT_EQ(g.fighters[7].kind, Mage);
  // 1000 less 200 for the Archer and 350 for the Mage leaves 450.
  EXPECT_EQ(g.gold, 450);

  // Too little gold, then no free slot: nothing happens and the menu stays.
  struct Case { int gold; bool full; } refused[] = {{349, false}, {100000, true}};
  // 349 is one short of the Mage's 350. In the second case gold is plentiful and slots 8 and up
  // are marked owned, with 6 and 7 taken above, so only the lack of a slot can refuse.
  for (const Case& k : refused) {
    g.gold = k.gold;
    for (int s = 8; s < kFighterSlots; ++s) g.roster[s].owned = k.full ? 1 : 0;
    clearLog();
    click(recruitX(3), recruitY(3));
    EXPECT_EQ(g.gold, k.gold);
    EXPECT_EQ(soundsPlayed(kSoundRecruit), 0);
    EXPECT_EQ(g.battlePaused, 1);
    // In the full case the loop above set this flag itself, so it would prove nothing there.
    if (!k.full) {
      EXPECT_EQ(g.roster[8].owned, 0);
    }
  }
  EXPECT_EQ(recruitPrice(6), 500);
  EXPECT_EQ(recruitPrice(7), 0);
}

// A fighter that is not ready does not take the click, which then counts as one outside a button
// and closes the menu. That is why the menu is opened anew after each try.
TEST_F(Menu, ARecoveringFighterCannotBePickedOrDismissedAndAFighterOnTheBoardShowsItsTag) {
  own(6, Mage, 1, /*ready=*/false);
  own(7, Swordsman);
  putOnBoard(7, 5, 5);
  openMenu();
  run.move(rosterX(6), rosterY(6));
  loggedFrame();
  EXPECT_TRUE(blittedAt(g.frameTable[Mage][19], 87, 155)) << "its recovering frame";
  EXPECT_TRUE(blittedAt(g.sortieTags[Swordsman], 147, 155));
  // These are the corners of slot 6's place, 60 pixels wide; slot 7's picture lies 60 further
  // right, at 147 instead of 87.
  EXPECT_FALSE(rectangleAt(73, 155, 133, 230)) << "no highlight";
  click(rosterX(6), rosterY(6));
  EXPECT_EQ(g.placingFighter, 0);
  EXPECT_EQ(g.battlePaused, 0) << "the left click closed the menu";
  openMenu();
  rightClick(rosterX(6), rosterY(6));
  EXPECT_EQ(g.dismissOpen, 0);
  EXPECT_EQ(g.battlePaused, 0);

  // Once whole again it is highlighted and can be picked.
  g.roster[6].ready = 1;
  openMenu();
  run.move(rosterX(6), rosterY(6));
  loggedFrame();
  EXPECT_TRUE(rectangleAt(73, 155, 133, 230));
  EXPECT_TRUE(blittedAt(g.frameTable[Mage][0], 87, 155));
  click(rosterX(6), rosterY(6));
  EXPECT_EQ(g.placingFighter, 1);
  EXPECT_EQ(g.placingIndex, 6);
  EXPECT_EQ(g.battlePaused, 0);
}

TEST_F(Menu, CompanionsShowTheirDescriptionInsteadOfBeingDismissed) {
  own(2, Teto);
  openMenu();
  rightClick(rosterX(2), rosterY(2));
  EXPECT_EQ(g.dismissOpen, 0);
  EXPECT_EQ(g.infoOpen, 1);
  EXPECT_EQ(g.infoKind, Teto);
  EXPECT_EQ(g.battlePaused, 1);
  loggedFrame();
  EXPECT_TRUE(blittedAt(g.unitInfoImages[Teto], 158, 145));
  // Moving away closes the popup, the menu stays.
  run.move(rosterX(8), rosterY(8));
  // The popup is closed by the next frame that finds the mouse elsewhere, not by the move itself.
  run.frames(1);
  EXPECT_EQ(g.infoOpen, 0);
  EXPECT_EQ(g.battlePaused, 1);

  // A recruit button's description follows the mouse over that button.
  rightClick(recruitX(5), recruitY(5));
  EXPECT_EQ(g.infoKind, 5);
  loggedFrame();
  EXPECT_TRUE(blittedAt(g.unitInfoImages[5], 310, 215));
}

TEST_F(Menu, DismissalRefundsWhatTheRecruitCostAndEightyPercentOnceWavesRun) {
  // An Archer of level 3 gives back its price of 200 plus 3 * 380, which equals 380 * 1 + 380 * 2
  // for two level-ups: 1340 in all. With waves running it is 1340 * 8 / 10 = 1072.
  struct Case { int waveIndex, refund; } cases[] = {{0, 200 + 3 * 380}, {1, (200 + 3 * 380) * 8 / 10}};
  for (const Case& k : cases) {
    own(6, Archer, 3);
    g.waveIndex = k.waveIndex;
    EXPECT_EQ(dismissRefund(g, 6), k.refund);
    openMenu();
    rightClick(rosterX(6), rosterY(6));
    ASSERT_EQ(g.dismissOpen, 1);
    EXPECT_EQ(g.dismissSlot, 6);
    int gold = g.gold;
    click(buttons::kDismissNo);
    EXPECT_EQ(g.dismissOpen, 0);
    EXPECT_EQ(g.roster[6].owned, 1);
    EXPECT_EQ(g.battlePaused, 1);
    // Answering no closed the question, so it has to be asked again before yes can be clicked.
    rightClick(rosterX(6), rosterY(6));
    clearLog();
    click(buttons::kDismissYes);
    EXPECT_EQ(g.dismissOpen, 0);
    EXPECT_EQ(g.roster[6].owned, 0);
    EXPECT_EQ(g.roster[6].inReserve, 0);
    EXPECT_EQ(g.gold, gold + k.refund);
    EXPECT_EQ(soundsPlayed(kSoundDismiss), 1);
    EXPECT_EQ(g.battlePaused, 1);
    // Closes the menu, so that the next case opens it from the running battle.
    click(450, 300);
  }
}

TEST_F(Menu, ARightClickWithAWindowOpenClosesOnlyTheWindow) {
  own(6, Archer);
  openMenu();
  rightClick(rosterX(6), rosterY(6));
  ASSERT_EQ(g.dismissOpen, 1);
  rightClick(rosterX(6), rosterY(6));
  EXPECT_EQ(g.dismissOpen, 0) << "the same right click does not open it again";
  EXPECT_EQ(g.infoOpen, 0);
  EXPECT_EQ(g.battlePaused, 1);

  click(buttons::kMenuLoad);
  ASSERT_EQ(g.loadWindowOpen, 1);
  EXPECT_EQ(g.battlePaused, 1);
  // The click falls on an owned fighter's place, yet it is used up by closing the load window and
  // asks no dismissal.
  rightClick(rosterX(6), rosterY(6));
  EXPECT_EQ(g.loadWindowOpen, 0);
  EXPECT_EQ(g.dismissOpen, 0);
  EXPECT_EQ(g.battlePaused, 1);

  rightClick(recruitX(0), recruitY(0));
  ASSERT_EQ(g.infoOpen, 1);
  rightClick(recruitX(0), recruitY(0));
  EXPECT_EQ(g.infoOpen, 0);
  EXPECT_EQ(g.battlePaused, 1);
}

TEST_F(Menu, ABuildingBoughtWithTooFewMaterialsStartsNoPlacement) {
  openMenu();
  // 6 is one short of the castle wall's 7 but enough for the iron fence's 2, so the same stock
  // shows both outcomes.
  g.materials = 6;
  int gold = g.gold;
  click(buttons::purchaseButton(2));  // castle wall: 7 materials
  EXPECT_EQ(g.placingBuilding, 0);
  EXPECT_EQ(g.battlePaused, 1);
  EXPECT_EQ(g.gold, gold);
  click(buttons::purchaseButton(1));  // iron fence: 2
  EXPECT_EQ(g.placingBuilding, 1);
  EXPECT_EQ(g.placingKind, IronFence);
  EXPECT_EQ(g.battlePaused, 0);
  loggedFrame();
  EXPECT_TRUE(blittedAt(g.frameTable[IronFence][0], 688, 201)) << "the side panel shows what is being placed";
}

TEST_F(Menu, RestartGoesBackToTheStageStartAndTitleToTheTitle) {
  // A stage other than 0 makes the reset by the title button visible at the end.
  g.stage = 2;
  g.gold = 777;
  takeSnapshot(g);
  g.gold = 5;
  openMenu();
  click(buttons::kMenuRestart);
  EXPECT_EQ(g.gold, 777);
  EXPECT_EQ(g.startBannerActive, 1);
  EXPECT_EQ(g.battlePaused, 0);
  EXPECT_EQ(g.titleActive, 0);
  // The restart raised the start banner; it is put out by hand to get back to a plain battle for
  // the second menu.
  g.startBannerActive = 0;
  openMenu();
  click(buttons::kMenuTitle);
  EXPECT_EQ(g.titleActive, 1);
  EXPECT_EQ(g.stage, 0);
}

// The load window lies over the roster: slot button 1 over roster place (2, 1), the window's lower part over
// place (2, 4). Clicks on it act on it alone; a click off it closes it with the menu.
TEST_F(Menu, AClickOnTheBattleMenusLoadWindowStaysOnTheWindow) {
  // Places count six to a row from 0: slot 8 = 6 * 1 + 2 is place (2, 1), slot 26 = 6 * 4 + 2 is
  // place (2, 4).
  own(8, Archer);
  own(26, Mage);
  openMenu();
  click(buttons::kMenuLoad);
  ASSERT_EQ(g.loadWindowOpen, 1);
  struct Case { const char* where; int x, y; } onWindow[] = {
      {"an empty slot over a recruit", 220, 215},
      {"the window below its slots, over a recruit", 220, 440},
  };
  for (const Case& c : onWindow) {
    click(c.x, c.y);
    EXPECT_EQ(g.battlePaused, 1) << c.where;
    EXPECT_EQ(g.loadWindowOpen, 1) << c.where;
    // A pick reaching the recruit underneath would set this flag and close the menu.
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
TEST_F(Menu, TheTitleStartsWithoutTheBattleMenusLoadWindow) {
  struct Case { const char* how; bool closedFirst; } cases[] = {
      {"load window open", false},
      {"load window closed by a click off it", true},
  };
  for (const Case& c : cases) {
    // The case before ended in the story, so each one starts from a new game with title, story and
    // banner switched off.
    newGameReset(g);
    g.titleActive = g.storyActive = g.startBannerActive = 0;
    run.frames(1);
    openMenu();
    click(buttons::kMenuLoad);
    ASSERT_EQ(g.loadWindowOpen, 1) << c.how;
    if (c.closedFirst) {
      click(500, 300);
      // The click off the window closed the menu too, and the title button can only be reached
      // from an open menu.
      openMenu();
    }
    click(buttons::kMenuTitle);
    ASSERT_EQ(g.titleActive, 1) << c.how;
    run.move(buttons::kStoryButton);
    loggedFrame();
    EXPECT_FALSE(blittedAt(g.saveFrameImage, 530, 250)) << c.how;
    // A single click must do: a window still counted as open could swallow it and leave the title
    // standing.
    click(buttons::kStoryButton);
    EXPECT_EQ(g.titleActive, 0) << c.how;
    EXPECT_EQ(g.storyActive, 1) << c.how;
  }
}

TEST_F(Menu, RecruitingWithExactlyThePriceInGold) {
  openMenu();
  // The lower bound of a successful purchase: gold equal to the price is enough and leaves 0,
  // where one less is refused.
  g.gold = recruitPrice(Mage);
  clearLog();
  click(buttons::recruitButton(Mage));
  EXPECT_EQ(g.roster[6].owned, 1);
  EXPECT_EQ(g.fighters[6].kind, Mage);
  EXPECT_EQ(g.gold, 0);
  EXPECT_EQ(soundsPlayed(kSoundRecruit), 1);
}

}  // namespace
