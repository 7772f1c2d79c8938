#pragma once
// The 60 Hz limiter and frame-rate meter. Each block of 60 frames is scheduled against its own frame 0, so a late
// frame is made up within its block but lateness never carries into the next block.
struct FramePacer {
  int frameIndex;       // position of the current frame in its block, 0..59
  int blockStart;       // clock (ms) at the end of frame 0 of the block
  int frameTimes[60];   // ms between the ends of successive frames
  double averageFrameMs;  // mean over the last complete block; 0 until the first is complete

  void wait();
  void drawMeter(int x, int y) const;
  // A clock reading `now` below the earlier reading `last` (a wrap, or a clock set back) shifts the schedule by
  // the difference to the reading `expected` in its place.
  void followClock(int now, int last, long long expected);
};

// Clock value at the end of the previous frame, once per program; 0 at start.
extern int lastFrameEnd;
