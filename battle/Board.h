#pragma once
// Board geometry and terrain, and the operations on the cells as a whole.
struct GameState;

// The village gate: column 0, these rows. Every route ends there.
constexpr int kGateColumn = 0;
constexpr int kGateFirstRow = 2;
constexpr int kGateLastRow = 11;
// The entry band: column 18, these rows. Monsters walk onto the board here.
constexpr int kEntryColumn = 18;
constexpr int kEntryFirstRow = 3;
constexpr int kEntryLastRow = 10;

bool villageGate(int c, int r);
bool entryBand(int c, int r);
bool isTerrain(int c, int r);  // the 64 cells nothing may ever stand on
bool onBoard(int c, int r);

void resetBoard(GameState& game);
void clearMonsterCounts(GameState& game);
// A Teto's aura of the given level over the up to eight cells around (c, r); the centre keeps its own.
void spreadAura(GameState& game, int c, int r, int level);
// Takes the aura off those cells again.
void liftAura(GameState& game, int c, int r);

// Tile 0..15 of the connected fence picture for a links sum, -1 when the sum has none.
int linkTile(int links);
void addFenceLinks(GameState& game, int c, int r);
void removeFenceLinks(GameState& game, int c, int r);
void addWallLinks(GameState& game, int c, int r);
void removeWallLinks(GameState& game, int c, int r);

// First free slot of the hit-effect pool, -1 when all are running.
int firstFreeHitEffect(const GameState& game);
// Boxes [a, b] x [c, d] (the attack) and [e, f] x [g, h] (the body) overlap; the effect starts in the
// middle of the overlap. A slot of -1 shows nothing.
void spawnHitEffect(GameState& game, double a, double b, double c, double d, double e, double f, double g,
                    double h, int slot);
