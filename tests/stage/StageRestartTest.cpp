// What a stage hands on past its end: a withdrawal in the frame the village falls or just before a restore, the
// endurance wave count, the time-attack clock, the early calls' seconds and the clear countdown at a restart or a
// retry, a route recompute due, the wave timer and a held button in the frame the stage is won.
#include "stage/Lifecycle.h"
#include "stage/Snapshot.h"
#include "tests/stage/HudFixture.h"
#include "tests/support/ConfigText.h"

namespace {

using StageRestart = BattleScreen;


// The stage's last wave has fully entered and its monsters are gone.
void lastWaveBeaten(GameState& g) {
  g.waveIndex = g.stageWaveCount[g.stage];
  g.waveTable[g.stage][g.waveIndex].count = 0;
  g.liveMonsters = 0;
}

// Runs the start banner out.
void waitOutBanner(HeadlessGame& run) {
  for (int i = 0; i < 600 && run.game().startBannerActive; ++i) run.frames(1);
  ASSERT_EQ(run.game().startBannerActive, 0);
}

// Kyouka is withdrawn by a middle click in the frame the village falls; after the retry and the battle menu's
// restart she is in the reserve and can be deployed.
TEST_F(StageRestart, AFighterWithdrawnAsTheVillageFallsCanBeDeployedAfterRetryAndRestart) {
  putOnBoard(0, 9, 5);
  takeSnapshot(g);  // the stage began with her on the board
  g.middleClickRemove = 1;
  g.villageLife = 0;
  click(cellX(9), cellY(5), 2);
  ASSERT_EQ(g.gameOverActive, 1);
  click(buttons::kRetryArea);
  ASSERT_EQ(g.gameOverActive, 0);
  EXPECT_EQ(g.snapshot.roster[0].inReserve, 1) << "the retry's snapshot has her in the reserve";
  EXPECT_NE(g.cells[9][5].route, kRouteOccupied);
  waitOutBanner(run);
  openMenu();
  click(buttons::kMenuRestart);
  waitOutBanner(run);
  EXPECT_EQ(g.roster[0].inReserve, 1);
  pickForDeployment(0);
  clickCell(9, 5);
  EXPECT_TRUE(g.fighters[0].active);
}

// The last wave is beaten and its countdown has run three checks; after a restart or a retry the replayed stage,
// beaten again, is won 101 frames after its first battle frame, as at any stage start.
TEST_F(StageRestart, TheClearCountdownStartsAfreshAfterARestartOrARetry) {
  struct Case { const char* how; bool retry; } cases[] = {{"restart", false}, {"retry", true}};
  takeSnapshot(g);
  for (const Case& c : cases) {
    lastWaveBeaten(g);
    g.modeFrameCounter = 0;
    run.frames(50);
    ASSERT_EQ(g.clearDelay, 2) << c.how;
    if (c.retry) {
      g.villageLife = 0;
      run.frames(1);
      click(buttons::kRetryArea);
    } else {
      openMenu();
      click(buttons::kMenuRestart);
    }
    waitOutBanner(run);
    ASSERT_EQ(g.waveIndex, 0) << c.how;
    lastWaveBeaten(g);  // in the replayed stage at once
    int frames = 0;
    while (!g.clearBannerActive && frames < 300) {
      run.frames(1);
      ++frames;
    }
    EXPECT_EQ(frames, 101) << c.how;
    newGameReset(g);
    g.titleActive = g.storyActive = g.startBannerActive = 0;
    takeSnapshot(g);
  }
}

// A fighter withdrawn in the frame before the stage is won leaves its cell in the winning frame's tick; the cell
// goes into the next stage open to the routes.
TEST_F(StageRestart, ACellFreedInTheWinningFrameIsRoutedIntoTheNextStage) {
  putOnBoard(0, 9, 5);
  g.middleClickRemove = 1;
  lastWaveBeaten(g);
  g.clearDelay = 0;
  g.modeFrameCounter = 19;  // the wave step checks in the frame after the middle click
  click(cellX(9), cellY(5), 2);
  ASSERT_EQ(g.clearBannerActive, 1);
  EXPECT_GE(g.cells[9][5].route, 0);
  EXPECT_EQ(g.cells[9][5].route, g.cells[8][5].route + 1);
  EXPECT_EQ(g.snapshot.cells[9][5].route, g.cells[9][5].route);
}

// The stage is won by the wave step; the wave timer of that frame must not run on into the clear banner, which
// counts its rest with the same counter from 0 like the start banner.
TEST_F(StageRestart, TheClearBannerOfAWonStageRestsForOneHundredTwentyFrames) {
  lastWaveBeaten(g);
  g.clearDelay = 0;
  g.modeFrameCounter = 0;
  run.frames(1);
  ASSERT_EQ(g.clearBannerActive, 1);
  EXPECT_EQ(g.modeFrameCounter, 0);
  int atRest = 0;
  for (int i = 0; i < 1000 && g.clearBannerActive; ++i) {
    run.frames(1);
    if (g.bannerX == 60) ++atRest;
  }
  EXPECT_EQ(atRest, 120);
}

// Endurance: the menu's restart begins the run again, and its wave count with it, so the record holds only the
// waves of the last run.
TEST(EnduranceRestart, TheRestartSetsTheWaveCountBackAndTheRecordCountsOnlyTheLastRun) {
  HeadlessGame run(true, configText({.extraModesUnlocked = 1}).c_str());
  ASSERT_TRUE(run.running);
  GameState& g = run.game();
  run.frames(2);
  run.click(buttons::kEnduranceButton);
  ASSERT_EQ(g.stage, 9);
  waitOutBanner(run);
  auto callWave = [&] {
    run.frames(125);
    run.click(buttons::kNextWaveButton);
  };
  for (int i = 0; i < 3; ++i) callWave();
  ASSERT_EQ(g.waveTotal, 3);
  run.click(300, 300, 1);
  run.click(buttons::kMenuRestart);
  EXPECT_EQ(g.waveTotal, 0);
  waitOutBanner(run);
  callWave();
  EXPECT_EQ(g.waveTotal, 1);
  g.villageLife = 0;
  run.frames(2);
  ASSERT_EQ(g.titleActive, 1);
  EXPECT_EQ(g.bestLevel, 1);
  EXPECT_EQ(run.readFile("CONFIG.DAT"), configText({.difficulty = 2, .extraModesUnlocked = 1, .bestLevel = 1}));
}

// A fighter withdrawn by a middle click leaves its cell in the next battle tick. The stage began with a fence on
// that cell and Kyouka in the reserve; restored before that tick, the withdrawal goes with the board it belongs to
// and the fence the snapshot puts back keeps its cell.
TEST_F(StageRestart, AWithdrawalJustBeforeTheRestoreDoesNotFreeARestoredCell) {
  g.obstacles[0].placeObstacle(cellX(9), cellY(5), 0, 3, WoodenFence, 9, 5);
  g.cells[9][5].route = kRouteOccupied;
  g.cells[9][5].occupant = 0;
  g.cells[9][5].occupantType = 3;
  recomputeRoutes(g);
  takeSnapshot(g);
  g.middleClickRemove = 1;
  click(cellX(9), cellY(5), 2);  // the fence goes
  ASSERT_FALSE(g.obstacles[0].active);
  pickForDeployment(0);
  clickCell(9, 5);  // Kyouka takes its place
  ASSERT_TRUE(g.fighters[0].active);
  headless::SetMouseButton(2, true);
  run.frames(1);  // withdrawn by the side panel, after this frame's tick
  headless::SetMouseButton(2, false);
  ASSERT_FALSE(g.fighters[0].active);
  restoreSnapshot(g);
  waitOutBanner(run);
  run.frames(3);
  EXPECT_TRUE(g.obstacles[0].active);
  EXPECT_EQ(g.cells[9][5].route, kRouteOccupied);
  EXPECT_EQ(g.cells[9][5].occupantType, 3);
  EXPECT_EQ(g.roster[0].inReserve, 1);
}

// Time attack: the menu's restart begins the run again, and its clock with it: the replayed run reads what the
// first one read at the same moment, and only the last run's time can become the record.
TEST(TimeAttackRestart, TheRestartSetsTheClockBackToZero) {
  HeadlessGame run(true, "10\r\n10\r\n1\r\n1\r\n0\r\n1\r\n0\r\n0\r\n");
  ASSERT_TRUE(run.running);
  GameState& g = run.game();
  run.frames(2);
  run.click(321, 530);  // time attack
  ASSERT_EQ(g.stage, 8);
  auto firstWaveFor300Frames = [&] {
    waitOutBanner(run);
    EXPECT_EQ(g.elapsedFrames, 0u);
    run.frames(125);  // the button takes a call from 18 seconds before the wave on
    run.click(buttons::kNextWaveButton);
    run.frames(300);
    return g.elapsedFrames;
  };
  const unsigned first = firstWaveFor300Frames();
  ASSERT_GT(first, 250u);
  run.click(300, 300, 1);
  run.click(buttons::kMenuRestart);
  EXPECT_EQ(g.elapsedFrames, 0u);
  EXPECT_EQ(firstWaveFor300Frames(), first);
}

// The seconds saved by calling waves early in an attempt the restart threw away do not count towards the life
// bonus: the restart returns them to what they were when the stage began, as it does the gold.
TEST_F(StageRestart, TheRestartTakesBackTheSecondsTheAbandonedAttemptSaved) {
  g.earlyCallSeconds = 120;
  takeSnapshot(g);
  run.frames(125);
  run.click(buttons::kNextWaveButton);  // the first wave
  run.frames(125);
  run.click(buttons::kNextWaveButton);  // the second, early
  ASSERT_GT(g.earlyCallSeconds, 130);
  openMenu();
  click(buttons::kMenuRestart);
  EXPECT_EQ(g.earlyCallSeconds, 120);
}

// The stage clear of the wave step resets the remembered buttons mid-frame; the side panel and the grid toggle run
// after it in the same frame and must not see the held button as a click.
TEST_F(StageRestart, AButtonHeldAsTheStageIsWonPressesNothing) {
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
