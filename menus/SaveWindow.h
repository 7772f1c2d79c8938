#pragma once
// The save window after a cleared stage, and the load window of the battle menu.
#include "assets/Layout.h"

struct GameState;
void saveWindowFrame(GameState& game);
void battleLoadWindowFrame(GameState& game);
// A window of slot buttons at `window` (assets/Layout.h): its frame and the buttons; returns the slot 1.. that a left
// click hit in this frame, else 0.
int slotWindowFrame(GameState& game, layout::Place window);
// What lies on the window's buttons: the marks of the files that are no saves the game can load, and what each slot
// holds, in the game's font (the caller puts its own font back).
void slotWindowLabels(GameState& game, layout::Place window);
