/*
 * Keeps the distance field that walking monsters descend and the per-cell counts of where they
 * step next. A search from the gate writes each reachable cell's distance into its route; a second
 * search tests a possible block without touching the board. Occupied and terrain codes in route
 * act as walls, so they must be set before either search runs. A snapshot freezes the field for
 * one monster slot.
 */
#include "battle/Routing.h"

#include "app/GameState.h"
#include "battle/Board.h"

bool recomputeRoutes(GameState& game) {
  // Breadth-first from the gate. Every cell gets one more than the first neighbour that reaches it,
  // so the distances do not depend on the order cells of one distance are visited in.
  int frontier[kColumns * kRows];
  int next[kColumns * kRows];
  int count = 0;
  for (auto& column : game.cells)
    for (BoardCell& cell : column)
      if (cell.route >= kRouteNone) cell.route = kRouteNone;
  for (int r = kGateFirstRow; r <= kGateLastRow; ++r) {
    game.cells[kGateColumn][r].route = 0;
    frontier[count++] = kGateColumn * kRows + r;
  }
  constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};  // left, right, up, down
  for (int d = 0; count > 0; ++d) {
    int nextCount = 0;
    for (int i = 0; i < count; ++i) {
      int c = frontier[i] / kRows, r = frontier[i] % kRows;
      for (const auto& s : kSteps) {
        int nc = c + s[0], nr = r + s[1];
        // Only kRouteNone passes, which rejects walls and numbered cells alike. Numbering a cell
        // on discovery queues it once, so the arrays cannot overflow.
        if (!onBoard(nc, nr) || game.cells[nc][nr].route != kRouteNone) continue;
        game.cells[nc][nr].route = d + 1;
        next[nextCount++] = nc * kRows + nr;
      }
    }
    for (int i = 0; i < nextCount; ++i) frontier[i] = next[i];
    count = nextCount;
  }
  for (int r = kEntryFirstRow; r <= kEntryLastRow; ++r)
    if (game.cells[kEntryColumn][r].route >= 0) return true;
  return false;
}

bool routeSurvivesBlocking(const GameState& game, int c, int r) {
  // The same search over a copy of which cells are open, from the gate.
  bool seen[kColumns][kRows] = {};
  int frontier[kColumns * kRows];
  int count = 0;
  auto open = [&](int nc, int nr) {
    // Accepts stale distances as well as unreached cells, so the answer does not need a fresh
    // field.
    return onBoard(nc, nr) && !(nc == c && nr == r) && game.cells[nc][nr].route >= kRouteNone;
  };
  for (int gr = kGateFirstRow; gr <= kGateLastRow; ++gr) {
    // A blocked gate cell must not seed the search; the other gate cells still do.
    if (kGateColumn == c && gr == r) continue;
    seen[kGateColumn][gr] = true;
    frontier[count++] = kGateColumn * kRows + gr;
  }
  constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (int i = 0; i < count; ++i) {
    int fc = frontier[i] / kRows, fr = frontier[i] % kRows;
    if (fc == kEntryColumn && fr >= kEntryFirstRow && fr <= kEntryLastRow) return true;
    for (const auto& s : kSteps) {
      int nc = fc + s[0], nr = fr + s[1];
      if (!open(nc, nr) || seen[nc][nr]) continue;
      seen[nc][nr] = true;
      frontier[count++] = nc * kRows + nr;
    }
  }
  return false;
}

bool holdsReservation(const Actor& monster) { return monster.holdsCell; }

namespace {

// Reserving and releasing must touch the same cells, so a monster's kind may not change while it
// holds one. In row 0 a large golem counts only once.
void countReservation(GameState& game, const Actor& monster, int c, int r, int delta) {
  if (!onBoard(c, r)) return;
  game.cells[c][r].monsterCount += delta;
  // The large golem's body spans its row and the one above.
  if (monster.kind == LargeGolem && onBoard(c, r - 1)) game.cells[c][r - 1].monsterCount += delta;
}

}  // namespace

void releaseReservation(GameState& game, Actor& monster) {
  // Makes a second release harmless; otherwise the count would drop twice.
  if (!holdsReservation(monster)) return;
  countReservation(game, monster, monster.auxA, monster.auxB, -1);
  monster.holdsCell = false;
  monster.auxA = 0;
  monster.auxB = 0;
}

void reserveCell(GameState& game, Actor& monster, int c, int r) {
  // Drops the earlier cell first, so a monster holds at most one reservation and no count is left
  // behind.
  releaseReservation(game, monster);
  monster.holdsCell = true;
  monster.auxA = c;
  monster.auxB = r;
  countReservation(game, monster, c, r, +1);
}

void takeRouteSnapshot(GameState& game, int slot) {
  if (slot < 0 || slot >= kMonsterSlots) return;
  // Wall codes are copied too, and the index matches the one stepAlongSnapshot reads.
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < kRows; ++r) game.routeSnapshots[slot][c * kRows + r] = game.cells[c][r].route;
}
