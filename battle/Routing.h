#pragma once
// The distance field towards the village gate, the monsters' reservations of the cells they walk into, and the
// yellow golems' copies of the field.
struct GameState;
struct Actor;

// Rebuilds every cell's distance; false when no cell of the entry band reaches the gate.
bool recomputeRoutes(GameState& game);

// Whether the gate could still be reached from the entry band with cell (c, r) occupied as well; changes nothing.
bool routeSurvivesBlocking(const GameState& game, int c, int r);

// Reservations of the cell a monster walks into; a LargeGolem also holds the cell above it.
void releaseReservation(GameState& game, Actor& monster);
void reserveCell(GameState& game, Actor& monster, int c, int r);
bool holdsReservation(const Actor& monster);

// Copies the current field into the monster slot's own table (YellowGolem).
void takeRouteSnapshot(GameState& game, int slot);
