#pragma once
// What a window child measures about itself, the same way in the game and in the minimal SDL program: the wall
// time from its start (the parent's clock when it forked) to its first present, its CPU time over the measured
// frames (every thread: the renderer's and the mixer's count too), the first frame (timed from the end of
// start-up: where the scene's music first plays) and the longest (the others from present to present), and its
// peak resident memory. It reports them as one line on stdout, which the parent benchmark parses.
#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace windowprobe {

inline double monotonicMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

inline double cpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return (static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

inline double peakMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// The parent's CLOCK_MONOTONIC at the fork, in milliseconds (KELMORA_SPAWN_MS); now when it is not given.
inline double spawnMs() {
  const char* v = std::getenv("KELMORA_SPAWN_MS");
  return v ? std::atof(v) : monotonicMs();
}

// Frames to measure after the warm-up (KELMORA_WINDOW_FRAMES, 300 by default).
inline int measuredFrames() {
  const char* v = std::getenv("KELMORA_WINDOW_FRAMES");
  int n = v ? std::atoi(v) : 300;
  return n > 0 ? n : 300;
}

// The warm-up is one block of the game's pacer, so that the measured frames are whole blocks of 60.
constexpr int kWarmupFrames = 60;

// `begin` when the first frame starts, `presented` after every present.
struct Recorder {
  double spawn = spawnMs();
  double startupMs = -1;
  double lastPresent = 0, longestMs = 0, firstFrameMs = 0;
  double cpuStart = 0, wallStart = 0;
  int frames = 0, measured = 0;
  const int toMeasure = measuredFrames();

  void begin() { lastPresent = monotonicMs(); }

  // True while more frames are wanted.
  bool presented() {
    const double now = monotonicMs();
    if (frames == 0) {
      startupMs = now - spawn;
      firstFrameMs = now - lastPresent;
    }
    if (now - lastPresent > longestMs) longestMs = now - lastPresent;
    lastPresent = now;
    ++frames;
    if (frames == kWarmupFrames) {
      cpuStart = cpuMs();
      wallStart = now;
    } else if (frames > kWarmupFrames) {
      ++measured;
    }
    return measured < toMeasure;
  }

  void report(const char* renderer) const {
    const double cpu = cpuMs() - cpuStart, wall = monotonicMs() - wallStart;
    std::printf(
        "startup_ms=%.2f cpu_ms_per_frame=%.4f fps=%.3f longest_frame_ms=%.2f first_frame_ms=%.2f peak_mb=%.2f "
        "renderer=%s\n",
        startupMs, cpu / measured, measured * 1000.0 / wall, longestMs, firstFrameMs, peakMb(), renderer);
    std::fflush(stdout);
  }
};

}  // namespace windowprobe
