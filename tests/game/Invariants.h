#pragma once
// What must hold between any two frames of a battle: reservations match the monsters, the pools and the board
// agree, every index is in range, no position or hit points went NaN. Returns a description of the first
// faults found, empty when all is well.
#include <cmath>
#include <cstdio>
#include <string>

#include "app/GameState.h"
#include "battle/Routing.h"

namespace whole {

inline bool onTheBoard(int c, int r) { return c >= 0 && c < kColumns && r >= 0 && r < kRows; }

inline std::string checkInvariants(const GameState& g) {
  std::string faults;
  int reported = 0;
  auto fault = [&](const char* format, auto... values) {
    if (++reported > 8) return;
    char line[200];
    std::snprintf(line, sizeof line, format, values...);
    faults += line;
    faults += '\n';
  };

  // Reservations: every walking monster holds (auxA, auxB), the large golem the cell above as well.
  int expected[kColumns][kRows] = {};
  int active = 0, leaving = 0;
  for (int i = 0; i < kMonsterSlots; ++i) {
    const Actor& m = g.monsters[i];
    if (m.removedNotice) ++leaving;  // retired this frame after its slot was ticked: counted off next frame
    if (!m.active) continue;
    ++active;
    if (m.slot != i) fault("monster %d has slot %d", i, m.slot);
    if (std::isnan(m.x) || std::isnan(m.y) || std::isnan(m.hp) || std::isnan(m.maxHp))
      fault("monster %d (kind %d) has NaN position or hit points", i, m.kind);
    if (m.kind < BlueSlime || m.kind > RogueKyouka) fault("monster %d has kind %d", i, m.kind);
    if (!holdsReservation(m)) continue;
    if (m.kind == BlackBird || m.kind == PurpleBird || m.kind == RedBird)
      fault("bird %d (kind %d) holds a reservation (%d, %d)", i, m.kind, m.auxA, m.auxB);
    if (!onTheBoard(m.auxA, m.auxB)) {
      fault("monster %d reserves (%d, %d), off the board", i, m.auxA, m.auxB);
      continue;
    }
    ++expected[m.auxA][m.auxB];
    if (m.kind == LargeGolem && m.auxB > 0) ++expected[m.auxA][m.auxB - 1];
  }
  for (int c = 0; c < kColumns; ++c) {
    for (int r = 0; r < kRows; ++r) {
      if (g.cells[c][r].monsterCount != expected[c][r])
        fault("cell (%d, %d) counts %d monsters, %d reserve it", c, r, g.cells[c][r].monsterCount, expected[c][r]);
    }
  }
  if (g.liveMonsters != active + leaving)
    fault("liveMonsters %d, %d monsters active and %d leaving", g.liveMonsters, active, leaving);

  // Fighters and buildings against the cells they stand on.
  for (int i = 0; i < kFighterSlots; ++i) {
    const Actor& f = g.fighters[i];
    if (!f.active) continue;
    if (f.slot != i) fault("fighter %d has slot %d", i, f.slot);
    if (std::isnan(f.x) || std::isnan(f.y) || std::isnan(f.hp) || std::isnan(f.maxHp))
      fault("fighter %d has NaN position or hit points", i);
    if (f.kind < Swordsman || f.kind > Teto) fault("fighter %d has kind %d", i, f.kind);
    if (!onTheBoard(f.col, f.row)) fault("fighter %d stands at (%d, %d), off the board", i, f.col, f.row);
  }
  for (int j = 0; j < kObstacleSlots; ++j) {
    const Obstacle& o = g.obstacles[j];
    if (!o.active) continue;
    if (o.slot != j) fault("obstacle %d has slot %d", j, o.slot);
    if (std::isnan(o.x) || std::isnan(o.y)) fault("obstacle %d has a NaN position", j);
    if (!onTheBoard(o.col, o.row)) fault("obstacle %d stands at (%d, %d), off the board", j, o.col, o.row);
  }
  for (int c = 0; c < kColumns; ++c) {
    for (int r = 0; r < kRows; ++r) {
      const BoardCell& cell = g.cells[c][r];
      if (cell.route != kRouteOccupied) continue;
      int k = cell.occupant;
      if (cell.occupantType == 1) {
        if (k < 0 || k >= kFighterSlots) { fault("cell (%d, %d) names fighter %d", c, r, k); continue; }
        const Actor& f = g.fighters[k];
        // A withdrawn or fallen fighter is off the pool at once and frees its cell at the next tick.
        if (!f.active && !f.removedNotice) fault("cell (%d, %d) holds fighter %d, which is free", c, r, k);
        else if (f.col != c || f.row != r) fault("cell (%d, %d) holds fighter %d standing at (%d, %d)", c, r, k, f.col, f.row);
      } else if (cell.occupantType == 3) {
        if (k < 0 || k >= kObstacleSlots) { fault("cell (%d, %d) names obstacle %d", c, r, k); continue; }
        const Obstacle& o = g.obstacles[k];
        if (!o.active && !o.removedNotice) fault("cell (%d, %d) holds obstacle %d, which is free", c, r, k);
        else if (o.col != c || o.row != r) fault("cell (%d, %d) holds obstacle %d standing at (%d, %d)", c, r, k, o.col, o.row);
      } else {
        fault("cell (%d, %d) is occupied by type %d", c, r, cell.occupantType);
      }
    }
  }

  // The HUD's indices.
  if (g.selectedIndex >= 0) {
    int pool = g.selectedType == 1 ? kFighterSlots : g.selectedType == 3 ? kObstacleSlots : 0;
    if (g.selectedIndex >= pool) fault("selected %d of type %d", g.selectedIndex, g.selectedType);
  }
  if (g.placingFighter && (g.placingIndex < 0 || g.placingIndex >= kFighterSlots))
    fault("placing fighter %d", g.placingIndex);
  if (g.placingBuilding && (g.placingKind < WoodenFence || g.placingKind > CastleWall))
    fault("placing building kind %d", g.placingKind);
  if (g.dismissOpen && (g.dismissSlot < 6 || g.dismissSlot >= kFighterSlots)) fault("dismissing slot %d", g.dismissSlot);
  if (!onTheBoard(g.hoverCol, g.hoverRow)) fault("hovered cell (%d, %d)", g.hoverCol, g.hoverRow);
  if (g.stage < 0 || g.stage > 9) fault("stage %d", g.stage);
  if (g.waveIndex < 0 || g.waveIndex >= 256) fault("wave index %d", g.waveIndex);
  return faults;
}

}  // namespace whole
