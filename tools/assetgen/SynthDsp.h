#pragma once
// Building blocks the synthesiser's voices and effects share.
#include "tools/assetgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace synth {

// Equal-power pan; the centre keeps unit gain on both sides.
inline void panGains(float pan, float& gl, float& gr) {
  float a = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * kPi * 0.25f;
  gl = std::cos(a) * 1.41421356f;
  gr = std::sin(a) * 1.41421356f;
}

// Topology-preserving state-variable filter.
// run() returns the low-pass output and leaves the band-pass and high-pass ones in band and high.
struct Svf {
  float ic1 = 0.0f, ic2 = 0.0f, a1 = 1.0f, a2 = 0.0f, a3 = 0.0f, k = 2.0f;
  float band = 0.0f, high = 0.0f;
  void set(float hz, float res, int rate) {
    hz = std::clamp(hz, 20.0f, rate * 0.45f);
    float g = std::tan(kPi * hz / rate);
    k = 2.0f - 2.0f * std::clamp(res, 0.0f, 0.95f);
    a1 = 1.0f / (1.0f + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  }
  float run(float v0) {
    float v3 = v0 - ic2;
    float v1 = a1 * ic1 + a2 * v3;
    float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0f * v1 - ic1;
    ic2 = 2.0f * v2 - ic2;
    band = v1;
    high = v0 - k * v1 - v2;
    return v2;
  }
};

// Brings a voice run at `factor` times the sample rate back down: a windowed-sinc low pass below 19 kHz, so what
// lay above half the output rate is gone instead of folding back into the audible band.
struct Decimator {
  std::vector<float> taps, history;
  size_t pos = 0;
  // A factor of 1 needs no filter and builds none.
  Decimator(int factor, int rate) {
    if (factor <= 1) return;
    const int n = 48 * factor + 1;
    const double cut = 19000.0 / (static_cast<double>(rate) * factor), mid = (n - 1) / 2.0;
    double sum = 0.0;
    for (int k = 0; k < n; ++k) {
      const double x = k - mid, w = 0.42 - 0.5 * std::cos(2.0 * kPi * k / (n - 1)) + 0.08 * std::cos(4.0 * kPi * k / (n - 1));
      const double sinc = x == 0.0 ? 2.0 * cut : std::sin(2.0 * kPi * cut * x) / (kPi * x);
      taps.push_back(static_cast<float>(sinc * w));
      sum += sinc * w;
    }
    for (float& t : taps) t = static_cast<float>(t / sum);
    history.assign(taps.size(), 0.0f);
  }
  // Sub-samples the filter lags behind its input.
  int delay() const { return static_cast<int>(taps.size() / 2); }
  void push(float v) {
    history[pos] = v;
    if (++pos == history.size()) pos = 0;
  }
  float out() const {
    float s = 0.0f;
    const size_t n = history.size();
    for (size_t k = 0; k < n; ++k) s += taps[k] * history[(pos + k) % n];
    return s;
  }
};

// How many times faster than the sample rate an FM voice runs so that its sidebands up to `topHz` leave no
// fold-back under 22 kHz: 1 when they all lie below 20 kHz.
inline int fmOversampling(float topHz, int rate) {
  if (topHz < 0.45f * rate) return 1;
  return topHz < 1.5f * rate ? 2 : 4;
}

// Adds consecutive frames from a start frame on, wrapping on a cyclic buffer and dropping them past the end
// of a plain one: the per-sample path of every voice.
struct Writer {
  float* l;
  float* r;
  size_t n, pos;
  bool cyclic;
  Writer(Buffer& b, size_t start) : l(b.left.data()), r(b.right.data()), n(b.frames()), pos(start), cyclic(b.cyclic) {
    if (cyclic && n > 0) pos = start % n;
  }
  void put(float a, float b) {
    if (pos >= n) {
      if (!cyclic || n == 0) return;
      pos = 0;
    }
    l[pos] += a;
    r[pos] += b;
    ++pos;
  }
};

inline size_t frameOf(double seconds, int rate) { return static_cast<size_t>(std::llround(std::max(0.0, seconds) * rate)); }

// Runs an effect over a buffer. On a cyclic buffer it first runs over the loop's last seconds to settle, so the
// tails from the end carry into the start; eight seconds outlast every delay and reverb tail used here.
template <typename F> void runEffect(Buffer& b, F&& f) {
  const size_t n = b.frames();
  if (b.cyclic) {
    const size_t settle = std::min(n, static_cast<size_t>(8 * b.rate));
    for (size_t i = n - settle; i < n; ++i) {
      float l = b.left[i], r = b.right[i];
      f(l, r, i);
    }
  }
  float* left = b.left.data();
  float* right = b.right.data();
  for (size_t i = 0; i < n; ++i) f(left[i], right[i], i);
}

// An LFO rate that fits a whole number of cycles into a loop, so the modulation meets itself at the seam.
inline float loopRate(const Buffer& b, float hz) {
  if (!b.cyclic || b.frames() == 0) return hz;
  double len = static_cast<double>(b.frames()) / b.rate;
  double cycles = std::max(1.0, std::round(hz * len));
  return static_cast<float>(cycles / len);
}

} // namespace synth
