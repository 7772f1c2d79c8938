#include "platform/MixLimiter.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace plat {

void MixLimiter::reset(int rate, int channelCount) {
  *this = MixLimiter{};
  channels = std::clamp(channelCount, 1, kMaxChannels);
  std::fill(std::begin(need), std::end(need), 1.0f);
  std::fill(std::begin(held), std::end(held), 1.0);
  // Back to unity over about 80 ms: quick enough not to duck the music after a short peak, slow enough not to
  // pump on a drum beat.
  release = 1.0 - std::exp(-1.0 / (0.08 * std::max(rate, 1)));
}

void MixLimiter::process(float* samples, int frames) {
  for (int f = 0; f < frames; ++f) {
    float* frame = samples + f * channels;
    float peak = 0.0f;
    for (int c = 0; c < channels; ++c) peak = std::max(peak, std::fabs(frame[c]));
    const float needed = peak > kCeiling ? kCeiling / peak : 1.0f;
    need[needPos] = needed;
    needPos = needPos == kLookahead ? 0 : needPos + 1;
    sinceNeed = needed < 1.0f ? 0 : std::min(sinceNeed + 1, kLookahead + 1);
    // The least gain any frame still in the look-ahead needs; unity without a search when none needed less.
    float least = 1.0f;
    if (sinceNeed <= kLookahead)
      for (float g : need) least = std::min(least, g);
    // Dips at once, recovers slowly; snapped to unity once within a hair of it, so the quiet is passed exactly.
    gain = std::min(static_cast<double>(least), gain + (1.0 - gain) * release);
    if (gain > 0.9999) gain = 1.0;
    // The mean of the last kLookahead gains reaches a dip's depth just as the frame that asked for it comes out.
    heldBelow += (gain < 1.0) - (held[pos] < 1.0);
    heldSum += gain - held[pos];
    held[pos] = gain;
    if (heldBelow == 0) heldSum = kLookahead;
    const float applied = heldBelow == 0 ? 1.0f : static_cast<float>(heldSum / kLookahead);
    float* slot = delay + pos * channels;
    for (int c = 0; c < channels; ++c) {
      const float out = slot[c];
      slot[c] = frame[c];
      frame[c] = out * applied;
    }
    pos = pos + 1 == kLookahead ? 0 : pos + 1;
  }
}

} // namespace plat
