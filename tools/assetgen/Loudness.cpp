/*
 * Measures how loud a buffer sounds by filtering each channel, squaring and summing into one power
 * value per frame, then averaging that power over 400 ms windows. Both public measures share this
 * path and differ in how they pick windows: one slides frame by frame and keeps the peak, the
 * other averages overlapping blocks that pass two gates. Averages stay in linear power, and
 * decibels appear only for gates and results.
 */
#include "tools/assetgen/Loudness.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace synth {
namespace {

struct Biquad {
  double b0, b1, b2, a1, a2, z1 = 0.0, z2 = 0.0;
  double run(double x) {
    double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// The two stages of the K filter, a high shelf near 1.7 kHz and a high pass near 38 Hz, for any sample rate.
void kFilter(int rate, Biquad& shelf, Biquad& highPass) {
  const double pi = 3.14159265358979323846;
  double k = std::tan(pi * 1681.974450955533 / rate), q = 0.7071752369554196;
  const double vh = std::pow(10.0, 3.999843853973347 / 20.0), vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1.0 + k / q + k * k;
  // Biquad has no a0, so every coefficient is divided by it; assigning the whole struct also
  // zeroes z1 and z2.
  shelf = {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
           2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
  k = std::tan(pi * 38.13547087602444 / rate);
  q = 0.5003270373238773;
  a0 = 1.0 + k / q + k * k;
  highPass = {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// Weighted power per frame, both channels summed, with `tail` frames of silence after the sound. A cyclic buffer
// runs through once first, so the filters start settled as they would on the repeat.
std::vector<double> weightedPower(const Buffer& b, size_t tail) {
  const size_t n = b.frames();
  std::vector<double> p(n + tail, 0.0);
  for (const std::vector<float>* ch : {&b.left, &b.right}) {
    Biquad shelf, highPass;
    kFilter(b.rate, shelf, highPass);
    // This pass discards its output and keeps only the filter state.
    if (b.cyclic)
      for (size_t i = 0; i < n; ++i) highPass.run(shelf.run((*ch)[i]));
    for (size_t i = 0; i < n + tail; ++i) {
      double y = highPass.run(shelf.run(i < n ? (*ch)[i] : 0.0f));
      p[i] += y * y;
    }
  }
  return p;
}

// The -200 floor keeps silence out of the logarithm.
double toLufs(double meanSquare) { return meanSquare > 0.0 ? -0.691 + 10.0 * std::log10(meanSquare) : -200.0; }

} // namespace

double momentaryMaxLufs(const Buffer& b) {
  const size_t window = static_cast<size_t>(b.rate) * 4 / 10;
  const std::vector<double> p = weightedPower(b, b.cyclic ? 0 : window);
  const size_t n = p.size();
  double sum = 0.0, best = 0.0;
  for (size_t i = 0; i < n + (b.cyclic ? window : 0); ++i) {
    sum += p[i % n];
    if (i >= window) sum -= p[(i - window) % n];
    // The first full window ends at i = window - 1, before anything has been subtracted.
    if (i + 1 >= window) best = std::max(best, sum);
  }
  return toLufs(best / window);
}

double integratedLufs(const Buffer& b) {
  const size_t window = static_cast<size_t>(b.rate) * 4 / 10, hop = window / 4;
  const std::vector<double> p = weightedPower(b, 0);
  const size_t n = p.size();
  if (n == 0) return -200.0;
  std::vector<double> blocks;
  // With 48000 frames at 48 kHz, window is 19200 and hop 4800, so starts run 0 to 28800, giving
  // seven blocks.
  const size_t last = b.cyclic ? n : (n > window ? n - window + 1 : 1);
  for (size_t start = 0; start < last; start += hop) {
    double s = 0.0;
    for (size_t k = 0; k < window; ++k) s += b.cyclic || start + k < n ? p[(start + k) % n] : 0.0;
    blocks.push_back(s / window);
  }
  auto gatedMean = [&](double gate) {
    double s = 0.0;
    int count = 0;
    for (double m : blocks)
      if (toLufs(m) > gate) {
        s += m;
        ++count;
      }
    return count ? s / count : 0.0;
  };
  // A first mean of -20 puts the second gate at -30; for silence, -210 loses to -70 and the result
  // is -200.
  const double relative = toLufs(gatedMean(-70.0)) - 10.0;
  return toLufs(gatedMean(std::max(-70.0, relative)));
}

} // namespace synth
