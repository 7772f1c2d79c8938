#pragma once
// Attack timelines checked step by step: an actor in its attack state is ticked from t = 0 and every step is held
// against the picture, the attack box, the striking steps and the recovery the timeline lists.
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>

#include "tests/battle/BattleFixture.h"

namespace timeline {

// How many of the listed steps have been reached by step t.
inline int reached(int t, std::initializer_list<int> steps) {
  int n = 0;
  for (int s : steps) n += s <= t;
  return n;
}
// Steps every `every` frames from `first` to `last`, reached by t.
inline int every(int t, int first, int last, int step) {
  if (t < first) return 0;
  return (std::min(t, last) - first) / step + 1;
}

struct Box {
  double x, y, w, h;
};

// One attack state from its first step until the actor recovers.
struct Timeline {
  std::string what;
  std::function<int(int)> frame;  // picture after step t
  int recoverAt;                  // the step that sets state 0
  int startAt;                    // the step that starts the attack, -1 none
  Box box;                        // relative to the actor's position
  int strikeFrom, strikeTo;       // steps at which the record is striking (inclusive), -1 none
  int endAt;                      // the step after which the record is no longer live
};

// The timeline's own test checks when it strikes.
constexpr int kAnyStrike = -2;

// Runs the actor's ticks from t = 0 and checks every step against the timeline.
inline void runTimeline(Actor& a, const Timeline& tl) {
  const double x0 = a.x, y0 = a.y;
  for (int t = 0; t <= tl.recoverAt; ++t) {
    ASSERT_EQ(a.state, 1) << tl.what << " t=" << t;
    ASSERT_EQ(a.stateTimer, t) << tl.what;
    a.tick();
    EXPECT_EQ(a.frame, tl.frame(t)) << tl.what << " t=" << t;
    EXPECT_EQ(a.state, t == tl.recoverAt ? 0 : 1) << tl.what << " t=" << t;
    if (tl.startAt < 0) {
      EXPECT_FALSE(a.strike.live) << tl.what << " t=" << t;
      continue;
    }
    if (t == tl.startAt) {
      EXPECT_NEAR(a.strike.x, x0 + tl.box.x, 1e-9) << tl.what;
      EXPECT_NEAR(a.strike.y, y0 + tl.box.y, 1e-9) << tl.what;
      EXPECT_DOUBLE_EQ(a.strike.w, tl.box.w) << tl.what;
      EXPECT_DOUBLE_EQ(a.strike.h, tl.box.h) << tl.what;
      EXPECT_EQ(a.strike.power, a.attack) << tl.what;
    }
    const bool live = t >= tl.startAt && t < tl.endAt;
    EXPECT_EQ(a.strike.live, live) << tl.what << " t=" << t;
    if (tl.strikeFrom != kAnyStrike) {
      EXPECT_EQ(a.strike.striking, t >= tl.strikeFrom && t <= tl.strikeTo) << tl.what << " t=" << t;
    }
  }
}

inline Box swingBox(int facing, const double* sb) {
  switch (facing) {
    case kUp: return {sb[0], -sb[1] - sb[3], sb[2], sb[3]};
    case kDown: return {sb[0], sb[1], sb[2], sb[3]};
    case kLeft: return {-sb[1] - sb[3], sb[0], sb[3], sb[2]};
    default: return {sb[1], sb[0], sb[3], sb[2]};
  }
}

}  // namespace timeline
