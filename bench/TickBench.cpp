// One battle frame on a full board: 36 fighters of every kind and 128 monsters walking, striking
// and dying, with the wave driver spawning into every slot that falls free. Counts heap
// allocations made while ticking; the steady state must make none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "app/GameState.h"
#include "bench/FullLoad.h"
#include "battle/Board.h"
#include "battle/Routing.h"
#include "battle/Tick.h"
#include "platform/Platform.h"
#include "platform/PlatformHeadless.h"
#include "stage/Waves.h"

namespace {
std::atomic<long long> allocations{0};
}

// The counting allocator hands out malloc'd memory, so free is its matching release.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct Board {
  std::unique_ptr<GameState> game = std::make_unique<GameState>();
  int buildings = 0;

  Board() {
    headless::UseHeadless(headless::Options{1});
    LibInitialize();
    game->allocate();
    buildings = fullload::fill(*game);
  }
  ~Board() {
    game->release();
    LibShutdown();
  }

  // A battle frame as the dispatch runs it, with the next wave called as soon as it may be and the
  // fallen fighters sent back in, so the board stays full.
  void frame() {
    GameState& g = *game;
    battleTick(g);
    waveStep(g);
    if (g.waveTable[9][g.waveIndex].count == 0 && secondsToNextWave(g) <= 18) callNextWave(g);
    advanceWaveTimer(g);
    for (int s = 0; s < kFighterSlots; ++s)
      if (!g.fighters[s].active && g.fighters[s].hp == g.fighters[s].maxHp) fullload::deploy(g, s);
    if (g.routesDirty) {
      recomputeRoutes(g);
      g.routesDirty = 0;
    }
  }
};

void BM_BattleTickFullBoard(benchmark::State& state) {
  Board board;
  for (int i = 0; i < 3000; ++i) board.frame();  // fill every slot; the draw list reaches its size
  const long long probe = allocations.load();
  int* sample = new int(1);
  benchmark::DoNotOptimize(sample);
  delete sample;
  if (allocations.load() != probe + 1) state.SkipWithError("the allocation counter does not count");
  long long active = 0, frames = 0;
  const long long gold = board.game->gold, life = board.game->villageLife;
  const long long before = allocations.load();
  for (auto _ : state) {
    board.frame();
    for (const Actor& m : board.game->monsters) active += m.active;
    ++frames;
  }
  const long long made = allocations.load() - before;
  state.counters["allocations"] = static_cast<double>(made);
  state.counters["buildings"] = board.buildings;
  state.counters["monsters_on_board"] = static_cast<double>(active) / static_cast<double>(frames);
  state.counters["gold_per_frame"] = static_cast<double>(board.game->gold - gold) / static_cast<double>(frames);
  state.counters["lives_lost_per_frame"] =
      static_cast<double>(life - board.game->villageLife) / static_cast<double>(frames);
  if (made != 0) state.SkipWithError("the battle frame allocated on the heap");
}
BENCHMARK(BM_BattleTickFullBoard)->Iterations(600);  // each run: the mean over 600 consecutive frames

void BM_BattleTickOnly(benchmark::State& state) {
  Board board;
  for (int i = 0; i < 3000; ++i) board.frame();
  const long long before = allocations.load();
  for (auto _ : state) battleTick(*board.game);
  state.counters["allocations"] = static_cast<double>(allocations.load() - before);
}
BENCHMARK(BM_BattleTickOnly)->Iterations(600);

}  // namespace
