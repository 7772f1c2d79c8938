#pragma once
// Around the battle: new game, stage reset, banners, game over.
struct GameState;
void newGameReset(GameState& game);
void resetStage(GameState& game);
void bannerFrame(GameState& game, int picture, int isClear);
void gameOverFrame(GameState& game);
