#pragma once
// One battle frame: fighters, monsters, obstacles, draw order.
struct GameState;
void battleTick(GameState& game);
