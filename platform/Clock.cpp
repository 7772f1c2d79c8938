// The random generator, the clock (real or virtual), sleeping and the file test.
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "platform/Platform.h"
#include "platform/PlatformState.h"

namespace plat {

namespace {

// PCG32 (XSH RR): small, fast, and the same sequence on every machine, unlike the std distributions.
struct Pcg32 {
  uint64_t state = 0;
  uint64_t inc = 1;
  uint32_t next() {
    uint64_t old = state;
    state = old * 6364136223846793005ull + inc;
    uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
  }
  void seed(uint64_t initState, uint64_t sequence) {
    state = 0;
    inc = (sequence << 1u) | 1u;
    next();
    state += initState;
    next();
  }
};

Pcg32& generator() {
  static Pcg32 g;
  return g;
}

uint64_t steadyNs() {
  auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count());
}

constexpr int64_t kVirtualClockStartMs = 10000000;  // as if the machine had been up for under three hours

bool virtualClock() {
  const State& s = state();
  return s.headless && !s.options.realtime;
}

} // namespace

void randomSeed(uint64_t seed) { generator().seed(seed, 54u); }

void clockStart() {
  State& s = state();
  // The clock counts like a system uptime, not from the start of the program: the pacer's first frame time is
  // measured from 0, so the first meter reading is close to zero, as on the machines the game was made for.
  s.virtualMs = kVirtualClockStartMs;
  s.realStartNs = steadyNs();
  s.frozenSinceMs = -1;
  s.frozenTotalMs = 0;
}

int64_t rawClockMs() {
  if (virtualClock()) return state().virtualMs;
  return static_cast<int64_t>(steadyNs() / 1000000u);
}

// Milliseconds the game has spent frozen, including a freeze still going on.
static int64_t frozenMs() {
  const State& s = state();
  return s.frozenTotalMs + (s.frozenSinceMs >= 0 ? rawClockMs() - s.frozenSinceMs : 0);
}

void freezeBegin() {
  State& s = state();
  if (s.frozenSinceMs >= 0) return;
  s.frozenSinceMs = rawClockMs();
  pauseAllSound();
}

void freezeEnd() {
  State& s = state();
  if (s.frozenSinceMs < 0) return;
  s.frozenTotalMs = frozenMs();
  s.frozenSinceMs = -1;
  resumeAllSound();
}

int64_t realNowMs() { return static_cast<int64_t>((steadyNs() - state().realStartNs) / 1000000u); }

} // namespace plat

using namespace plat;

int RandomUpTo(int n) {
  if (n <= 0) return 0;
  // Rejection keeps every value of 0..n equally likely.
  uint32_t bound = static_cast<uint32_t>(n) + 1u;
  uint32_t threshold = (0u - bound) % bound;
  for (;;) {
    uint32_t r = generator().next();
    if (r >= threshold) return static_cast<int>(r % bound);
  }
}

int MillisecondClock() {
  // Time spent frozen (window minimised or unfocused) does not count: the game resumes where it stopped.
  // Milliseconds since boot, kept to 31 bits like an uptime counter (wraps every 24.8 days); the virtual clock
  // wraps the same way, so tests can run a game across the wrap.
  return static_cast<int>(static_cast<uint64_t>(rawClockMs() - frozenMs()) & kClockMask);
}

void SleepMilliseconds(int ms) {
  if (ms <= 0) return;
  if (virtualClock()) {
    state().virtualMs += ms;
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int FileExists(const char* path) {
  struct stat st;
  return path && stat(path, &st) == 0 && !S_ISDIR(st.st_mode) ? 1 : 0;
}

namespace headless {

void FreezeFor(int ms) {
  freezeBegin();
  if (virtualClock()) state().virtualMs += ms > 0 ? ms : 0;
  else if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  freezeEnd();
}

int FrozenTotalMs() { return static_cast<int>(state().frozenTotalMs); }

void SetNow(int ms) {
  if (virtualClock()) state().virtualMs = static_cast<int64_t>(ms & static_cast<int>(kClockMask)) + frozenMs();
}

} // namespace headless
