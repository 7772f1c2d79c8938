// The game in a real window under the current display, next to the minimal SDL program (bench/window/) in the
// same run: each repetition starts the minimal program and then the game as child processes, one after the
// other, so that both meet the same load on the machine, and reports the game's figures as ratios to the minimal
// program's: CPU per frame at 60 frames a second, peak memory, start-up to the first present; and the first
// frame (where the scene's music first plays) and the longest, beside the minimal program's longest.
//
// The game's child is this binary run as `kelmora-bench --probe window title|story|battle|fullload`: the program's
// own start-up and frame loop (pacer, meter, present), on the title, in the busiest story frame, in an empty
// battle, or in the full-load battle of the frame benchmark.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameState.h"
#include "app/Program.h"
#include "assets/Catalogue.h"
#include "bench/FullLoad.h"
#include "bench/Probes.h"
#include "bench/StoryScene.h"
#include "bench/window/Measure.h"
#include "platform/Platform.h"
#include "platform/PlatformHeadless.h"

namespace fs = std::filesystem;

namespace {

// A frame without the pacer's wait, for getting a scene ready.
void quickFrame(Program& p) {
  ClearScreen();
  p.game->dispatchFrame();
  PresentFrame();
}

}  // namespace

int probeWindow(const char* scene) {
  fs::path dir = fullload::makeWorkdir("window");
  fs::current_path(dir);
  windowprobe::Recorder recorder;
  Program program;
  if (startProgram(program) == -1 || !program.loaded) return 2;
  GameState& g = *program.game;
  const bool full = std::strcmp(scene, "fullload") == 0;
  if (std::strcmp(scene, "story") == 0) {
    if (!storyscene::fill(g, [&] { quickFrame(program); })) return 3;
  } else if (std::strcmp(scene, "battle") == 0) {
    // Stage 0 before its first wave is called: the board, the HUD and the music, no monsters.
    g.titleActive = g.storyActive = g.startBannerActive = 0;
    loadSheets(g);
    cutSheets(g);
    g.kindImagesLoaded = 1;
  } else if (full) {
    fullload::enterBattle(g);
    for (int i = 0; i < 3000; ++i) {  // every slot filled, as in the frame benchmark, without drawing
      fullload::simulate(g);
      fullload::keepFull(g);
    }
  } else if (std::strcmp(scene, "title") != 0) {
    return 1;
  }
  bool more = true;
  recorder.begin();
  while (more) {
    if (!runFrame(program)) return 4;
    if (full) fullload::keepFull(g);
    more = recorder.presented();
  }
  if (std::strcmp(scene, "story") == 0 && !storyscene::holding(g)) return 5;
  if (std::strcmp(scene, "title") == 0 && !g.titleActive) return 5;
  recorder.report(headless::RendererName().c_str());
  std::error_code ec;
  fs::remove_all(dir, ec);
  std::fflush(nullptr);
  _exit(0);  // shutting down is not measured
}

namespace {

struct Figures {
  bool ok = false;
  double startupMs = 0, cpuMsPerFrame = 0, fps = 0, longestMs = 0, firstFrameMs = 0, peakMb = 0;
  std::string renderer;
};

// Runs `argv` with `environment` added and reads its report line.
Figures runChild(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
  Figures f;
  int out[2];
  if (pipe(out) != 0) return f;
  char spawn[64];
  std::snprintf(spawn, sizeof spawn, "KELMORA_SPAWN_MS=%.3f", windowprobe::monotonicMs());
  pid_t pid = fork();
  if (pid == 0) {
    close(out[0]);
    dup2(out[1], 1);
    putenv(spawn);
    for (const std::string& e : environment) putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  close(out[1]);
  std::string text;
  char buffer[512];
  ssize_t n;
  while ((n = read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return f;
  const size_t at = text.rfind("startup_ms=");
  if (at == std::string::npos) return f;
  char renderer[64] = {};
  f.ok = std::sscanf(text.c_str() + at,
                     "startup_ms=%lf cpu_ms_per_frame=%lf fps=%lf longest_frame_ms=%lf first_frame_ms=%lf "
                     "peak_mb=%lf renderer=%63s",
                     &f.startupMs, &f.cpuMsPerFrame, &f.fps, &f.longestMs, &f.firstFrameMs, &f.peakMb, renderer) == 7;
  f.renderer = renderer;
  return f;
}

// With an audio device: SDL's dummy driver, which takes the sound at the device's pace. Without: a driver that
// cannot open (the disk driver's file cannot be created), so the children run silent.
std::vector<std::string> audioEnvironment(bool audio) {
  if (audio) return {"SDL_AUDIODRIVER=dummy"};
  return {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=/nonexistent-kelmora/audio.raw"};
}

void BM_Window(benchmark::State& state, const char* scene, bool audio) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    state.SkipWithError("no DISPLAY (run under Xvfb)");
    return;
  }
  const std::string minimal = (fullload::buildDir() / "bench" / "kelmora-minimal-sdl").string();
  const std::string picture = (fullload::buildDir() / "date" / "event" / "title.png").string();
  const std::vector<std::string> environment = audioEnvironment(audio);
  for (auto _ : state) {
    Figures base = runChild({minimal, picture}, environment);
    Figures game = runChild({probeSelf(), "--probe", "window", scene}, environment);
    if (!base.ok || !game.ok) {
      state.SkipWithError(base.ok ? "the game's child failed" : "the minimal program failed");
      return;
    }
    state.SetIterationTime(game.cpuMsPerFrame / 1000.0);
    state.counters["cpu_s_per_s"] = game.cpuMsPerFrame * 60.0 / 1000.0;
    state.counters["cpu_ratio"] = game.cpuMsPerFrame / base.cpuMsPerFrame;
    state.counters["minimal_cpu_s_per_s"] = base.cpuMsPerFrame * 60.0 / 1000.0;
    state.counters["fps"] = game.fps;
    state.counters["longest_frame_ms"] = game.longestMs;
    state.counters["first_frame_ms"] = game.firstFrameMs;
    state.counters["minimal_longest_frame_ms"] = base.longestMs;  // how much the machine itself holds frames up
    state.counters["peak_MB"] = game.peakMb;
    state.counters["mem_ratio"] = game.peakMb / base.peakMb;
    state.counters["minimal_peak_MB"] = base.peakMb;
    if (std::strcmp(scene, "title") == 0) {
      state.counters["startup_ms"] = game.startupMs;
      state.counters["startup_ratio"] = game.startupMs / base.startupMs;
      state.counters["minimal_startup_ms"] = base.startupMs;
    }
    state.SetLabel(game.renderer + " vs " + base.renderer);
  }
}

}  // namespace

#define WINDOW_BENCH(scene)                                                                                    \
  BENCHMARK_CAPTURE(BM_Window, scene##_silent, #scene, false)->UseManualTime()->Iterations(1)->Unit(          \
      benchmark::kMillisecond);                                                                                 \
  BENCHMARK_CAPTURE(BM_Window, scene##_audio, #scene, true)->UseManualTime()->Iterations(1)->Unit(             \
      benchmark::kMillisecond)

WINDOW_BENCH(title);
WINDOW_BENCH(story);
WINDOW_BENCH(battle);
WINDOW_BENCH(fullload);
