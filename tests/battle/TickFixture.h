#pragma once
// A heap GameState on the headless platform with the real sounds, a fresh board and the wave tables,
// driven through the real battle tick.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/GameState.h"
#include "assets/Catalogue.h"
#include "battle/Attack.h"
#include "battle/Board.h"
#include "battle/Routing.h"
#include "battle/Tick.h"
#include "platform/Platform.h"
#include "platform/PlatformHeadless.h"
#include "stage/Waves.h"

struct TickTest : testing::Test {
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
    loadSounds(g);
    resetBoard(g);
    recomputeRoutes(g);
    buildWaveTables(g);
    g.villageLife = 15;
    g.monsterLevel = 1;
    g.clearDelay = 5;
    headless::SetLogging(true);
    headless::ClearCalls();
  }
  void TearDown() override {
    headless::SetLogging(false);
    g.release();
    LibShutdown();
  }

  BoardCell& cell(int c, int r) { return g.cells[c][r]; }
  static double centreX(int c) { return 32 * c + 16; }
  static double centreY(int r) { return 32 * r + 34; }

  // What deploying from the roster does: the fighter stands idle on the cell's centre.
  Actor& placeFighter(int slot, int kind, int c, int r, int level = 1) {
    Actor& f = g.fighters[slot];
    f.assignFighterKind(kind);
    while (f.level < level) f.levelUp();
    f.placeActor(static_cast<int>(centreX(c)), static_cast<int>(centreY(r)), slot, 0, 1, kind, c, r, 1);
    cell(c, r).route = kRouteOccupied;
    cell(c, r).occupant = slot;
    cell(c, r).occupantType = 1;
    g.roster[slot] = {1, 0, 1};
    if (kind == Teto) spreadAura(g, c, r, f.level);
    return f;
  }
  Obstacle& placeObstacle(int slot, int kind, int c, int r) {
    Obstacle& o = g.obstacles[slot];
    o.placeObstacle(centreX(c), centreY(r), slot, 3, kind, c, r);
    cell(c, r).route = kRouteOccupied;
    cell(c, r).occupant = slot;
    cell(c, r).occupantType = 3;
    if (kind == CastleWall) addWallLinks(g, c, r);
    else addFenceLinks(g, c, r);
    return o;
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
