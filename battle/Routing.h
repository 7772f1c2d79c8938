#pragma once
// The distance field towards the village gate and the monsters' steps along it.
struct GameState;
struct Actor;

// Rebuilds every cell's distance; false when no cell of the entry band reaches the gate.
bool recomputeRoutes(GameState& game);

// One walking frame of a monster (its tick in state 0).
void walk(Actor& monster);
// True when the monster stands where it chooses its next step.
bool atDecisionPoint(const Actor& monster);
// The kind's step rule.
void decideStep(GameState& game, Actor& monster);

// Reservations of the cell a monster walks into; a LargeGolem also holds the cell above it.
void releaseReservation(GameState& game, Actor& monster);
void reserveCell(GameState& game, Actor& monster, int c, int r);
bool holdsReservation(const Actor& monster);

// Copies the current field into the monster slot's own table (YellowGolem).
void takeRouteSnapshot(GameState& game, int slot);

void stepAlongRoute(GameState& game, Actor& monster);
void stepRogueKyouka(GameState& game, Actor& monster);
void stepAlongSnapshot(GameState& game, Actor& monster);
void stepStraight(GameState& game, Actor& monster);
void stepStraightLarge(GameState& game, Actor& monster);
void stepBlackBird(GameState& game, Actor& monster);
void stepPurpleBird(GameState& game, Actor& monster);
void stepRedBird(GameState& game, Actor& monster);
