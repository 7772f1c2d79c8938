// The whole campaign played by a bot through the real input path: title, options, every scene, all eight stages,
// the save window after each, the ending and the staff roll; then a save loaded from the title; then time attack
// and an endurance run until the village falls. The campaign again in the English edition, through its own
// pictures.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/game/GameRun.h"
#include "tests/game/Invariants.h"
#include "tests/game/PlayerBot.h"
#include "tests/support/ConfigText.h"
#include "tests/support/Environment.h"

namespace {

using whole::GameRun;
using whole::PlayerBot;

// The one test-only seam: after a defeat the bot is handed gold before it retries. It exists only in this test.
void grantGoldAfterDefeat(GameState& g, int amount) { g.gold += amount; }

struct CampaignLog {
  long frames = 0;
  int clears = 0;
  int defeats[8] = {};
  bool wonUnaided[8] = {};
  int savedStage[4] = {-1, -1, -1, -1};  // by slot
  struct Board { int gold, life, materials, fighters, buildings; } savedBoard[4] = {};
  bool sawEnding = false, sawStaffRoll = false;
  long stageFrames[8] = {};
  int mostFighters = 0, mostBuildings = 0, highestLevel = 0;
};

int activeFighters(const GameState& g) {
  int n = 0;
  for (const Actor& f : g.fighters) n += f.active ? 1 : 0;
  return n;
}
int activeBuildings(const GameState& g) {
  int n = 0;
  for (const Obstacle& o : g.obstacles) n += o.active ? 1 : 0;
  return n;
}

std::string configLine(const std::string& text, int line) {
  size_t at = 0;
  for (int i = 1; i < line; ++i) at = text.find("\r\n", at) + 2;
  return text.substr(at, text.find("\r\n", at) - at);
}

// Plays from the first frame until the staff roll has returned to the title.
CampaignLog playCampaign(GameRun& run, PlayerBot& bot) {
  CampaignLog log;
  GameState& g = run.game();
  int lastClearBanner = 0, lastSaveWindow = 0;
  int stageAtStart = 0;
  bool left = false;  // the title was left once
  const long limit = 400000;
  const long stageLimit = 80000;  // the longest stage takes about a third of this
  for (long frame = 0; frame < limit; ++frame) {
    if (g.gameOverActive && g.stage < 8) {
      // The bot lost the stage: it retries, with the seam's gold.
      ++log.defeats[g.stage];
      if (log.defeats[g.stage] > 6) {
        ADD_FAILURE() << "stage " << g.stage << " lost " << log.defeats[g.stage] << " times";
        break;
      }
      grantGoldAfterDefeat(g, 100000 * log.defeats[g.stage]);
      bot.press(whole::kRetryArea);
    } else {
      bot.decide(g);
    }
    if (!run.frame()) {
      ADD_FAILURE() << "the loop ended at frame " << frame;
      break;
    }
    if (run.frames - stageAtStart > stageLimit) {
      ADD_FAILURE() << "stage " << g.stage << " has not ended in " << stageLimit << " frames; wave " << g.waveIndex
                    << ", " << g.liveMonsters << " monsters, life " << g.villageLife << ", modes title "
                    << g.titleActive << " story " << g.storyActive << " banner " << g.startBannerActive
                    << " save " << g.saveWindowActive << " paused " << g.battlePaused;
      break;
    }
    if (!g.titleActive) left = true;
    if (left && g.titleActive) {
      log.frames = frame + 1;
      return log;
    }
    if (g.clearBannerActive && !lastClearBanner && g.stage < 8) {
      ++log.clears;
      log.wonUnaided[g.stage] = log.defeats[g.stage] == 0;
      log.stageFrames[g.stage] = run.frames - stageAtStart;
      stageAtStart = run.frames;
    }
    lastClearBanner = g.clearBannerActive;
    if (g.saveWindowActive && !g.clearBannerActive && !g.storyActive && lastSaveWindow && bot.savedHere &&
        g.clearBonus[1] >= 1 && g.clearBonus[1] <= 3) {
      log.savedStage[g.clearBonus[1]] = g.stage;
      log.savedBoard[g.clearBonus[1]] = {g.gold, g.villageLife, g.materials, activeFighters(g), activeBuildings(g)};
    }
    lastSaveWindow = g.saveWindowActive && !g.clearBannerActive && !g.storyActive;
    int fighters = 0, buildings = 0;
    for (const Actor& f : g.fighters) {
      if (!f.active) continue;
      ++fighters;
      if (f.level > log.highestLevel) log.highestLevel = f.level;
    }
    for (const Obstacle& o : g.obstacles) buildings += o.active ? 1 : 0;
    if (fighters > log.mostFighters) log.mostFighters = fighters;
    if (buildings > log.mostBuildings) log.mostBuildings = buildings;
    if (g.endingActive && g.storyActive) log.sawEnding = true;
    if (g.endingActive && !g.storyActive) log.sawStaffRoll = true;
    std::string faults = whole::checkInvariants(g);
    if (!faults.empty()) {
      ADD_FAILURE() << "frame " << frame << " (stage " << g.stage << ", wave " << g.waveIndex << "):\n" << faults;
      break;
    }
  }
  ADD_FAILURE() << "the campaign did not end within " << limit << " frames (stage " << g.stage << ")";
  log.frames = limit;
  return log;
}

TEST(Campaign, BotPlaysEveryStageSavesLoadsAndReturnsToTheTitle) {
  GameRun run;
  ASSERT_TRUE(run.running);
  GameState& g = run.game();
  PlayerBot bot;
  CampaignLog log = playCampaign(run, bot);
  headless::ReleaseAll();
  headless::SetKey(KEY_SPACE, false);
  run.run(2);

  std::string unaided;
  for (int s = 0; s < 8; ++s) unaided += log.wonUnaided[s] ? std::to_string(s) + " " : "";
  std::printf("campaign: %ld frames, %d stages cleared, won without the gold seam: %s\n", log.frames, log.clears,
              unaided.empty() ? "none" : unaided.c_str());
  for (int s = 0; s < 8; ++s)
    std::printf("  stage %d: %ld frames from the previous clear, %d defeats\n", s, log.stageFrames[s], log.defeats[s]);
  std::printf("  at most %d fighters and %d buildings on the board, highest level %d, %ld presses\n",
              log.mostFighters, log.mostBuildings, log.highestLevel, bot.actions);
  EXPECT_EQ(log.clears, 8);
  EXPECT_GT(log.mostFighters, 20);
  EXPECT_GT(log.mostBuildings, 0);
  EXPECT_GT(log.highestLevel, 10);
  EXPECT_TRUE(log.sawEnding);
  EXPECT_TRUE(log.sawStaffRoll);
  ASSERT_EQ(g.titleActive, 1);
  EXPECT_EQ(g.difficulty, 0);
  EXPECT_EQ(configLine(run.readFile("CONFIG.DAT"), 3), "0");
  for (int slot = 1; slot <= 3; ++slot) {
    std::string name = "SAVEDATA" + std::to_string(slot) + ".DAT";
    EXPECT_TRUE(run.exists(name.c_str())) << name;
    EXPECT_GE(log.savedStage[slot], 0) << "nothing saved to slot " << slot;
  }

  // A save loaded from the title opens on the save window of its stage and goes on with the next one; the save
  // of stage 6 comes back without Kyouka, who leaves after that stage.
  for (int slot : {2, 1}) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    int saved = log.savedStage[slot];
    ASSERT_GE(saved, 0);
    ASSERT_EQ(g.titleActive, 1);
    run.click(whole::kLoadButton.x, whole::kLoadButton.y);
    ASSERT_EQ(g.loadWindowOpen, 1);
    run.click(buttons::titleLoadSlot(slot - 1));
    ASSERT_EQ(g.titleActive, 0);
    EXPECT_EQ(g.saveWindowActive, 1);
    EXPECT_EQ(g.stage, saved);
    const CampaignLog::Board& board = log.savedBoard[slot];
    EXPECT_EQ(g.gold, board.gold);
    EXPECT_EQ(g.villageLife, board.life);
    EXPECT_EQ(g.materials, board.materials);
    EXPECT_EQ(activeFighters(g), board.fighters) << "the loaded board differs from the saved one";
    EXPECT_EQ(activeBuildings(g), board.buildings);
    if (saved == 6) {
      EXPECT_EQ(g.roster[0].owned, 0);
      EXPECT_FALSE(g.fighters[0].active);
    }
    run.run(3);
    run.click(whole::kSaveNext.x, whole::kSaveNext.y);
    EXPECT_EQ(g.stage, saved + 1);
    EXPECT_EQ(g.storyActive, 1);
    PlayerBot after;
    after.optionsDone = true;
    for (int i = 0; i < 20000 && (g.storyActive || g.startBannerActive); ++i) {
      after.decide(g);
      run.frame();
    }
    headless::ReleaseAll();
    headless::SetKey(KEY_SPACE, false);
    run.run(2);
    EXPECT_EQ(g.storyActive, 0);
    EXPECT_EQ(g.startBannerActive, 0);
    EXPECT_EQ(g.stage, saved + 1) << "the battle after the loaded save is not the next stage";
    EXPECT_EQ(g.waveIndex, 0);
    EXPECT_EQ(whole::checkInvariants(g), "");
    // Back to the title by the battle menu.
    run.click(700, 200, 1);
    ASSERT_EQ(g.battlePaused, 1);
    run.click(whole::kMenuTitle.x, whole::kMenuTitle.y);
    run.run(2);
  }
}

