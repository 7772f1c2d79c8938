#pragma once
// The full-load battle shared by the benchmarks: 36 fighters of every kind at level 60 beside the lanes, castle
// walls across the middle and fences on every other free cell off the monsters' way, the endurance waves (slimes,
// golems, birds and wisps) kept coming, and the fallen fighters sent back in so the board stays full.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/GameState.h"
#include "assets/Catalogue.h"
#include "battle/Board.h"
#include "battle/MonsterSteps.h"
#include "battle/Routing.h"
#include "battle/Tick.h"
#include "stage/Waves.h"

namespace fullload {

constexpr int kKinds[10] = {Swordsman, ShieldBearer, Archer, Mage, Thief, Clown, Beastman, Kyouka, Sikenhani, Teto};
constexpr int kFighterRows[3] = {2, 11, 12};

inline bool fighterCell(int c, int r) {
  return c >= 2 && c <= 13 && (r == kFighterRows[0] || r == kFighterRows[1] || r == kFighterRows[2]);
}

// Three rows of twelve beside the lanes (rows 2, 11 and 12), every kind at level 60.
inline void deploy(GameState& g, int slot) {
  const int c = 2 + slot % 12, r = kFighterRows[slot / 12];
  const int kind = kKinds[slot % 10];
  Actor& f = g.fighters[slot];
  f.assignFighterKind(kind);
  while (f.level < 60) f.levelUp();
  f.placeActor(32 * c + 16, 32 * r + 34, slot, 0, 1, kind, c, r, 1);
  g.cells[c][r].route = kRouteOccupied;
  g.cells[c][r].occupant = slot;
  g.cells[c][r].occupantType = 1;
  g.roster[slot] = {1, 0, 1};
  if (kind == Teto) spreadAura(g, c, r, f.level);
}

inline void build(GameState& g, int slot, int kind, int c, int r) {
  g.obstacles[slot].placeObstacle(32 * c + 16, 32 * r + 34, slot, 3, kind, c, r);
  g.cells[c][r].route = kRouteOccupied;
  g.cells[c][r].occupant = slot;
  g.cells[c][r].occupantType = 3;
  if (kind == CastleWall) addWallLinks(g, c, r);
  else addFenceLinks(g, c, r);
}

// Returns the number of buildings placed.
inline int fill(GameState& g) {
  resetBoard(g);
  for (int s = 0; s < kFighterSlots; ++s) deploy(g, s);
  buildWaveTables(g);
  g.stage = 9;  // endurance never runs out of waves
  g.monsterLevel = 30;
  g.villageLife = 1000000;
  int slot = 0;
  // Walls across the middle lanes: the golems break through them, the rest walk around.
  for (int r = 4; r <= 9; ++r) build(g, slot++, CastleWall, 9, r);
  // Fences on every free cell outside rows 3..10, where the monsters walk.
  for (int c = 1; c < kColumns - 1; ++c) {
    for (int r = 0; r < kRows; ++r) {
      if ((r >= 3 && r <= 10) || !onBoard(c, r) || isTerrain(c, r) || fighterCell(c, r)) continue;
      if (g.cells[c][r].route == kRouteOccupied || slot >= kObstacleSlots) continue;
      build(g, slot++, (c + r) % 2 ? WoodenFence : IronFence, c, r);
    }
  }
  recomputeRoutes(g);
  return slot;
}

// The battle on the full board as the game shows it: the sprite sheets loaded and cut as the title does, no other
// mode in the way. Returns the number of buildings placed.
inline int enterBattle(GameState& g) {
  g.titleActive = g.storyActive = g.startBannerActive = 0;
  loadSheets(g);
  cutSheets(g);
  g.kindImagesLoaded = 1;
  return fill(g);
}

// What the player does between frames: call the next wave as soon as it may be, and send the fallen back in.
// Every full-board benchmark calls it after its frame, so they all hold the same board.
inline void keepFull(GameState& g) {
  if (g.waveTable[9][g.waveIndex].count == 0 && secondsToNextWave(g) <= 18) callNextWave(g);
  for (int s = 0; s < kFighterSlots; ++s)
    if (!g.fighters[s].active && g.fighters[s].hp == g.fighters[s].maxHp) deploy(g, s);
}

// What follows the tick in a battle frame, without drawing and board input, in the dispatch's order: the wave
// driver (its part of the wave panel), then the routes.
inline void afterTick(GameState& g) {
  waveStep(g);
  advanceWaveTimer(g);
  if (g.routesDirty) {
    recomputeRoutes(g);
    g.routesDirty = 0;
  }
}

inline void simulate(GameState& g) {
  battleTick(g);
  afterTick(g);
}

// The generated data beside this binary: <build>/bench/kelmora-bench and <build>/date.
// Found once, so a rebuild that replaces the binary meanwhile does not lose it.
inline const std::filesystem::path& buildDir() {
  static const std::filesystem::path dir = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
  return dir;
}

// A fresh working folder whose date/ is the generated data; the caller changes into it.
inline std::filesystem::path makeWorkdir(const char* name) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / (std::string("kelmora-bench-") + name + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::create_directory_symlink(buildDir() / "date", dir / "date");
  return dir;
}

}  // namespace fullload
