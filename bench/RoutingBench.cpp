// Rebuilding the distance field on a crowded board: a fence maze with long detours.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/GameState.h"
#include "battle/Board.h"
#include "battle/MonsterSteps.h"
#include "battle/Routing.h"

namespace {

void occupy(GameState& g, int slot, int c, int r) {
  g.obstacles[slot].placeObstacle(32 * c + 16, 32 * r + 34, slot, 3, WoodenFence, c, r);
  g.cells[c][r].route = kRouteOccupied;
  g.cells[c][r].occupant = slot;
  g.cells[c][r].occupantType = 3;
}

// Walls across every other column, open alternately at the top and the bottom of the band, so the
// way from the entry snakes over the whole board.
void buildMaze(GameState& g) {
  resetBoard(g);
  int slot = 0;
  for (int c = 2; c <= 16; c += 2) {
    bool openAtTop = (c / 2) % 2 == 0;
    for (int r = 1; r <= 15; ++r) {
      if (g.cells[c][r].route == kRouteTerrain) continue;
      if (openAtTop ? r <= 3 : r >= 10) continue;
      occupy(g, slot++, c, r);
    }
  }
}

void BM_RecomputeRoutesMaze(benchmark::State& state) {
  auto game = std::make_unique<GameState>();
  game->allocate();
  buildMaze(*game);
  for (auto _ : state) {
    bool open = recomputeRoutes(*game);
    benchmark::DoNotOptimize(open);
    benchmark::DoNotOptimize(game->cells[18][5].route);
  }
  game->release();
}
BENCHMARK(BM_RecomputeRoutesMaze);

void BM_RecomputeRoutesEmpty(benchmark::State& state) {
  auto game = std::make_unique<GameState>();
  game->allocate();
  resetBoard(*game);
  for (auto _ : state) {
    bool open = recomputeRoutes(*game);
    benchmark::DoNotOptimize(open);
  }
  game->release();
}
BENCHMARK(BM_RecomputeRoutesEmpty);

// Every monster slot walking the maze: tick, decision points and step rules, as one battle frame runs them.
void BM_WalkAndStepFullPool(benchmark::State& state) {
  auto game = std::make_unique<GameState>();
  game->allocate();
  buildMaze(*game);
  recomputeRoutes(*game);
  auto fill = [&] {
    for (int i = 0; i < kMonsterSlots; ++i) {
      Actor& m = game->monsters[i];
      int kind = i % 4 == 0 ? YellowGolem : BlueSlime + i % 3;
      m.placeActor(32 * (20 + i / 8), 32 * (3 + i % 8) + 34, i, 0, 2, kind, 0, 0, 1);
      if (kind == YellowGolem) takeRouteSnapshot(*game, i);
    }
    clearMonsterCounts(*game);
  };
  fill();
  int frames = 0;
  for (auto _ : state) {
    for (Actor& m : game->monsters) {
      if (!m.active) continue;
      m.tick();
      if (m.state == 0 && m.hp > 0 && atDecisionPoint(m)) decideStep(*game, m);
    }
    // Start over before the walkers have all left or stopped.
    if (++frames == 2000) {
      state.PauseTiming();
      fill();
      frames = 0;
      state.ResumeTiming();
    }
  }
  game->release();
}
BENCHMARK(BM_WalkAndStepFullPool);

}  // namespace