// The bot clicks where the Japanese pictures are; the English pictures have their sizes, so the same clicks press the
// same buttons, and the English game is played to its end the same way.
TEST(Campaign, TheBotPlaysTheWholeCampaignInEnglishThroughTheEnglishPictures) {
  EnvironmentVariable lang("KELMORA_LANG", "en");
  GameRun run;
  ASSERT_TRUE(run.running);
  GameState& g = run.game();
  ASSERT_EQ(g.language, Language::English);
  PlayerBot bot;
  CampaignLog log = playCampaign(run, bot);
  headless::ReleaseAll();
  headless::SetKey(KEY_SPACE, false);
  run.run(2);
  std::printf("English campaign: %ld frames, %d stages cleared, %ld presses\n", log.frames, log.clears, bot.actions);
  EXPECT_EQ(log.clears, 8);
  EXPECT_TRUE(log.sawEnding);
  EXPECT_TRUE(log.sawStaffRoll);
  ASSERT_EQ(g.titleActive, 1);
  for (int slot = 1; slot <= 3; ++slot) EXPECT_GE(log.savedStage[slot], 0) << "nothing saved to slot " << slot;

  // What the bot pressed and read was drawn from the English pictures.
  const struct { int handle; const char* file; } pressed[] = {
      {g.titleImage, "event/title.png"},
      {g.storyButtonImage, "start_title.png"},
      {g.loadButtonImage, "load_title.png"},
      {g.optionsButtonImage, "option_title.png"},
      {g.optionsWindowImage, "option/option.png"},
      {g.startBannerImage, "event/boueikaisi.png"},
      {g.clearBannerImage, "event/boueiseikou.png"},
      {g.gameOverImage, "event/gameover.png"},
      {g.saveCaptionImage, "intermission/seve_suru.png"},
      {g.nextButtonImage, "intermission/next_intermission.png"},
      {g.lifeBaseImage, "life_botan_dodai.png"},
      {g.levelUpButtonImage, "char_botan_lv.png"},
      {g.battleMenuImage, "hoyu_mado.png"},
      {g.recruitSheet, "kanyu_botan.png"},
      {g.purchaseSheet, "kounyu_botan.png"},
      {g.sortieSheet, "syutugekityu.png"},
      {g.returnTitleButtonImage, "return_title_mado.png"},
      {g.unitInfoImages[0], "unit_setumei/sensi.png"},
  };
  for (const auto& p : pressed) EXPECT_EQ(headless::HandleSource(p.handle), std::string("date/en/") + p.file);
  EXPECT_EQ(headless::HandleSource(g.backgroundImage), "date/back1.png") << "a picture without words is shared";
  EXPECT_EQ(headless::HandleSource(g.slotButtonImages[2]), "date/savedata3botan.png") << "the game writes on it";

  // A save loaded through the English load window opens on the save window of its stage.
  run.click(whole::kLoadButton.x, whole::kLoadButton.y);
  ASSERT_EQ(g.loadWindowOpen, 1);
  run.click(buttons::titleLoadSlot(0));
  EXPECT_EQ(g.titleActive, 0);
  EXPECT_EQ(g.saveWindowActive, 1);
  EXPECT_EQ(g.stage, log.savedStage[1]);
}

