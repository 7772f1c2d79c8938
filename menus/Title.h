#pragma once
// The title screen and its game modes.
struct GameState;
void titleFrame(GameState& game);
