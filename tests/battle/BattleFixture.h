#pragma once
// A heap GameState with a fresh board, and a monster loop run the way the battle tick runs it.
#include <gtest/gtest.h>

#include <memory>

#include "app/GameState.h"
#include "battle/Board.h"
#include "battle/MonsterSteps.h"
#include "battle/Routing.h"
#include "platform/Platform.h"
#include "platform/PlatformHeadless.h"

struct BattleBoard : testing::Test {
  std::unique_ptr<GameState> owner = std::make_unique<GameState>();
  GameState& g = *owner;

  // Restarts the headless platform, which seeds RandomUpTo.
  static void seed(unsigned value) {
    LibShutdown();
    headless::UseHeadless(headless::Options{value});
    LibInitialize();
  }

  void SetUp() override {
    seed(1);
    g.allocate();
    resetBoard(g);
    recomputeRoutes(g);
  }
  void TearDown() override {
    g.release();
    LibShutdown();
  }

  BoardCell& cell(int c, int r) { return g.cells[c][r]; }

  // What placing from the side panel does: occupy the cell and join the links.
  Obstacle& placeObstacle(int slot, int kind, int c, int r) {
    Obstacle& o = g.obstacles[slot];
    o.placeObstacle(32 * c + 16, 32 * r + 34, slot, 3, kind, c, r);
    cell(c, r).route = kRouteOccupied;
    cell(c, r).occupant = slot;
    cell(c, r).occupantType = 3;
    if (kind == CastleWall) addWallLinks(g, c, r);
    else addFenceLinks(g, c, r);
    return o;
  }
  Actor& placeFighter(int slot, int kind, int c, int r) {
    Actor& f = g.fighters[slot];
    f.assignFighterKind(kind);
    f.placeActor(32 * c + 16, 32 * r + 34, slot, 0, 1, kind, c, r, 1);
    cell(c, r).route = kRouteOccupied;
    cell(c, r).occupant = slot;
    cell(c, r).occupantType = 1;
    return f;
  }
  // A monster as the spawner creates it: right of the board, on the centre line of row r.
  Actor& spawn(int slot, int kind, int level, int x, int r) {
    Actor& m = g.monsters[slot];
    m.placeActor(x, 32 * r + 34, slot, 0, 2, kind, 0, 0, level);
    if (kind == YellowGolem) takeRouteSnapshot(g, slot);
    return m;
  }
  // A monster set down on the centre of (c, r), as if it had walked there.
  Actor& standAt(int slot, int kind, int c, int r) {
    Actor& m = spawn(slot, kind, 1, 32 * c + 16, r);
    m.col = c;
    m.row = r;
    return m;
  }

  // The monster part of a battle frame: tick, step decision, and the village's release of reservations.
  void monsterFrame() {
    for (Actor& m : g.monsters) {
      if (m.active) {
        m.tick();
        if (m.state == 0 && m.hp > 0 && atDecisionPoint(m)) decideStep(g, m);
      }
      if (m.takeRemovedNotice() && m.hp > 0) releaseReservation(g, m);
    }
  }
  // The battle tick's killing blow.
  void kill(Actor& m) {
    if (m.takeDamage(static_cast<int>(m.hp) + 1)) releaseReservation(g, m);
  }

  // monsterCount must equal the reservations of the active monsters.
  ::testing::AssertionResult countsMatchReservations() {
    int expected[kColumns][kRows] = {};
    for (const Actor& m : g.monsters) {
      if (!m.active || !holdsReservation(m)) continue;
      ++expected[m.auxA][m.auxB];
      if (m.kind == LargeGolem) ++expected[m.auxA][m.auxB - 1];
    }
    for (int c = 0; c < kColumns; ++c)
      for (int r = 0; r < kRows; ++r)
        if (g.cells[c][r].monsterCount != expected[c][r])
          return ::testing::AssertionFailure() << "cell (" << c << ", " << r << ") counts "
                                               << g.cells[c][r].monsterCount << ", expected " << expected[c][r];
    return ::testing::AssertionSuccess();
  }
  bool allCountsZero() {
    for (auto& column : g.cells)
      for (BoardCell& c : column)
        if (c.monsterCount != 0) return false;
    return true;
  }
};
