#pragma once
// The options window over the title: volumes, difficulty, the two switches.
struct GameState;
void optionsFrame(GameState& game);