TEST(Campaign, TimeAttackStartsAndEnduranceRunsUntilItFallsAndKeepsItsRecord) {
  GameRun run(whole::Data::Generated, configText({.extraModesUnlocked = 1}).c_str());
  ASSERT_TRUE(run.running);
  GameState& g = run.game();
  run.run(2);
  run.click(whole::kTimeAttackButton.x, whole::kTimeAttackButton.y);
  EXPECT_EQ(g.titleActive, 0);
  EXPECT_EQ(g.storyActive, 0);
  EXPECT_EQ(g.stage, 8);
  EXPECT_EQ(g.difficulty, 2);
  EXPECT_EQ(g.villageLife, 25);
  for (int i = 0; i < 600 && g.startBannerActive; ++i) run.frame();
  ASSERT_EQ(g.startBannerActive, 0);
  run.run(130);
  run.click(whole::kNextWaveButton.x, whole::kNextWaveButton.y);
  EXPECT_EQ(g.waveIndex, 1);
  run.run(600);
  EXPECT_GT(g.elapsedFrames, 500u) << "the time-attack clock does not run";
  EXPECT_GT(g.liveMonsters, 0);
  // Back to the title by the battle menu.
  run.click(700, 200, 1);
  ASSERT_EQ(g.battlePaused, 1);
  run.click(whole::kMenuTitle.x, whole::kMenuTitle.y);
  ASSERT_EQ(g.titleActive, 1);

  // Endurance with no defence, every wave called as early as the button allows.
  run.run(2);
  run.click(whole::kEnduranceButton.x, whole::kEnduranceButton.y);
  ASSERT_EQ(g.stage, 9);
  int bestWave = 0;
  long frames = 0;
  for (; frames < 200000 && !g.titleActive; ++frames) {
    if (frames % 30 == 0) {
      headless::SetMouse(whole::kNextWaveButton.x, whole::kNextWaveButton.y);
      headless::SetMouseButton(0, true);
    } else {
      headless::SetMouseButton(0, false);
    }
    if (g.waveTotal > bestWave) bestWave = g.waveTotal;
    run.frame();
    std::string faults = whole::checkInvariants(g);
    ASSERT_TRUE(faults.empty()) << "endurance frame " << frames << ":\n" << faults;
  }
  headless::SetMouseButton(0, false);
  std::printf("endurance: fell after %ld frames at level %d\n", frames, bestWave);
  ASSERT_EQ(g.titleActive, 1) << "the village did not fall";
  EXPECT_GT(bestWave, 0);
  std::string config = run.readFile("CONFIG.DAT");
  EXPECT_EQ(configLine(config, 8), std::to_string(bestWave)) << config;
  EXPECT_EQ(configLine(config, 6), "1");
  EXPECT_EQ(configLine(config, 7), "0") << "no time-attack record without a cleared run";
}

}  // namespace
