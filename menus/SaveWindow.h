#pragma once
// The save window after a cleared stage, and the load window of the battle menu.
struct GameState;
void saveWindowFrame(GameState& game);
void battleLoadWindowFrame(GameState& game);
// Marks the slot buttons (the first at x, y, 80 pixels apart) whose files are not saves the game can load.
void markDamagedSlots(GameState& game, int x, int y);
