// The limiter at the end of the mix: exact while the sum stays under its ceiling, a smooth dip under the ceiling
// when it does not, the same on both channels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/MixLimiter.h"

namespace {

using plat::MixLimiter;
constexpr int kRate = 44100, kLag = MixLimiter::kLookahead;

// Runs stereo frames through a fresh limiter in blocks of uneven sizes, as a device asks for them.
std::vector<float> limited(const std::vector<float>& in) {
  MixLimiter limiter;
  limiter.reset(kRate, 2);
  std::vector<float> out = in;
  const int frames = static_cast<int>(out.size() / 2);
  uint32_t seed = 12345;
  for (int at = 0; at < frames;) {
    seed = seed * 1664525u + 1013904223u;
    const int block = std::min(frames - at, 1 + static_cast<int>(seed >> 22));  // 1..1024 frames
    limiter.process(out.data() + 2 * at, block);
    at += block;
  }
  return out;
}

// A seeded mix of tones and noise at `level` of full scale (its peaks at about that level).
std::vector<float> music(int frames, float level, uint32_t seed) {
  std::vector<float> s(2 * static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const float noise = static_cast<float>(seed >> 8) / 16777216.0f - 0.5f;
    const double t = static_cast<double>(i) / kRate;
    s[2 * i] = level * static_cast<float>(0.6 * std::sin(2 * M_PI * 220 * t) + 0.2 * std::sin(2 * M_PI * 1370 * t) + 0.4 * noise);
    s[2 * i + 1] = level * static_cast<float>(0.6 * std::cos(2 * M_PI * 330 * t) + 0.2 * std::sin(2 * M_PI * 910 * t) - 0.4 * noise);
  }
  return s;
}

TEST(MixLimiter, PassesEverySampleUnderTheCeilingExactlyOnlyLaterAndAgainAfterALoudPassage) {
  // Quiet, right up to the ceiling itself; then a second far too loud; then quiet again.
  std::vector<float> in = music(kRate, MixLimiter::kCeiling, 7);
  in[2 * 5000] = MixLimiter::kCeiling;
  in[2 * 9001 + 1] = -MixLimiter::kCeiling;
  for (float& v : in) v = std::clamp(v, -MixLimiter::kCeiling, MixLimiter::kCeiling);
  const size_t quietEnd = in.size();
  const std::vector<float> loud = music(kRate, 1.8f, 8), after = music(2 * kRate, 0.5f, 9);
  in.insert(in.end(), loud.begin(), loud.end());
  in.insert(in.end(), after.begin(), after.end());
  const std::vector<float> out = limited(in);

  for (size_t i = 0; i < 2 * kLag; ++i) ASSERT_EQ(out[i], 0.0f) << "sample " << i << " came before the look-ahead";
  for (size_t i = 2 * kLag; i < quietEnd; ++i) ASSERT_EQ(out[i], in[i - 2 * kLag]) << "quiet sample " << i;
  // A second after the loud passage the gain is back at unity, exactly.
  const size_t back = quietEnd + loud.size() + 2 * kRate;
  for (size_t i = back; i < out.size(); ++i) ASSERT_EQ(out[i], in[i - 2 * kLag]) << "sample " << i << " after the loud passage";
}

TEST(MixLimiter, BringsSumsPastFullScaleUnderTheCeilingWithoutSquaringThemOff) {
  // Loud music with single frames far past full scale on it, the right channel half the left.
  std::vector<float> in = music(kRate, 1.6f, 3);
  for (int f : {100, 101, 7000, 20000, 20030}) in[2 * f] = f % 2 ? -4.0f : 4.0f;
  for (size_t i = 0; i < in.size(); i += 2) in[i + 1] = 0.5f * in[i];
  const std::vector<float> out = limited(in);

  float peak = 0.0f, lastGain = 0.0f, steepest = 0.0f;
  size_t lastFrame = 0;
  for (size_t f = kLag; f < in.size() / 2; ++f) {
    const float l = out[2 * f], r = out[2 * f + 1], source = in[2 * (f - kLag)];
    peak = std::max({peak, std::fabs(l), std::fabs(r)});
    ASSERT_EQ(r, 0.5f * l) << "frame " << f << ": the channels were limited differently";
    if (std::fabs(source) < 0.05f) continue;  // too small to read the gain from
    const float gain = l / source;
    ASSERT_GT(gain, 0.0f) << "frame " << f;
    if (lastFrame > 0) steepest = std::max(steepest, std::fabs(gain - lastGain) / static_cast<float>(f - lastFrame));
    lastGain = gain;
    lastFrame = f;
  }
  EXPECT_LE(peak, MixLimiter::kCeiling * 1.00001f);  // to the rounding of the gain
  EXPECT_GT(peak, 0.8f * MixLimiter::kCeiling) << "limited far more than needed";
  // The gain glides: a clamp, or a gain that jumps at each peak, would change it by a large step from one frame to
  // the next.
  EXPECT_LT(steepest, 1.5f / kLag);
}

} // namespace
