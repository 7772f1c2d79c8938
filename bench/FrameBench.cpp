// Whole frames of the real game on the headless platform, as the program's loop runs them (clear, the mode
// dispatch, present): a battle at full load with its HUD, and a story scene with a full window and three
// portraits. The software renderer draws every pixel.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/GameState.h"
#include "app/Program.h"
#include "bench/FullLoad.h"
#include "bench/StoryScene.h"
#include "platform/Platform.h"
#include "platform/PlatformHeadless.h"

namespace {

namespace fs = std::filesystem;

struct RunningGame {
  Program program{};
  fs::path workdir, previous;
  bool running = false;

  RunningGame() {
    workdir = fullload::makeWorkdir("frame");
    previous = fs::current_path();
    fs::current_path(workdir);
    headless::Options options;
    options.seed = 1;
    headless::UseHeadless(options);
    headless::ReleaseAll();
    running = startProgram(program) == 0;
  }
  ~RunningGame() {
    if (running) stopProgram(program);
    headless::ReleaseAll();
    fs::current_path(previous);
    std::error_code ec;
    fs::remove_all(workdir, ec);
  }
  GameState& game() { return *program.game; }
  void frame() {
    ClearScreen();
    program.game->dispatchFrame();
    PresentFrame();
  }
  // Keeps the picture of the last frame, for looking at the scenario.
  void savePicture(const char* name) {
    if (const char* dir = std::getenv("KELMORA_BENCH_PICTURES"))
      headless::SavePresentedPng((fs::path(dir) / name).c_str());
  }
};

// At 2× and 3× each measured frame runs that many game frames and draws the last (F in battle).
void battleFrameFullLoad(benchmark::State& state, int speed, const char* picture) {
  RunningGame run;
  if (!run.running) {
    state.SkipWithError("the game did not start");
    return;
  }
  GameState& g = run.game();
  const int buildings = fullload::enterBattle(g);
  g.battleSpeed = speed;
  headless::SetMouse(320, 200);  // over the board: the hover marker and range circles draw
  for (int i = 0; i < 3000; ++i) {  // fill every slot; text and draw list reach their steady state
    run.frame();
    fullload::keepFull(g);
  }
  run.savePicture(picture);
  long long monsters = 0, effects = 0, frames = 0;
  for (auto _ : state) {
    run.frame();
    fullload::keepFull(g);
    for (const Actor& m : g.monsters) monsters += m.active;
    for (const HitEffect& h : g.hitEffects) effects += h.active;
    ++frames;
  }
  state.counters["buildings"] = buildings;
  state.counters["monsters_on_board"] = static_cast<double>(monsters) / static_cast<double>(frames);
  state.counters["hit_effects"] = static_cast<double>(effects) / static_cast<double>(frames);
  state.counters["of_16.7ms"] = benchmark::Counter(static_cast<double>(frames) / 60.0,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
void BM_BattleFrameFullLoad(benchmark::State& state) { battleFrameFullLoad(state, 1, "battle-frame.png"); }
BENCHMARK(BM_BattleFrameFullLoad)->Unit(benchmark::kMillisecond);

void BM_BattleFrameFullLoad3x(benchmark::State& state) { battleFrameFullLoad(state, 3, "battle-frame-3x.png"); }
BENCHMARK(BM_BattleFrameFullLoad3x)->Unit(benchmark::kMillisecond);

void BM_StoryFrameFullWindow(benchmark::State& state) {
  RunningGame run;
  if (!run.running) {
    state.SkipWithError("the game did not start");
    return;
  }
  GameState& g = run.game();
  if (!storyscene::fill(g, [&] { run.frame(); })) {
    state.SkipWithError("the scene never waited");
    return;
  }
  for (int i = 0; i < 120; ++i) run.frame();
  run.savePicture("story-frame.png");
  long long frames = 0;
  for (auto _ : state) {
    run.frame();
    ++frames;
  }
  if (!storyscene::holding(g)) state.SkipWithError("the scene moved on while measured");
  state.counters["of_16.7ms"] = benchmark::Counter(static_cast<double>(frames) / 60.0,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StoryFrameFullWindow)->Unit(benchmark::kMillisecond);

}  // namespace
