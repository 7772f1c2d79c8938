#pragma once
// The last stage of the mix. Music and effects at full volume add up past full scale now and then (several
// effects at once, a hit on a drum beat); a clamp would square those peaks off into a crackle. This gain looks a
// little ahead, dips just enough before such a peak and eases back after it, so the sum stays under the ceiling
// with its shape kept. While nothing goes past the ceiling it passes every sample exactly as it came, only later
// by the look-ahead.
namespace plat {

struct MixLimiter {
  static constexpr int kLookahead = 64;  // frames, 1.5 ms at 44.1 kHz
  static constexpr int kMaxChannels = 8;
  static constexpr float kCeiling = 0.891f;  // -1 dBFS, so a resampler after us has room for its overshoot

  int channels = 2;
  double release = 0.0;  // per-frame share of the way back to unity gain

  // Interleaved frames, kLookahead of them, read back as they are overwritten.
  float delay[kLookahead * kMaxChannels] = {};
  // The gain each of the last kLookahead + 1 input frames needs, and the gains of the last kLookahead output
  // frames, whose mean is applied.
  float need[kLookahead + 1] = {};
  double held[kLookahead] = {};
  int pos = 0, needPos = 0;
  int sinceNeed = kLookahead + 1;  // frames since one needed less than unity
  int heldBelow = 0;               // entries of `held` under unity
  double heldSum = kLookahead;
  double gain = 1.0;  // after the release, before the averaging (in double: in float it stalls short of unity)

  // Starts over, silent, for a device of that rate and channel count (at most kMaxChannels).
  void reset(int rate, int channelCount);
  // Limits `frames` interleaved frames in place.
  void process(float* samples, int frames);
};

} // namespace plat
