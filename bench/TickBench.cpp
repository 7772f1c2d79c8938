// The battle's simulation on the full board of the frame benchmark (36 fighters of every kind, the endurance
// waves called as soon as they may be, the fallen sent back in): the whole simulated frame, and the tick alone
// with the rest of the frame run untimed so that the board stays full. Counts heap allocations made while
// ticking; the steady state must make none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>

#include "app/GameState.h"
#include "bench/FullLoad.h"
#include "battle/Tick.h"
#include "platform/Platform.h"
#include "platform/PlatformHeadless.h"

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

  // A battle frame without its drawing, then what the player does between frames, as in the frame benchmark.
  void frame() {
    fullload::simulate(*game);
    fullload::keepFull(*game);
  }

  long long monstersOnBoard() const {
    long long n = 0;
    for (const Actor& m : game->monsters) n += m.active;
    return n;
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
    active += board.monstersOnBoard();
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

// Only the tick is timed; the wave driver, the routes and the player's part run between the timed spans, so
// every tick meets the same full board as in BM_BattleTickFullBoard.
void BM_BattleTickOnly(benchmark::State& state) {
  Board board;
  for (int i = 0; i < 3000; ++i) board.frame();
  GameState& g = *board.game;
  long long active = 0, frames = 0;
  const long long before = allocations.load();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    battleTick(g);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    active += board.monstersOnBoard();
    ++frames;
    fullload::afterTick(g);
    fullload::keepFull(g);
  }
  state.counters["allocations"] = static_cast<double>(allocations.load() - before);
  state.counters["monsters_on_board"] = static_cast<double>(active) / static_cast<double>(frames);
}
BENCHMARK(BM_BattleTickOnly)->UseManualTime()->Iterations(600);

}  // namespace
