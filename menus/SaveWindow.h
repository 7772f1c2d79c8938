#pragma once
// The save window after a cleared stage, and the save files.
struct GameState;
void saveWindowFrame(GameState& game);
