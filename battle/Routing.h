#pragma once
// The distance field towards the village gate and the monsters' steps along it.
struct GameState;
bool recomputeRoutes(GameState& game);
