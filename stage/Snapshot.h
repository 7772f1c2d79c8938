#pragma once
// The board as it stood when the stage started, kept for the retry, the restart and the save files.
struct GameState;

void takeSnapshot(GameState& game);
void restoreSnapshot(GameState& game);
