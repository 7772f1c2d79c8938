// Start-up and a campaign's memory, measured on child processes of this binary: start-up is the wall time from
// starting a process to its first presented title frame (headless, and in a window when DISPLAY is set); memory
// is the peak resident set of a process that plays the whole campaign with the bot of the whole-game tests.
//
// The children are this binary run as `kelmora-bench --probe startup-headless|startup-window|campaign`; this file
// also holds the benchmarks' main, which runs every probe (see Probes.h).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench/FullLoad.h"
#include "bench/Probes.h"

inline std::string benchDataDir() { return (fullload::buildDir() / "date").string(); }
#define KELMORA_DATA_DIR benchDataDir()
#include "tests/game/GameRun.h"
#include "tests/game/PlayerBot.h"

namespace {

namespace fs = std::filesystem;

// Child: the program's own start-up and first frame, then out at once (shutting down is not start-up).
int probeStartup(bool headlessRun) {
  fs::path dir = fullload::makeWorkdir("startup");
  fs::current_path(dir);
  if (headlessRun) headless::UseHeadless(headless::Options{});
  Program program;
  if (startProgram(program) == -1) return 2;
  const bool framed = runFrame(program);
  std::error_code ec;
  fs::remove_all(dir, ec);
  std::fflush(nullptr);
  _exit(framed && program.frame == 1 ? 0 : 3);
}

// Child: the campaign from the title to the staff roll's return to it. A lost stage is retried.
int probeCampaign() {
  whole::GameRun run;
  if (!run.running) return 2;
  GameState& g = run.game();
  whole::PlayerBot bot;
  bool left = false;
  for (long frame = 0; frame < 400000; ++frame) {
    if (g.gameOverActive && g.stage < 8) {
      g.gold += 200000;
      bot.press(whole::kRetryArea);
    } else {
      bot.decide(g);
    }
    if (!run.frame()) return 3;
    if (!g.titleActive) left = true;
    if (left && g.titleActive) {
      std::printf("campaign: %ld frames\n", frame + 1);
      return 0;
    }
  }
  return 4;
}

struct ChildResult {
  bool ok = false;
  double seconds = 0;
  long maxRssKb = 0;
};

ChildResult runChild(const char* probe) {
  ChildResult result;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    execl(probeSelf().c_str(), probeSelf().c_str(), "--probe", probe, static_cast<char*>(nullptr));
    _exit(127);
  }
  if (pid < 0) return result;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return result;
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  result.maxRssKb = usage.ru_maxrss;
  result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return result;
}

void startup(benchmark::State& state, const char* probe) {
  for (auto _ : state) {
    ChildResult r = runChild(probe);
    if (!r.ok) {
      state.SkipWithError("the child did not present a first frame");
      return;
    }
    state.SetIterationTime(r.seconds);
    state.counters["peak_rss_MB"] = static_cast<double>(r.maxRssKb) / 1024.0;
  }
}

void BM_StartupHeadless(benchmark::State& state) { startup(state, "startup-headless"); }
BENCHMARK(BM_StartupHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartupWindow(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    state.SkipWithError("no DISPLAY (run under Xvfb)");
    return;
  }
  startup(state, "startup-window");
}
BENCHMARK(BM_StartupWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Minutes long: run it on its own (--benchmark_filter=CampaignPeakMemory).
void BM_CampaignPeakMemory(benchmark::State& state) {
  for (auto _ : state) {
    ChildResult r = runChild("campaign");
    if (!r.ok) {
      state.SkipWithError("the campaign did not return to the title");
      return;
    }
    state.SetIterationTime(r.seconds);
    state.counters["peak_rss_MB"] = static_cast<double>(r.maxRssKb) / 1024.0;
  }
}
BENCHMARK(BM_CampaignPeakMemory)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

// This binary, found once: a rebuild may replace the file while the benchmarks run.
const std::string& probeSelf() {
  static const std::string self = fs::canonical("/proc/self/exe").string();
  return self;
}

// The benchmarks' main, which also runs the probes in their child processes.
int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--probe") == 0) {
    if (std::strcmp(argv[2], "startup-headless") == 0) return probeStartup(true);
    if (std::strcmp(argv[2], "startup-window") == 0) return probeStartup(false);
    if (std::strcmp(argv[2], "campaign") == 0) return probeCampaign();
    return 1;
  }
  if (argc == 4 && std::strcmp(argv[1], "--probe") == 0 && std::strcmp(argv[2], "window") == 0)
    return probeWindow(argv[3]);
  probeSelf();
  fullload::buildDir();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
