#pragma once
// One battle frame: fighters, monsters, obstacles, draw order.
struct GameState;

// Keys in the draw list: Y * 10000 + T * 1000 + slot; attack pictures use Y + 1000.
constexpr int kDrawFighter = 1;
constexpr int kDrawMonster = 2;
constexpr int kDrawObstacle = 3;
constexpr int kDrawFighterAttack = 4;
constexpr int kDrawMonsterAttack = 5;

void battleTick(GameState& game);
// The fighters and buildings withdrawn after this frame's tick leave the board now instead of at the next tick.
void takeRemovalNotices(GameState& game);
