#pragma once
// Placeholder records until the battle's own land.
struct BoardCell { int x, y; };
struct Actor { int active; };
struct Obstacle { int active; };
struct HitEffect { int active; };
inline void resetCell(BoardCell&) {}
inline void initActor(Actor&) {}
inline void releaseActor(Actor&) {}
