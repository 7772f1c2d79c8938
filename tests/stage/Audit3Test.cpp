// Board input checks found by going over the battle screen: a middle click withdraws only what stands under
// the mouse; a button held while the stage is won is not taken for a new press.
#include "tests/stage/HudFixture.h"

namespace {

using BattleScreenAudit = BattleScreen;

// The hovered cell keeps its last value while the mouse is over the side panel; a middle click there must not
// withdraw the fighter that was hovered last.
TEST_F(BattleScreenAudit, AMiddleClickWithdrawsOnlyTheFighterUnderTheMouse) {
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

// The stage clear of the wave step resets the remembered buttons mid-frame; the side panel and the grid toggle run
// after it in the same frame and must not see the held button as a click.
TEST_F(BattleScreenAudit, AButtonHeldAsTheStageIsWonPressesNothing) {
  struct Case { const char* what; int bit, x, y; } cases[] = {
      {"right button held over the board", 1, cellX(9), cellY(8)},
      {"left button held over the grid toggle", 0, 690, 450},
  };
  for (const Case& c : cases) {
    g.stage = 0;
    g.clearBannerActive = g.saveWindowActive = g.battlePaused = 0;
    g.waveIndex = g.stageWaveCount[0];  // the last wave, fully on the board and beaten
    g.waveTable[0][g.waveIndex].count = 0;
    g.liveMonsters = 0;
    g.clearDelay = 0;
    g.modeFrameCounter = 20;  // the wave step checks in this frame
    g.showHexFrame = 0;
    run.move(c.x, c.y);
    headless::SetMouseButton(c.bit, true);
    g.prevLeftDown = g.prevRightDown = g.prevMiddleDown = 1;  // held since before this frame
    clearLog();
    run.frames(1);
    headless::SetMouseButton(c.bit, false);
    ASSERT_EQ(g.clearBannerActive, 1) << c.what;
    EXPECT_EQ(g.battlePaused, 0) << c.what;
    EXPECT_EQ(soundsPlayed(kSoundMenuOpen), 0) << c.what;
    EXPECT_EQ(g.showHexFrame, 0) << c.what;
  }
}

}  // namespace
