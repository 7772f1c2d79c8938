// kelmora-soak: the whole game headless under seeded random input for many frames, with the board's invariants
// checked after every frame, and every new game's first stage checked against a freshly started program's. First a
// campaign from the title, then endurance runs until the frames are used up.
// The presses are random for a third of the frames and a campaign bot's for the rest.
//
//   kelmora-soak [--frames N] [--seed S]
//
// Exit code 0 when every check held, 1 at the first broken one (the frame and what broke are printed).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/game/GameRun.h"
#include "tests/game/Invariants.h"
#include "tests/game/PlayerBot.h"
#include "tests/game/RandomPlayer.h"
#include "tests/game/StageStart.h"
#include "tests/support/ConfigText.h"

namespace {

struct Tally {
  long title = 0, story = 0, banner = 0, battle = 0, menu = 0, saveWindow = 0, gameOver = 0;
  long monsterFrames = 0;  // sum over battle frames of the monsters on the board
  int stagesCleared = 0, enduranceRuns = 0, bestWave = 0, newGames = 0;
};

void count(Tally& t, const GameState& g) {
  if (g.titleActive) ++t.title;
  else if (g.storyActive || g.endingActive) ++t.story;
  else if (g.startBannerActive || g.clearBannerActive) ++t.banner;
  else if (g.saveWindowActive) ++t.saveWindow;
  else if (g.gameOverActive) ++t.gameOver;
  else if (g.battlePaused) ++t.menu;
  else {
    ++t.battle;
    t.monsterFrames += g.liveMonsters;
  }
}

}  // namespace

int main(int argc, char** argv) {
  long total = 200000;
  unsigned seed = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--frames") == 0) total = std::atol(argv[i + 1]);
    else if (std::strcmp(argv[i], "--seed") == 0) seed = static_cast<unsigned>(std::atol(argv[i + 1]));
  }
  auto start = std::chrono::steady_clock::now();
  // Difficulty 0 so that random play holds out longer; the extra modes unlocked for the endurance half.
  whole::GameRun run(whole::Data::Generated, configText({.difficulty = 0, .extraModesUnlocked = 1}).c_str(), seed);
  if (!run.running) {
    std::fprintf(stderr, "the game did not start\n");
    return 1;
  }
  GameState& g = run.game();
  // What every stage start of a new game sets, as this freshly started program holds it.
  const std::vector<whole::StageStart::Value> freshStart = whole::stageStart(g).common;
  bool newGamePending = false;  // the title was shown: the next stage to start is a new game's first
  // Seeded random presses, mixed with a player who knows the game so that the campaign gets past its first
  // stages and endurance runs climb: each free frame goes to one or the other by chance.
  whole::RandomPlayer player(seed);
  whole::PlayerBot bot;
  bot.optionsDone = true;
  Tally t;
  int lastStage = 0, lastSaveWindow = 0, lastStageOfRun = 0;
  for (long frame = 0; frame < total; ++frame) {
    // Halfway through, the player heads back to the title and from then on plays endurance.
    if (frame == total / 2) player.goal = whole::Goal::Endurance;
    const bool enduranceDue = player.goal == whole::Goal::Endurance && !g.titleActive && g.stage != 9;
    if (player.heldBits) {
      player.decide(g);
    } else if (bot.heldBit >= 0) {
      bot.decide(g);
    } else if (enduranceDue && !g.battlePaused && !g.startBannerActive && !g.storyActive && !g.clearBannerActive &&
               !g.saveWindowActive && !g.gameOverActive && !g.endingActive) {
      player.press({300, 300}, 1);  // open the battle menu, then its title button
    } else if (enduranceDue && g.battlePaused && !g.dismissOpen && !g.infoOpen && !g.loadWindowOpen) {
      player.press(whole::kMenuTitle);
    } else if (g.titleActive || g.gameOverActive || player.chance(350)) {
      player.decide(g);
    } else {
      bot.decide(g);
    }
    if (!run.frame()) {
      std::fprintf(stderr, "frame %ld: the loop ended\n", frame);
      return 1;
    }
    count(t, g);
    if (g.saveWindowActive && !lastSaveWindow && g.stage == lastStage) ++t.stagesCleared;
    lastSaveWindow = g.saveWindowActive;
    lastStage = g.stage;
    if (g.stage == 9 && lastStageOfRun != 9) ++t.enduranceRuns;
    lastStageOfRun = g.stage;
    if (g.stage == 9 && g.waveTotal > t.bestWave) t.bestWave = g.waveTotal;
    if (g.titleActive) {
      newGamePending = true;
    } else if (newGamePending && whole::battleFrameNext(g)) {
      newGamePending = false;
      ++t.newGames;
      std::string differs = whole::differences(freshStart, whole::stageStart(g).common);
      if (!differs.empty()) {
        std::fprintf(stderr, "frame %ld: the first stage of a new game (stage %d) starts unlike in a fresh program:\n%s",
                     frame, g.stage, differs.c_str());
        return 1;
      }
    }
    std::string faults = whole::checkInvariants(g);
    if (!faults.empty()) {
      std::fprintf(stderr, "frame %ld (stage %d, wave %d, %d monsters):\n%s", frame, g.stage, g.waveIndex,
                   g.liveMonsters, faults.c_str());
      return 1;
    }
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("soak: %ld frames in %.1f s (%.3f ms a frame), seed %u\n", total, seconds, seconds * 1000 / total, seed);
  std::printf("frames: title %ld, story %ld, banners %ld, battle %ld (monsters on the board %.1f on average), "
              "battle menu %ld, save window %ld, game over %ld\n",
              t.title, t.story, t.banner, t.battle, t.battle ? double(t.monsterFrames) / t.battle : 0.0, t.menu,
              t.saveWindow, t.gameOver);
  std::printf("save windows reached %d, endurance runs %d, best endurance wave %d, new games started %d\n",
              t.stagesCleared, t.enduranceRuns, t.bestWave, t.newGames);
  return 0;
}
