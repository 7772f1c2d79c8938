#pragma once
// Drawing of the battle scene.
struct GameState;
void drawBattleScene(GameState& game);
// The same picture without moving anything on: hit effects and shaking buildings stay as they are.
void drawBattleSceneStill(GameState& game);
void rebuildDrawList(GameState& game);
