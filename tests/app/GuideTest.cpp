// The first stage's guide: a fresh folder's first story game shows its hints in order, each gone when the player
// has done what it says; a newcomer who does only that holds the first three waves on Normal; the guide takes no
// click and changes nothing of the battle (the same clicks give the same battle without it); once run to its end
// it does not come back; its close mark's click is its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "app/Guide.h"
#include "platform/PlatformHeadless.h"
#include "tests/support/HeadlessGame.h"

namespace {
using namespace layout;
}  // namespace

namespace {

const char* const kDone = "kelmora-settings 1\r\nguideStep 8\r\nguideDone 1\r\n";

bool inBattle(const GameState& g) {
  return !(g.titleActive || g.storyActive || g.endingActive || g.startBannerActive || g.clearBannerActive ||
           g.saveWindowActive || g.gameOverActive);
}

// New Game on the title, then the opening and the first scene with Space held (a story wait lets it go, so it
// is pressed again every frame) into the battle, and on for a few frames there.
void intoTheFirstBattle(HeadlessGame& run) {
  run.click(400, 330);
  for (int i = 0; i < 20000 && !inBattle(run.game()); ++i) {
    headless::SetKey(KEY_SPACE, true);
    run.frames(1);
  }
  run.frames(10);
  headless::SetKey(KEY_SPACE, false);
  run.frames(1);
}

struct Click {
  int frame, x, y;
};

// Battle frames counted from the first; the clicks a player made at them.
struct Player {
  explicit Player(HeadlessGame& r) : run(r) {}
  HeadlessGame& run;
  int frame = 0;
  std::vector<Click> clicks;
  void click(int x, int y) {
    clicks.push_back({frame, x, y});
    run.click(x, y);
    frame += 2;
  }
  void wait(int n = 1) {
    run.frames(n);
    frame += n;
  }
};

// The fourth wave has begun and every monster of the first three has fallen or got through.
struct FirstThreeWaves {
  std::set<int> waiting;
  bool counted = false;
  bool over(const GameState& g) {
    if (g.waveIndex < 4) return false;
    if (!counted) {
      for (int s = 0; s < kMonsterSlots; ++s)
        if (g.monsters[s].active) waiting.insert(s);
      counted = true;
    }
    for (auto it = waiting.begin(); it != waiting.end();)
      it = g.monsters[*it].active ? std::next(it) : waiting.erase(it);
    return waiting.empty();
  }
};

// What of the battle the guide must leave as it would be without it.
std::vector<double> battleState(const GameState& g) {
  std::vector<double> v{double(g.gold), double(g.materials), double(g.villageLife), double(g.waveIndex),
                        double(g.modeFrameCounter), double(g.battlePaused), double(g.placingFighter),
                        double(g.selectedIndex), double(g.battleSpeed)};
  for (const Actor& a : g.fighters) v.insert(v.end(), {double(a.active), a.x, a.y, a.hp, double(a.level)});
  for (const Actor& m : g.monsters) v.insert(v.end(), {double(m.active), m.x, m.y, m.hp});
  for (const auto& r : g.roster) v.insert(v.end(), {double(r.owned), double(r.inReserve), double(r.ready)});
  return v;
}

TEST(Guide, ANewcomerWhoDoesWhatTheHintsSayGoesThroughThemAllAndHoldsTheFirstThreeWaves) {
  std::vector<Click> clicks;
  int frames = 0;
  std::vector<double> withGuide;
  {
    HeadlessGame run;
    ASSERT_TRUE(run.running);
    GameState& g = run.game();
    ASSERT_EQ(g.difficulty, 1) << "Normal";
    intoTheFirstBattle(run);
    ASSERT_TRUE(inBattle(g));
    EXPECT_EQ(g.battleHeld, 0) << "Space held from the story into the battle is no press";

    Player player(run);
    std::vector<std::string> seen;
    FirstThreeWaves waves;
    while (player.frame < 30000 && !g.gameOverActive && !waves.over(g)) {
      const std::string hint = guideHintName(g.guideHint);
      if (!hint.empty() && (seen.empty() || seen.back() != hint)) seen.push_back(hint);
      // A click on what the arrow points at, for every hint that asks for one; the last only tells.
      if (!hint.empty() && hint != "timer") {
        const ScreenBox t = guideTarget(g);
        player.click(t.centreX(), t.centreY());
      } else {
        player.wait();
      }
    }
    const std::vector<std::string> all = {"menu", "recruit", "pick", "place", "wave", "levelup", "speed", "timer"};
    EXPECT_EQ(seen, all);
    EXPECT_EQ(g.settings.guideDone, 1);
    EXPECT_NE(run.readFile("SETTINGS.DAT").find("guideDone 1\r\n"), std::string::npos);
    ASSERT_TRUE(waves.over(g)) << "the first three waves did not end";
    EXPECT_GT(g.villageLife, 0);
    std::printf("the newcomer ended the first three waves with %d of 15 lives\n", g.villageLife);
    RecordProperty("livesLeft", g.villageLife);
    clicks = player.clicks;
    frames = player.frame;
    withGuide = battleState(g);
  }

  // The same clicks at the same frames in a game without the guide make the same battle.
  HeadlessGame again(true, nullptr, 1, kDone);
  ASSERT_TRUE(again.running);
  intoTheFirstBattle(again);
  Player replay(again);
  for (const Click& c : clicks) {
    replay.wait(c.frame - replay.frame);
    replay.click(c.x, c.y);
    EXPECT_EQ(again.game().guideHint, -1);
  }
  replay.wait(frames - replay.frame);
  EXPECT_EQ(battleState(again.game()), withGuide);
}

TEST(Guide, OnlyAStoryGameInAFolderWhoseGuideHasNotRunToItsEndShowsIt) {
  struct Case {
    const char* settings;
    const char* hint;
  } cases[] = {
      {nullptr, "menu"},                                              // a fresh folder
      {"kelmora-settings 1\r\nguideStep 5\r\nguideDone 0\r\n", "menu"},  // left half-way: this game starts it again
      {kDone, ""},                                                    // run to its end: never again
      {"kelmora-settings 1\r\nguide 0\r\n", ""},                      // switched off
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings ? c.settings : "fresh");
    HeadlessGame run(true, nullptr, 1, c.settings);
    ASSERT_TRUE(run.running);
    GameState& g = run.game();
    run.click(400, 330);
    g.storyActive = g.startBannerActive = 0;  // past the opening and the banner
    std::set<std::string> hints;
    for (int i = 0; i < 300; ++i) {
      run.frames(1);
      hints.insert(guideHintName(g.guideHint));
    }
    EXPECT_EQ(hints, std::set<std::string>{c.hint});
  }
}

