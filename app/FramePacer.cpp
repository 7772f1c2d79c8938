#include "app/FramePacer.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/Platform.h"

int lastFrameEnd = 0;

namespace {

constexpr int kBlockMs = 1000;

// Milliseconds after the block's frame 0 at which frame `index` may end; frame 0 ends the block.
int64_t slotOffset(int index) { return index == 0 ? kBlockMs : static_cast<int64_t>(index * 16.666666666666668); }

int clampToInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

} // namespace

void FramePacer::followClock(int now, int last, long long expected) {
  if (now >= last) return;
  // The clock wrapped or was set back: move the schedule along, as if the clock had read `expected`.
  const int64_t by = static_cast<int64_t>(now) - expected;
  blockStart = clampToInt(blockStart + by);
  lastFrameEnd = clampToInt(lastFrameEnd + by);
}

void FramePacer::wait() {
  const int before = MillisecondClock();
  followClock(before, lastFrameEnd, lastFrameEnd);  // the work's time across a wrap is not known: count none
  int64_t delay = 0;
  if (frameIndex != 0 || lastFrameEnd != 0) delay = blockStart + slotOffset(frameIndex) - before;
  // Never more than one block, whatever the clock did.
  delay = std::clamp<int64_t>(delay, 0, kBlockMs);
  if (delay > 0) SleepMilliseconds(static_cast<int>(delay));
  const int now = MillisecondClock();
  followClock(now, before, before + delay);  // across a wrap the sleep took what it was asked for
  if (frameIndex == 0) blockStart = now;
  frameTimes[frameIndex] = clampToInt(static_cast<int64_t>(now) - lastFrameEnd);
  lastFrameEnd = now;
  if (frameIndex == 59) {
    int64_t sum = 0;
    for (int t : frameTimes) sum += t;
    averageFrameMs = static_cast<double>(sum) / 60.0;
  }
  frameIndex = (frameIndex + 1) % 60;
}

void FramePacer::drawMeter(int x, int y) const {
  if (averageFrameMs != 0.0) DrawTextFormat(x, y, MakeColor(255, 255, 255), "[%.1f]", 1000.0 / averageFrameMs);
}
