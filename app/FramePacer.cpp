#include "app/FramePacer.h"

#include "platform/Platform.h"

int lastFrameEnd = 0;

void FramePacer::wait() {
  int delay;
  if (frameIndex == 0) {
    delay = lastFrameEnd == 0 ? 0 : blockStart + 1000 - MillisecondClock();
  } else {
    delay = static_cast<int>(blockStart + frameIndex * 16.666666666666668) - MillisecondClock();
  }
  if (delay > 0) SleepMilliseconds(delay);
  int now = MillisecondClock();
  if (frameIndex == 0) blockStart = now;
  frameTimes[frameIndex] = now - lastFrameEnd;
  lastFrameEnd = now;
  if (frameIndex == 59) {
    int sum = 0;
    for (int t : frameTimes) sum += t;
    averageFrameMs = sum / 60.0;
  }
  frameIndex = (frameIndex + 1) % 60;
}

void FramePacer::drawMeter(int x, int y) const {
  if (averageFrameMs != 0.0) DrawTextFormat(x, y, MakeColor(255, 255, 255), "[%.1f]", 1000.0 / averageFrameMs);
}
