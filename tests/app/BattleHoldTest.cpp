// What holds a battle: P or Space holds it under the PAUSE plate until the next press, the help card (F1 or "?")
// stands it still until a click or a key; nothing of the battle, its wave timer or its clock changes meanwhile,
// and the click or key that ends the card does nothing else. The menu, the banners and the title ignore P.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "tests/support/HeadlessGame.h"
#include "tests/support/SimRun.h"

namespace {

// Time attack unlocked: from the title straight to a battle whose waves and clock run.
const char* const kUnlocked = "10\r\n10\r\n1\r\n1\r\n0\r\n1\r\n0\r\n0\r\n";
const std::string kIntoTimeAttack = "2 click 321 530\n400 click next\n";

// The top-level fields of two dumps that differ, but for the frame count and the pacer.
std::set<std::string> changed(const std::string& a, const std::string& b) {
  const auto fa = sim::topFields(a), fb = sim::topFields(b);
  std::set<std::string> names;
  for (const auto& [name, value] : fa)
    if (name != "frame" && name != "pacer" && (!fb.count(name) || fb.at(name) != value)) names.insert(name);
  return names;
}

TEST(BattleHold, PAndSpaceHoldTheBattleItsTimerAndItsClockUntilTheNextPress) {
  sim::Run run("hold", kUnlocked);
  // Kyouka placed where the first monsters pass; the pause comes while one of her hits shows.
  const auto d = run.dumpsAt("2 click 321 530\n311 press right\n312 release right\n320 click 103 117\n"
                             "330 click 560 226\n400 click next\n"
                             "989 keydown p\n990 keyup p\n"
                             "1700 keydown space\n1701 keyup space\n",
                             {988, 992, 1592, 1800});
  ASSERT_FALSE(d[3].empty());
  const auto before = sim::topFields(d[0]), held = sim::topFields(d[1]), after = sim::topFields(d[3]);
  ASSERT_NE(before.at("elapsedFrames"), "0") << "the clock runs before the pause";
  ASSERT_NE(held.at("hitEffects").find("\"active\":1"), std::string::npos) << "a hit shows";
  EXPECT_EQ(held.at("battleHeld"), "1");
  EXPECT_EQ(held.at("battlePaused"), "0") << "without the menu";
  EXPECT_EQ(changed(d[1], d[2]), std::set<std::string>{}) << "600 held frames";
  EXPECT_EQ(after.at("battleHeld"), "0");
  const std::set<std::string> moving = changed(d[2], d[3]);
  for (const char* field : {"monsters", "modeFrameCounter", "elapsedFrames"}) EXPECT_TRUE(moving.count(field)) << field;
}

TEST(BattleHold, TheHelpCardStandsTheGameStillAndAClickOrKeyClosesItDoingNothingElse) {
  sim::Run run("help", kUnlocked);
  const auto d = run.dumpsAt(kIntoTimeAttack +
                                 "700 keydown f1\n701 keyup f1\n"
                                 "1100 keydown a\n1101 keyup a\n"
                                 "1200 click help\n"
                                 "1300 click 300 300\n"
                                 "1400 click help\n1500 keydown p\n1501 keyup p\n",
                             {703, 1003, 1103, 1203, 1303, 1503});
  ASSERT_FALSE(d[5].empty());
  EXPECT_EQ(sim::topFields(d[0]).at("helpOpen"), "1");
  EXPECT_EQ(changed(d[0], d[1]), std::set<std::string>{}) << "300 frames under the card";
  EXPECT_EQ(sim::topFields(d[2]).at("helpOpen"), "0") << "closed by a key";
  EXPECT_EQ(sim::topFields(d[3]).at("helpOpen"), "1") << "opened by its button";
  const auto clicked = sim::topFields(d[4]);
  EXPECT_EQ(clicked.at("helpOpen"), "0") << "closed by a click";
  EXPECT_EQ(clicked.at("selectedIndex"), "-1");
  const auto pressed = sim::topFields(d[5]);
  EXPECT_EQ(pressed.at("helpOpen"), "0");
  EXPECT_EQ(pressed.at("battleHeld"), "0") << "the P that closed the card holds nothing";
}

TEST(BattleHold, TheTitleTheBannerAndTheMenuIgnorePAndSpace) {
  HeadlessGame run;
  ASSERT_TRUE(run.running);
  GameState& g = run.game();
  auto tap = [&](int key) {
    headless::SetKey(key, true);
    run.frames(1);
    headless::SetKey(key, false);
    run.frames(1);
  };
  tap(KEY_P);
  EXPECT_EQ(g.battleHeld, 0) << "on the title";
  g.titleActive = g.storyActive = 0;
  tap(KEY_P);
  EXPECT_EQ(g.startBannerActive, 1);
  EXPECT_EQ(g.battleHeld, 0) << "under the banner";
  g.startBannerActive = 0;
  run.click(300, 300, 1);
  ASSERT_EQ(g.battlePaused, 1);
  tap(KEY_P);
  tap(KEY_SPACE);
  EXPECT_EQ(g.battleHeld, 0) << "with the menu open";
  EXPECT_EQ(g.battlePaused, 1);
}

} // namespace