TEST(Guide, TheCloseMarkTakesItsClickAloneAndTheNextHintFollows) {
  HeadlessGame run;
  ASSERT_TRUE(run.running);
  GameState& g = run.game();
  run.click(400, 330);
  g.storyActive = g.startBannerActive = 0;
  run.frames(2);
  ASSERT_STREQ(guideHintName(g.guideHint), "menu");
  // The bubble lies over the board: a click on its close mark must not reach the board or open anything.
  const int x = g.guideBubbleX + hud::kHintClose.centreX(), y = g.guideBubbleY + hud::kHintClose.centreY();
  ASSERT_LT(x, 608);
  const int gold = g.gold;
  run.click(x, y);
  EXPECT_EQ(g.settings.guideStep, 1);
  EXPECT_EQ(g.battlePaused, 0);
  EXPECT_EQ(g.gold, gold);
  // The next step needs the menu: its reminder to open it is closed the same way, and only the reminder goes.
  ASSERT_STREQ(guideHintName(g.guideHint), "menu");
  run.click(g.guideBubbleX + hud::kHintClose.centreX(), g.guideBubbleY + hud::kHintClose.centreY());
  EXPECT_EQ(g.guideHint, -1);
  EXPECT_EQ(g.settings.guideStep, 1);
  run.click(400, 300, 1);  // a right click on the board, nothing selected: the menu opens
  run.frames(1);
  ASSERT_EQ(g.battlePaused, 1);
  EXPECT_STREQ(guideHintName(g.guideHint), "recruit");
}

} // namespace
