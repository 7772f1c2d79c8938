#pragma once
// Brings the pad's cursor to a point as a player would, one frame at a time: the stick at full tilt from afar, a
// small tilt near it, the d-pad for the last pixels. Only the headless pad's own controls are used.
#include <cmath>

#include "platform/Platform.h"
#include "platform/PlatformHeadless.h"

namespace padsteer {

// Sets the pad for the coming frame; true when the cursor is on (x, y) already (the stick is let go then).
inline bool toward(int x, int y) {
  int cx = 0, cy = 0;
  ReadPadCursor(&cx, &cy);
  const int dx = x - cx, dy = y - cy;
  for (int b : {PAD_UP, PAD_DOWN, PAD_LEFT, PAD_RIGHT}) headless::SetPadButton(b, false);
  if (dx == 0 && dy == 0) {
    headless::SetPadStick(0, 0);
    return true;
  }
  const double d = std::hypot(dx, dy);
  if (d > 40) {
    headless::SetPadStick(dx / d, dy / d);
  } else if (d > 6) {
    headless::SetPadStick(0.45 * dx / d, 0.45 * dy / d);
  } else {
    headless::SetPadStick(0, 0);
    // A tap: pressed and let go before the frame, one pixel.
    auto tap = [](int button) {
      headless::SetPadButton(button, true);
      headless::SetPadButton(button, false);
    };
    if (dx > 0) tap(PAD_RIGHT);
    if (dx < 0) tap(PAD_LEFT);
    if (dy > 0) tap(PAD_DOWN);
    if (dy < 0) tap(PAD_UP);
  }
  return false;
}

// Steers to (x, y) running `frame` (one game frame, false when the game ended) until the cursor is there.
template <class Frame>
bool steer(int x, int y, Frame frame, int limit = 600) {
  for (int i = 0; i < limit; ++i) {
    if (toward(x, y)) return true;
    if (!frame()) return false;
  }
  return toward(x, y);
}

// A button held for one frame and let go for the next, as a press of the pad.
template <class Frame>
void press(int button, Frame frame) {
  headless::SetPadButton(button, true);
  frame();
  headless::SetPadButton(button, false);
  frame();
}

}  // namespace padsteer
