/*
 * Classifies board cells as terrain, gate or entry band, and keeps the data in them that fences,
 * walls, auras and hit effects rely on. Each cell holds two decimal link sums, one for fences and
 * one for walls. Placing or removing a building changes the sums of the four cells around it, and
 * linkTile turns a sum into the picture an obstacle shows. A new obstacle must already be entered
 * in its cell when its links are added, or its own picture is not chosen.
 */
#include "battle/Board.h"

#include <algorithm>
#include <cmath>

#include "app/GameState.h"

namespace {

// Terrain columns per row, as inclusive spans; rows 3..10 are open from edge to edge.
struct Span {
  int row, first, last;
};
constexpr Span kTerrain[] = {
    {0, 0, 18},                                                //
    {1, 0, 3},   {1, 16, 18},                                  //
    {2, 15, 16}, {2, 18, 18},                                  //
    {11, 18, 18},                                              //
    {12, 0, 0},  {12, 17, 18},                                 //
    {13, 0, 3},  {13, 16, 18},                                 //
    {14, 0, 3},  {14, 16, 18},                                 //
    {15, 0, 3},  {15, 15, 18},                                 //
    {16, 0, 4},  {16, 15, 18},                                 //
};

// One neighbour of a placed or removed fence and the digit the change writes into its links.
struct LinkNeighbour {
  int dc, dr, digit;
};
// The right neighbour sees the fence on its left (1), the left one on its right (10), the lower one
// above it (100), the upper one below it (1000).
constexpr LinkNeighbour kLinkNeighbours[] = {{1, 0, 1}, {-1, 0, 10}, {0, 1, 100}, {0, -1, 1000}};

// The occupant number is a slot of game.obstacles only for type 3, and a slot outside the pool
// gives nullptr instead of a read past the array.
Obstacle* obstacleOn(GameState& game, const BoardCell& cell) {
  if (cell.route != kRouteOccupied || cell.occupantType != 3) return nullptr;
  if (cell.occupant < 0 || cell.occupant >= kObstacleSlots) return nullptr;
  return &game.obstacles[cell.occupant];
}

// A sum that has no picture leaves the obstacle's present tile as it is.
void setTile(Obstacle& obstacle, int links) {
  int tile = linkTile(links);
  if (tile >= 0) obstacle.tile = tile;
}

// Fences and walls join only their own sort (battle/Kinds.h says which a building is).
enum class Links { Fences, Walls };

// A neighbour's sum changes even when nothing stands there, so a later building finds its links
// ready; only an obstacle of the same sort is redrawn. Adds and removes must pair up: a second add
// for one cell would make a digit 2, which linkTile refuses.
void changeLinks(GameState& game, int c, int r, int sign, Links sort) {
  const bool walls = sort == Links::Walls;
  for (const LinkNeighbour& n : kLinkNeighbours) {
    int nc = c + n.dc, nr = r + n.dr;
    if (!onBoard(nc, nr)) continue;
    BoardCell& cell = game.cells[nc][nr];
    int& links = walls ? cell.wallLinks : cell.fenceLinks;
    links += sign * n.digit;
    Obstacle* o = obstacleOn(game, cell);
    if (o && (walls ? joinsWalls(o->kind) : joinsFences(o->kind))) setTile(*o, links);
  }
  // The loop touched only the neighbours, so a newly placed building takes its picture here, from
  // the sum its surroundings left in its cell.
  if (sign > 0) {
    BoardCell& own = game.cells[c][r];
    if (own.occupantType == 3 && own.occupant >= 0 && own.occupant < kObstacleSlots)
      setTile(game.obstacles[own.occupant], walls ? own.wallLinks : own.fenceLinks);
  }
}

}  // namespace

bool onBoard(int c, int r) { return c >= 0 && c < kColumns && r >= 0 && r < kRows; }

bool villageGate(int c, int r) { return c == kGateColumn && r >= kGateFirstRow && r <= kGateLastRow; }

bool entryBand(int c, int r) { return c == kEntryColumn && r >= kEntryFirstRow && r <= kEntryLastRow; }

bool isTerrain(int c, int r) {
  for (const Span& s : kTerrain)
    if (s.row == r && c >= s.first && c <= s.last) return true;
  return false;
}

void resetBoard(GameState& game) {
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < kRows; ++r) game.cells[c][r].reset();
  // Terrain is marked second because the loop above resets every cell, terrain included.
  for (const Span& s : kTerrain)
    for (int c = s.first; c <= s.last; ++c) game.cells[c][s.row].route = kRouteTerrain;
}

void clearMonsterCounts(GameState& game) {
  for (auto& column : game.cells)
    for (BoardCell& cell : column) cell.monsterCount = 0;
}

void spreadAura(GameState& game, int c, int r, int level) {
  for (int dc = -1; dc <= 1; ++dc)
    for (int dr = -1; dr <= 1; ++dr) {
      // The level is written, not added: where two auras overlap, the later call decides.
      if ((dc == 0 && dr == 0) || !onBoard(c + dc, r + dr)) continue;
      game.cells[c + dc][r + dr].aura = level;
    }
}

void liftAura(GameState& game, int c, int r) { spreadAura(game, c, r, 0); }

// Each digit must be 0 or 1. For example 1011 means left, right and below: 4 + 8 + 2 = tile 14.
int linkTile(int links) {
  if (links < 0 || links > 1111) return -1;
  int left = links % 10, right = links / 10 % 10, up = links / 100 % 10, down = links / 1000;
  if (left > 1 || right > 1 || up > 1 || down > 1) return -1;
  return 4 * left + 8 * right + up + 2 * down;
}

void addFenceLinks(GameState& game, int c, int r) { changeLinks(game, c, r, +1, Links::Fences); }
void removeFenceLinks(GameState& game, int c, int r) { changeLinks(game, c, r, -1, Links::Fences); }
void addWallLinks(GameState& game, int c, int r) { changeLinks(game, c, r, +1, Links::Walls); }
void removeWallLinks(GameState& game, int c, int r) { changeLinks(game, c, r, -1, Links::Walls); }

int firstFreeHitEffect(const GameState& game) {
  for (int i = 0; i < kHitEffectSlots; ++i)
    if (!game.hitEffects[i].active) return i;
  return -1;
}

void spawnHitEffect(GameState& game, double a, double b, double c, double d, double e, double f, double g,
                    double h, int slot) {
  // Lets callers pass on the -1 of firstFreeHitEffect unchecked.
  if (slot < 0 || slot >= kHitEffectSlots) return;
  HitEffect& effect = game.hitEffects[slot];
  effect.startFresh();
  // With the attack spanning x 100..136 and the body 120..152, the overlap is 120..136, its middle
  // 128, and the effect's x 112.
  effect.x = static_cast<int>(std::trunc((std::max(e, a) + std::min(f, b)) / 2)) - 16;
  effect.y = static_cast<int>(std::trunc((std::max(g, c) + std::min(h, d)) / 2)) - 16;
  effect.active = true;
}
