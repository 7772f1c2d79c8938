// Battle fast-forward: F cycles 1× → 2× → 3× → 1× in battle; a fast frame runs its game frames and draws once, with
// its input in the last of them; a battle played fast ends exactly as the same battle at 1× with the same inputs at
// the same game frames; every stage starts at 1×.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BattleSpeed.h"
#include "tests/support/Buttons.h"
#include "tests/support/ConfigText.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/SimRun.h"

namespace {

// Straight into a battle of stage 0, as the dispatch finds it after the start banner.
void intoBattle(GameState& g) {
  g.titleActive = g.storyActive = g.startBannerActive = 0;
  g.villageLife = 15;
}

void tapKey(HeadlessGame& run, int code) {
  headless::SetKey(code, true);
  run.frames(1);
  headless::SetKey(code, false);
  run.frames(1);
}

// Calls of one frame, logged.
std::vector<headless::Call> frameCalls(HeadlessGame& run) {
  headless::SetLogging(true);
  headless::ClearCalls();
  run.frames(1);
  headless::SetLogging(false);
  return headless::Calls();
}

int blitsOf(const std::vector<headless::Call>& calls, int handle) {
  int n = 0;
  for (const headless::Call& c : calls) n += c.op == headless::Op::Blit && c.handle == handle;
  return n;
}

TEST(BattleSpeed, FCyclesTheSpeedInBattleOnlyAndEveryStageStartsAtOneTimes) {
  HeadlessGame run;
  ASSERT_TRUE(run.running);
  GameState& g = run.game();
  tapKey(run, KEY_F);  // on the title: nothing
  EXPECT_EQ(g.battleSpeed, 1);
  intoBattle(g);
  for (int expected : {2, 3, 1, 2}) {
    tapKey(run, KEY_F);
    EXPECT_EQ(g.battleSpeed, expected);
  }
  // Held down it counts once.
  headless::SetKey(KEY_F, true);
  run.frames(5);
  headless::SetKey(KEY_F, false);
  run.frames(1);
  EXPECT_EQ(g.battleSpeed, 3);
  // The battle menu runs at 1× and leaves the speed alone.
  g.battlePaused = 1;
  const int timer = g.modeFrameCounter;
  tapKey(run, KEY_F);
  EXPECT_EQ(g.battleSpeed, 3);
  EXPECT_EQ(g.modeFrameCounter, timer);
  g.battlePaused = 0;
  g.startBannerActive = 1;
  run.frames(1);
  EXPECT_EQ(g.battleSpeed, 1);
}

TEST(BattleSpeed, AFastFrameRunsItsGameFramesAndDrawsOnceWithThePlate) {
  HeadlessGame run;
  GameState& g = run.game();
  intoBattle(g);
  run.frames(2);
  for (int speed : {1, 2, 3}) {
    SCOPED_TRACE(speed);
    g.battleSpeed = speed;
    const int timer = g.modeFrameCounter;
    const std::vector<headless::Call> calls = frameCalls(run);
    EXPECT_EQ(g.modeFrameCounter, timer + speed);  // the wave timer counts game frames
    EXPECT_EQ(blitsOf(calls, g.lifeBaseImage), 1);
    if (speed == 1) {
      EXPECT_EQ(blitsOf(calls, g.speedPlateImages[0]) + blitsOf(calls, g.speedPlateImages[1]), 0);
      continue;
    }
    const int plate = g.speedPlateImages[speed - 2];
    EXPECT_EQ(headless::HandleSource(plate), "date/speed_x" + std::to_string(speed) + ".png");
    ASSERT_EQ(blitsOf(calls, plate), 1);
    for (const headless::Call& c : calls) {
      if (c.handle != plate) continue;
      EXPECT_EQ(c.x, layout::kSpeedPlate.x);
      EXPECT_EQ(c.y, layout::kSpeedPlate.y);
    }
  }
}

TEST(BattleSpeed, ABattleLostInAnEarlierGameFrameEndsThereAndTheFrameStillShowsTheBoard) {
  HeadlessGame run;
  GameState& g = run.game();
  intoBattle(g);
  run.frames(2);
  g.battleSpeed = 3;
  g.villageLife = 0;
  const int timer = g.modeFrameCounter;
  const std::vector<headless::Call> calls = frameCalls(run);
  EXPECT_EQ(g.gameOverActive, 1);
  EXPECT_EQ(g.modeFrameCounter, timer + 1);  // no battle frame ran after the one that lost it
  EXPECT_EQ(blitsOf(calls, g.lifeBaseImage), 1);
  int gameOverSounds = 0;
  for (const headless::Call& c : calls) gameOverSounds += c.op == headless::Op::PlaySound && c.handle == g.sounds[kSoundGameOver];
  EXPECT_EQ(gameOverSounds, 1);
}

// One scripted input of the fast run, at a drawn frame.
struct Input {
  int frame;
  std::string what;  // "click X Y", "right X Y", or a script line's event ("keydown f")
};

std::string at(buttons::Spot p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

// The time-attack battle: three fighters placed at 1×, then 2× for three frames and 3× from there, with the next
// wave called, a fighter levelled and its panel closed while fast.
const buttons::Spot kFirstCell = buttons::cellCentre(13, 6);
const std::vector<Input> kBattle = {
    {3, "click " + at(buttons::kTimeAttackButton)},
    {410, "right 700 200"},
    {415, "click " + at(buttons::rosterPlace(0))},
    {420, "click " + at(kFirstCell)},
    {425, "click " + at(buttons::cellCentre(11, 6))},
    {430, "click " + at(buttons::cellCentre(9, 6))},
    {440, "keydown f"},
    {441, "keyup f"},
    {443, "keydown f"},
    {444, "keyup f"},
    {450, "click " + at(buttons::kNextWaveButton)},
    {500, "click " + at(kFirstCell)},
    {505, "click " + at(buttons::levelUp(layout::selectionPanel(kFirstCell.x, kFirstCell.y)))},
    {510, "right " + at(kFirstCell)},
    {600, "click " + at(buttons::kNextWaveButton)},
    {700, "click " + at(buttons::kNextWaveButton)},
};
constexpr int kDrawnFrames = 900;

// The script of the inputs, each at the game frame `at` gives its drawn frame; F left out when `keys` is false.
std::string script(const std::vector<Input>& inputs, int (*at)(int), bool keys) {
  std::string s;
  for (const Input& in : inputs) {
    const bool click = in.what.rfind("click ", 0) == 0, right = in.what.rfind("right ", 0) == 0;
    if (click || right) {
      const std::string where = in.what.substr(6), button = click ? "left" : "right";
      s += std::to_string(at(in.frame)) + " move " + where + "\n";
      s += std::to_string(at(in.frame)) + " press " + button + "\n";
      s += std::to_string(at(in.frame + 1)) + " release " + button + "\n";
    } else if (keys) {
      s += std::to_string(at(in.frame)) + " " + in.what + "\n";
    }
  }
  return s;
}

// The last game frame of a drawn frame of the fast run: one each up to frame 439, two each from the first F
// (frame 440), three each from the second (frame 443).
int lastGameFrame(int drawn) {
  int game = 0;
  for (int d = 1; d <= drawn; ++d) game += d < 440 ? 1 : d < 443 ? 2 : 3;
  return game;
}
int sameFrame(int drawn) { return drawn; }

TEST(BattleSpeed, ABattleAtThreeTimesEndsInTheSameStateAsTheSameInputsAtOneTimes) {
  // Time attack open on the title.
  const std::string unlocked =
      configText({.musicVolume = 5, .soundVolume = 5, .difficulty = 0, .extraModesUnlocked = 1});
  sim::Run fast("speed3", unlocked.c_str()), plain("speed1", unlocked.c_str());
  const auto a = sim::topFields(fast.dumpAfter(script(kBattle, sameFrame, true), kDrawnFrames));
  const auto b = sim::topFields(plain.dumpAfter(script(kBattle, lastGameFrame, false), lastGameFrame(kDrawnFrames)));
  ASSERT_FALSE(a.empty());
  ASSERT_FALSE(b.empty());
  // The battle really ran fast and the inputs reached it: a wave called early, a fighter raised.
  EXPECT_EQ(a.at("battleSpeed"), "3");
  EXPECT_EQ(b.at("battleSpeed"), "1");
  EXPECT_EQ(a.at("stage"), "8");
  EXPECT_GE(std::stoi(a.at("waveIndex")), 3);
  EXPECT_NE(a.at("fighters").find("\"level\":2"), std::string::npos);
  for (const auto& [name, value] : a) {
    // Only the frame count, the pacer's clock, the speed and its plate pictures may differ.
    if (name == "frame" || name == "pacer" || name == "battleSpeed" || name == "speedPlateImages") continue;
    ASSERT_TRUE(b.count(name)) << name;
    EXPECT_EQ(value, b.at(name)) << "the field " << name << " differs";
  }
}

}  // namespace
