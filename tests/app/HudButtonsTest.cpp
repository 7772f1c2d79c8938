// The side panel's added buttons: Menu opens the battle menu as a right click on the board does with nothing
// selected or being placed, whatever the board's state; the speed button cycles the speed as F does and shows it.
#include "assets/Layout.h"
#include "tests/stage/HudFixture.h"

namespace {
using namespace layout;
}  // namespace

namespace {

using HudButtons = BattleScreen;

void clickAt(HudButtons& t, const ScreenBox& b) { t.click(b.centreX(), b.centreY()); }

TEST_F(HudButtons, MenuOpensTheBattleMenuAsARightClickOnTheBoardDoes) {
  own(6, Archer);
  own(7, Archer);
  putOnBoard(7, 5, 5);
  enum Before { kIdle, kSelected, kPlacing };
  for (Before before : {kIdle, kSelected, kPlacing}) {
    for (bool button : {false, true}) {
      SCOPED_TRACE(std::to_string(before) + (button ? " Menu" : " right click"));
      if (before == kSelected) clickCell(5, 5);
      if (before == kPlacing) pickForDeployment(6);
      // A right click first lets go of what is selected or being placed; the button does both at once.
      if (!button && before != kIdle) rightClick(cellX(9), cellY(9));
      clearLog();
      if (button) clickAt(*this, hud::kMenuButton);
      else rightClick(cellX(9), cellY(9));
      run.frames(3);
      EXPECT_EQ(g.battlePaused, 1) << "and it stays open past the click's own frame";
      EXPECT_EQ(soundsPlayed(kSoundMenuOpen), 1);
      EXPECT_EQ(g.selectedIndex, -1);
      EXPECT_EQ(g.placingFighter, 0);
      rightClick(300, 300);
      ASSERT_EQ(g.battlePaused, 0);
    }
  }
}

TEST_F(HudButtons, TheSpeedButtonCyclesTheSpeedAsFDoesAndShowsIt) {
  for (int expected : {2, 3, 1, 2}) {
    clickAt(*this, hud::kSpeedButton);
    EXPECT_EQ(g.battleSpeed, expected);
    loggedFrame();
    EXPECT_TRUE(blittedAt(g.speedButtons[expected - 1], hud::kSpeedButton.x, hud::kSpeedButton.y)) << expected;
  }
  // The menu covers it: a click there then only closes the menu.
  openMenu();
  clickAt(*this, hud::kSpeedButton);
  EXPECT_EQ(g.battleSpeed, 2);
}

} // namespace
