// The soak's checks find what they are meant to find: a battle in progress passes, and each kind of broken
// record is reported.
#include <gtest/gtest.h>

#include "tests/game/GameRun.h"
#include "tests/game/Invariants.h"
#include "tests/game/RandomPlayer.h"
#include "tests/support/ConfigText.h"

namespace {

// An endurance battle with its first wave walking and a fighter on the board.
struct BattleUnderWay : ::testing::Test {
  whole::GameRun run{whole::Data::Generated, configText({.difficulty = 0, .extraModesUnlocked = 1}).c_str()};
  GameState& g = run.game();
  int walker = -1;

  void SetUp() override {
    ASSERT_TRUE(run.running);
    run.run(2);
    run.click(whole::kEnduranceButton.x, whole::kEnduranceButton.y);
    for (int i = 0; i < 600 && g.startBannerActive; ++i) run.frame();
    run.click(700, 200, 1);  // battle menu
    run.click(whole::rosterPlace(1).x, whole::rosterPlace(1).y);  // Sikenhani
    run.click(whole::cellCentre(9, 12).x, whole::cellCentre(9, 12).y);
    ASSERT_EQ(g.cells[9][12].route, kRouteOccupied);
    run.run(130);
    run.click(whole::kNextWaveButton.x, whole::kNextWaveButton.y);
    run.run(500);
    for (int i = 0; i < kMonsterSlots; ++i) {
      if (g.monsters[i].active && holdsReservation(g.monsters[i])) walker = i;
    }
    ASSERT_GE(walker, 0) << "no monster walks the board";
    ASSERT_EQ(whole::checkInvariants(g), "");
  }
};

TEST_F(BattleUnderWay, ReportsACountThatNoReservationExplains) {
  Actor& m = g.monsters[walker];
  g.cells[m.auxA][m.auxB].monsterCount += 1;
  EXPECT_NE(whole::checkInvariants(g).find("reserve it"), std::string::npos);
}

TEST_F(BattleUnderWay, ReportsAMonsterCountOffTheLiveCount) {
  g.liveMonsters += 1;
  EXPECT_NE(whole::checkInvariants(g).find("liveMonsters"), std::string::npos);
}

TEST_F(BattleUnderWay, ReportsAFreeFighterStillHoldingItsCell) {
  g.fighters[g.cells[9][12].occupant].active = false;
  EXPECT_NE(whole::checkInvariants(g).find("which is free"), std::string::npos);
}

TEST_F(BattleUnderWay, ReportsNaNAndIndicesOutOfRange) {
  g.monsters[walker].hp = std::nan("");
  EXPECT_NE(whole::checkInvariants(g).find("NaN"), std::string::npos);
  g.monsters[walker].hp = 1;
  g.monsters[walker].auxA = 19;
  EXPECT_NE(whole::checkInvariants(g).find("off the board"), std::string::npos);
}

}  // namespace
