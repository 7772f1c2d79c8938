// The game with its data folder empty, or with every file in it empty: it must run on, silent and blank, through
// the title, a scene, the banner, the battle and the battle menu.
#include <gtest/gtest.h>

#include "assets/Catalogue.h"
#include "menus/Title.h"
#include "stage/Lifecycle.h"
#include "stage/Snapshot.h"
#include "tests/game/GameRun.h"
#include "tests/game/Invariants.h"
#include "tests/game/RandomPlayer.h"
#include "tests/support/ConfigText.h"

namespace whole {
void PrintTo(Data d, std::ostream* os) { *os << (d == Data::Empty ? "empty date/" : "empty files"); }
}  // namespace whole

namespace {

using whole::Data;

struct Visits {
  long title = 0, story = 0, banner = 0, battle = 0, menu = 0, gameOver = 0;
};

// Without pictures the title's buttons have no size and take no click; the test then leaves the title the way
// its story button would.
void leaveTitleAsTheStoryButtonDoes(GameState& g) {
  g.titleActive = 0;
  takeSnapshot(g);
  if (!g.kindImagesLoaded) {
    loadSheets(g);
    cutSheets(g);
    g.kindImagesLoaded = 1;
  }
  StopSoundHandle(g.music[kMusicTitle]);
}

Visits playWithout(Data data) {
  Visits v;
  whole::GameRun run(data, configText({.difficulty = 0, .extraModesUnlocked = 1}).c_str(), 7);
  EXPECT_TRUE(run.running);
  if (!run.running) return v;
  GameState& g = run.game();
  whole::RandomPlayer player(11);
  long titleFrames = 0;
  for (int frame = 0; frame < 10000; ++frame) {
    if (g.titleActive && ++titleFrames > 300) {
      leaveTitleAsTheStoryButtonDoes(g);
      titleFrames = 0;
    }
    player.decide(g);
    if (!run.frame()) {
      ADD_FAILURE() << "the loop ended at frame " << frame;
      break;
    }
    if (g.titleActive) ++v.title;
    else if (g.storyActive || g.endingActive) ++v.story;
    else if (g.startBannerActive || g.clearBannerActive) ++v.banner;
    else if (g.gameOverActive) ++v.gameOver;
    else if (g.saveWindowActive) continue;
    else if (g.battlePaused) ++v.menu;
    else ++v.battle;
    std::string faults = whole::checkInvariants(g);
    if (!faults.empty()) {
      ADD_FAILURE() << "frame " << frame << ":\n" << faults;
      break;
    }
  }
  return v;
}

class MissingData : public ::testing::TestWithParam<Data> {};

TEST_P(MissingData, RunsThroughTitleStoryBattleAndMenu) {
  Visits v = playWithout(GetParam());
  EXPECT_GT(v.title, 0);
  EXPECT_GT(v.story, 0);
  EXPECT_GT(v.banner, 0);
  EXPECT_GT(v.battle, 1000);
  EXPECT_GT(v.menu, 50);
  std::printf("frames: title %ld, story %ld, banners %ld, battle %ld, battle menu %ld, game over %ld\n", v.title,
              v.story, v.banner, v.battle, v.menu, v.gameOver);
}

INSTANTIATE_TEST_SUITE_P(Data, MissingData, ::testing::Values(Data::Empty, Data::Truncated),
                         [](const auto& info) { return info.param == Data::Empty ? "EmptyFolder" : "EmptyFiles"; });

}  // namespace
