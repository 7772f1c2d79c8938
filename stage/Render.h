#pragma once
// Drawing of the battle scene.
struct GameState;
void drawBattleScene(GameState& game);
void rebuildDrawList(GameState& game);
