// A new game's first stage starts from the same state as in a freshly started program, in every mode, however
// the last game ended and whatever it left armed.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "menus/SaveFile.h"
#include "tests/game/GameRun.h"
#include "tests/game/RandomPlayer.h"
#include "tests/game/StageStart.h"
#include "tests/support/ConfigText.h"

namespace {

using namespace whole;

enum class Mode { Story, TimeAttack, Endurance, Load };

// A save of stage 1 cleared: Kyouka in the reserve, a level-3 swordsman on (6, 6), a fence on (10, 5).
std::string stageOneSave() {
  auto g = std::make_unique<GameState>();
  GameState::StageSnapshot& s = g->snapshot;
  s.villageLife = 12;
  s.gold = 20000;
  s.monsterLevel = 4;
  s.materials = 40;
  s.roster[0] = {1, 1, 1};
  s.fighters[0] = {Kyouka, 1, 0, 0, 0, 0, 0};
  s.roster[6] = {1, 0, 1};
  s.fighters[6] = {Swordsman, 3, 6, 6, 1, 32 * 6 + 16, 32 * 6 + 34};
  s.obstacles[0] = {WoodenFence, 1, 10, 5, 1, 32 * 10 + 16, 32 * 5 + 34};
  g->stage = 1;
  g->difficulty = 1;
  return saveText(*g);
}

void click(GameRun& run, Spot s, int bit = 0) { run.click(s.x, s.y, bit); }

// Plays on to the moment before the first battle frame: scenes with Space held and clicks, banners waited out,
// the save window of a loaded game left by Next. False if the game stays on the title or ends up elsewhere.
bool untilBattle(GameRun& run) {
  GameState& g = run.game();
  for (int n = 0; n < 30000; ++n) {
    if (battleFrameNext(g)) {
      headless::ReleaseAll();
      return true;
    }
    if (g.titleActive || (g.gameOverActive && !g.saveWindowActive && !g.startBannerActive)) return false;
    const bool story = g.storyActive || g.endingActive;
    const bool saveWindow = !story && !g.startBannerActive && !g.clearBannerActive && g.saveWindowActive;
    headless::SetKey(KEY_SPACE, story);
    if (saveWindow) headless::SetMouse(kSaveNext.x, kSaveNext.y);
    headless::SetMouseButton(0, (story || saveWindow) && n % 2 == 0);
    if (!run.frame()) return false;
  }
  return false;
}

void startFromTitle(GameRun& run, Mode mode) {
  run.run(2);
  switch (mode) {
    case Mode::Story: click(run, kStoryButton); break;
    case Mode::TimeAttack: click(run, kTimeAttackButton); break;
    case Mode::Endurance: click(run, kEnduranceButton); break;
    case Mode::Load:
      click(run, kLoadButton);
      click(run, titleLoadSlot(0));
      break;
  }
}

// Calls the next wave as soon as the wave button takes it, and lets it enter.
void callWave(GameRun& run) {
  run.run(125);
  click(run, kNextWaveButton);
  run.run(25);
}

void openMenu(GameRun& run) { run.click(300, 300, 1); }

// Buys a wooden fence in the battle menu and puts it on (c, r); placing goes on while materials last.
void buildFence(GameRun& run, int c, int r) {
  openMenu(run);
  click(run, purchaseButton(0));
  click(run, cellCentre(c, r));
  ASSERT_EQ(run.game().cells[c][r].route, kRouteOccupied);
}

// The village falls in the next frame, and the player middle-clicks the cell in that very frame.
void fallWhileWithdrawing(GameRun& run, int c, int r) {
  run.game().villageLife = 0;
  run.click(cellCentre(c, r).x, cellCentre(c, r).y, 2);
}

struct Case {
  const char* how;
  Mode mode;
  // Plays the first game's stage, leaves things armed and ends it; the title or the save window follows.
  void (*firstGame)(GameRun& run);
  Mode again;
};

// Wave 1 on the board, a recruit on (6, 12) selected, Kyouka picked for placement; the village falls.
void fallWhilePlacingAndSelected(GameRun& run) {
  GameState& g = run.game();
  callWave(run);
  openMenu(run);
  click(run, recruitButton(0));
  click(run, rosterPlace(6));
  click(run, cellCentre(6, 12));  // the recruit goes down, Kyouka is next to place
  click(run, cellCentre(6, 12));  // and the recruit is selected
  ASSERT_EQ(g.placingFighter, 1);
  ASSERT_EQ(g.selectedIndex, 6);
  g.villageLife = 0;
  run.run(1);
  ASSERT_EQ(g.gameOverActive, 1);
  click(run, kGameOverTitle);
}

// Two waves called, then the battle menu's title button with its load window open.
void titleFromTheLoadWindow(GameRun& run) {
  callWave(run);
  callWave(run);
  openMenu(run);
  click(run, kMenuLoad);
  ASSERT_EQ(run.game().loadWindowOpen, 1);
  click(run, kMenuTitle);
}

// The queue moved on, a fence being placed, and the fence withdrawn in the frame the village falls.
void fallWithAFenceBeingPlaced(GameRun& run) {
  GameState& g = run.game();
  callWave(run);
  buildFence(run, 6, 12);
  ASSERT_EQ(g.placingBuilding, 1);
  fallWhileWithdrawing(run, 6, 12);
}

// In the loaded game a second fence is built and withdrawn in the frame the village falls; the title follows.
void fallInALoadedGame(GameRun& run) {
  GameState& g = run.game();
  callWave(run);
  buildFence(run, 7, 13);
  run.click(700, 300, 1);  // stop placing
  fallWhileWithdrawing(run, 7, 13);
  ASSERT_EQ(g.gameOverActive, 1);
  click(run, kGameOverTitle);
}

// A wave called and a fighter picked, then the same save loaded from the battle menu.
void loadFromTheBattleMenu(GameRun& run) {
  callWave(run);
  openMenu(run);
  click(run, kMenuLoad);
  click(run, battleLoadSlot(0));
  ASSERT_EQ(run.game().saveWindowActive, 1);
}

TEST(NewGame, TheFirstStageStartsAsInAFreshProgramWhateverTheLastGameLeft) {
  const std::string save = stageOneSave();
  const std::string config = configText({.extraModesUnlocked = 1});
  const Case cases[] = {
      {"story after a defeat while placing and selecting", Mode::Story, fallWhilePlacingAndSelected, Mode::Story},
      {"time attack after the menu's title button with the load window open", Mode::TimeAttack,
       titleFromTheLoadWindow, Mode::TimeAttack},
      {"endurance after a defeat with a fence being placed and one withdrawn", Mode::Endurance,
       fallWithAFenceBeingPlaced, Mode::Endurance},
      {"a loaded save after a defeat in a loaded game", Mode::Load, fallInALoadedGame, Mode::Load},
      {"a save loaded from the battle menu", Mode::Load, loadFromTheBattleMenu, Mode::Load},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    StageStart fresh;
    {
      GameRun run(Data::Generated, config.c_str());
      ASSERT_TRUE(run.running);
      std::ofstream(run.workdir / "SAVEDATA1.DAT", std::ios::binary) << save;
      startFromTitle(run, c.again);
      ASSERT_TRUE(untilBattle(run));
      fresh = stageStart(run.game());
    }
    GameRun run(Data::Generated, config.c_str());
    ASSERT_TRUE(run.running);
    std::ofstream(run.workdir / "SAVEDATA1.DAT", std::ios::binary) << save;
    startFromTitle(run, c.mode);
    ASSERT_TRUE(untilBattle(run));
    c.firstGame(run);
    if (run.game().titleActive) startFromTitle(run, c.again);
    if (!untilBattle(run)) {
      ADD_FAILURE() << "the second game did not reach its first stage";
      continue;
    }
    StageStart second = stageStart(run.game());
    EXPECT_EQ(differences(fresh.common, second.common), "");
    EXPECT_EQ(differences(fresh.byMode, second.byMode), "");
  }
}

// Story stage 0 with two fences, (3, 4) in slot 0 and (10, 5) in slot 1; the second is withdrawn in the frame the
// village falls, and the game-over screen's title button follows.
void fallWhileWithdrawingASecondFence(GameRun& run) {
  GameState& g = run.game();
  buildFence(run, 3, 4);
  click(run, cellCentre(10, 5));
  ASSERT_EQ(g.obstacles[1].col, 10);
  run.click(700, 300, 1);  // stop placing
  fallWhileWithdrawing(run, 10, 5);
  ASSERT_EQ(g.gameOverActive, 1);
  click(run, kGameOverTitle);
  ASSERT_EQ(g.titleActive, 1);
}

TEST(NewGame, AWithdrawalInTheFrameTheVillageFellDoesNotReachTheNextBoard) {
  const std::string config = configText();
  {
    SCOPED_TRACE("a new story game: two fences side by side join");
    GameRun run(Data::Generated, config.c_str());
    ASSERT_TRUE(run.running);
    GameState& g = run.game();
    startFromTitle(run, Mode::Story);
    ASSERT_TRUE(untilBattle(run));
    fallWhileWithdrawingASecondFence(run);
    startFromTitle(run, Mode::Story);
    ASSERT_TRUE(untilBattle(run));
    run.run(1);
    buildFence(run, 11, 5);
    click(run, cellCentre(12, 5));
    const BoardCell& left = g.cells[11][5];
    const BoardCell& right = g.cells[12][5];
    ASSERT_EQ(left.route, kRouteOccupied);
    ASSERT_EQ(right.route, kRouteOccupied);
    EXPECT_EQ(left.fenceLinks, 10);
    EXPECT_EQ(right.fenceLinks, 1);
    EXPECT_EQ(g.obstacles[left.occupant].tile, 8) << "joined on its right";
    EXPECT_EQ(g.obstacles[right.occupant].tile, 4) << "joined on its left";
    for (int c = 9; c <= 11; ++c)
      for (int r = 4; r <= 6; ++r) EXPECT_GE(g.cells[c][r].fenceLinks, 0) << c << "," << r;
  }
  {
    SCOPED_TRACE("a loaded save with a fence where the withdrawn one stood");
    GameRun run(Data::Generated, config.c_str());
    ASSERT_TRUE(run.running);
    GameState& g = run.game();
    std::ofstream(run.workdir / "SAVEDATA1.DAT", std::ios::binary) << stageOneSave();
    startFromTitle(run, Mode::Story);
    ASSERT_TRUE(untilBattle(run));
    fallWhileWithdrawingASecondFence(run);
    startFromTitle(run, Mode::Load);
    ASSERT_TRUE(untilBattle(run));
    run.run(30);
    // The save's fence stands on (10, 5) in slot 0: the cell stays closed to routes and to placements.
    ASSERT_TRUE(g.obstacles[0].active);
    EXPECT_EQ(g.cells[10][5].route, kRouteOccupied);
    EXPECT_EQ(g.cells[10][5].occupant, 0);
    openMenu(run);
    click(run, rosterPlace(0));
    ASSERT_EQ(g.placingFighter, 1);
    click(run, cellCentre(10, 5));
    EXPECT_FALSE(g.fighters[0].active) << "Kyouka was placed on the fence";
  }
}

}  // namespace
