#pragma once
// The battle's test fixture: a heap GameState on the headless platform with a fresh board. BattleBoard is the
// board and the monster loop alone, run the way the battle tick runs it; TickTest adds the real sounds, the wave
// tables and a village, and drives the real battle tick.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/GameState.h"
#include "assets/Catalogue.h"
#include "battle/Attack.h"
#include "battle/Board.h"
#include "battle/MonsterSteps.h"
#include "battle/Routing.h"
#include "battle/Tick.h"
#include "platform/Platform.h"
#include "platform/PlatformHeadless.h"
#include "stage/Waves.h"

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
  static double centreX(int c) { return 32 * c + 16; }
  static double centreY(int r) { return 32 * r + 34; }

  // The cell taken by a piece of the given type (1 fighter, 3 obstacle) in the given slot.
  void occupy(int c, int r, int slot, int type) {
    cell(c, r).route = kRouteOccupied;
    cell(c, r).occupant = slot;
    cell(c, r).occupantType = type;
  }

  // What placing from the side panel does: occupy the cell and join the links.
  Obstacle& placeObstacle(int slot, int kind, int c, int r) {
    Obstacle& o = g.obstacles[slot];
    o.placeObstacle(centreX(c), centreY(r), slot, 3, kind, c, r);
    occupy(c, r, slot, 3);
    if (kind == CastleWall) addWallLinks(g, c, r);
    else addFenceLinks(g, c, r);
    return o;
  }
  // A fighter standing on the cell's centre, and nothing more.
  Actor& placeFighter(int slot, int kind, int c, int r) {
    Actor& f = g.fighters[slot];
    f.assignFighterKind(kind);
    f.placeActor(static_cast<int>(centreX(c)), static_cast<int>(centreY(r)), slot, 0, 1, kind, c, r, 1);
    occupy(c, r, slot, 1);
    return f;
  }
  // A monster as the spawner creates it: right of the board, on the centre line of row r.
  Actor& spawn(int slot, int kind, int level, int x, int r) {
    Actor& m = g.monsters[slot];
    m.placeActor(x, static_cast<int>(centreY(r)), slot, 0, 2, kind, 0, 0, level);
    if (kind == YellowGolem) takeRouteSnapshot(g, slot);
    return m;
  }
  // A monster set down on the centre of (c, r), as if it had walked there.
  Actor& standAt(int slot, int kind, int c, int r) {
    Actor& m = spawn(slot, kind, 1, static_cast<int>(centreX(c)), r);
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

struct TickTest : BattleBoard {
  void SetUp() override {
    BattleBoard::SetUp();
    loadSounds(g);
    buildWaveTables(g);
    g.villageLife = 15;
    g.monsterLevel = 1;
    g.clearDelay = 5;
    headless::SetLogging(true);
    headless::ClearCalls();
  }
  void TearDown() override {
    headless::SetLogging(false);
    BattleBoard::TearDown();
  }

  // What deploying from the roster does: the fighter stands idle on the cell's centre.
  Actor& placeFighter(int slot, int kind, int c, int r, int level = 1) {
    Actor& f = g.fighters[slot];
    f.assignFighterKind(kind);
    while (f.level < level) f.levelUp();
    f.placeActor(static_cast<int>(centreX(c)), static_cast<int>(centreY(r)), slot, 0, 1, kind, c, r, 1);
    occupy(c, r, slot, 1);
    g.roster[slot] = {1, 0, 1};
    if (kind == Teto) spreadAura(g, c, r, f.level);
    return f;
  }
  // A monster at a free position (it walks on from there unless held).
  Actor& spawn(int slot, int kind, double x, double y, int level = 1) {
    Actor& m = g.monsters[slot];
    m.placeActor(static_cast<int>(x), static_cast<int>(y), slot, 0, 2, kind, 0, 0, level);
    m.x = x;
    m.y = y;
    m.col = static_cast<int>(x / 32);
    m.row = static_cast<int>((y - 18) / 32);
    ++g.liveMonsters;
    return m;
  }
  // Keeps a monster where it is: it walks at speed 0 and never reaches a new cell.
  static void hold(Actor& m) { m.pace = 0; }

  void tick(int n = 1) {
    for (int i = 0; i < n; ++i) battleTick(g);
  }
  // A battle frame as the dispatch runs it, minus drawing and input.
  void frame() {
    battleTick(g);
    waveStep(g);
    advanceWaveTimer(g);
    if (g.routesDirty) {
      recomputeRoutes(g);
      g.routesDirty = 0;
    }
  }

  int soundsPlayed(const char* file) const {
    int n = 0;
    for (const headless::Call& c : headless::Calls())
      if (c.op == headless::Op::PlaySound && headless::HandleSource(c.handle) == std::string("date/sound/") + file) ++n;
    return n;
  }
};
