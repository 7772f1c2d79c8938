#pragma once
// The save window after a cleared stage, and the load window of the battle menu.
struct GameState;
void saveWindowFrame(GameState& game);
void battleLoadWindowFrame(GameState& game);
// The mouse is over the battle menu's load window.
bool overBattleLoadWindow(GameState& game);
