#include "stage/Lifecycle.h"

#include "app/GameState.h"

// Until the stage flow lands: only what brings the game to the title.
void newGameReset(GameState& game) {
  game.titleActive = 1;
  game.storyActive = 1;
  game.startBannerActive = 1;
  game.endingActive = 0;
  game.clearBannerActive = 0;
  game.saveWindowActive = 0;
  game.gameOverActive = 0;
  game.bannerX = 1000.0;
}

void resetStage(GameState&) {}
void bannerFrame(GameState&, int, int) {}
void gameOverFrame(GameState&) {}
