#include "battle/MonsterTimelines.h"

#include <numbers>

#include "battle/Attack.h"
#include "battle/Records.h"
#include "platform/Platform.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Heading of a shot thrown in a facing direction.
double facingHeading(int facing) {
  switch (facing) {
    case kUp: return 3 * kPi / 2;
    case kDown: return kPi / 2;
    case kLeft: return kPi;
    default: return 0;
  }
}

// Frame for the facing: up, down, and one frame for both sides.
int facingFrame(int facing, int up, int down, int side) { return facing == kUp ? up : facing == kDown ? down : side; }

// The blow of slimes, golems and birds: a box in the neighbouring cell. False for a facing that
// has no box.
bool startBlow(Actor& m) {
  const double* sb = m.strikeBox;
  switch (m.facing) {
    case kUp: m.strike.startAttack(m.x + sb[0], m.y - sb[1] - sb[3], sb[2], sb[3], m.attack, m.kind, 2); return true;
    case kDown: m.strike.startAttack(m.x + sb[0], m.y + sb[1], sb[2], sb[3], m.attack, m.kind, 2); return true;
    case kLeft: m.strike.startAttack(m.x - sb[1] - sb[3], m.y + sb[0], sb[3], sb[2], m.attack, m.kind, 2); return true;
    case kRight: m.strike.startAttack(m.x + sb[1], m.y + sb[0], sb[3], sb[2], m.attack, m.kind, 2); return true;
    default: return false;
  }
}

// Slimes, golems and birds strike once at t = 0 and animate until they walk on.
void blowTimeline(Actor& m, int up, int down, int side, int lastStep, int end) {
  const int t = m.stateTimer;
  if (t == 0) {
    m.frame = facingFrame(m.facing, up, down, side);
    if (!startBlow(m)) {
      m.setState(0);
      return;
    }
  } else if (t % 4 == 0 && t <= lastStep) {
    ++m.frame;
  }
  if (t == end) m.setState(0);
}

void wispTimeline(Actor& m) {
  const int t = m.stateTimer;
  if (t > 42) {
    m.setState(0);
    return;
  }
  m.frame = t / 8 % 4 + facingFrame(m.facing, 8, 4, 0);
  if (t != 0 || m.strike.live) return;
  const double* sb = m.strikeBox;
  if (m.kind == YellowWisp)
    m.strike.startMissile(m.x - 1, m.y - 1, 2, 2, m.attack, m.kind, 2, facingHeading(m.facing));
  else
    m.strike.startAttack(m.x - sb[1], m.y - sb[0], sb[3], sb[2], m.attack, m.kind, 2);
}

// The rogue stops to throw a knife in a random direction, spread up to 45 degrees either way.
void rogueTimeline(Actor& m) {
  const int t = m.stateTimer;
  if (t == 0) {
    m.facing = RandomUpTo(3);
    m.frame = facingFrame(m.facing, 21, 18, 15);
  } else if (t == 4) {
    ++m.frame;
  } else if (t == 8) {
    ++m.frame;
    const double spread = (RandomUpTo(9000) - 4500) * kPi / 18000;
    const double* sb = m.strikeBox;
    m.strike.startMissile(m.x - 4, m.y - 4, sb[2], sb[3], m.attack, m.kind, 2, facingHeading(m.facing) + spread);
  }
  if (t >= 20) m.setState(0);
}

}  // namespace

void monsterAttackTimeline(Actor& m) {
  if (isSlime(m.kind)) {
    if (m.stateTimer == 0) {
      m.frame = facingFrame(m.facing, 26, 25, 24);
      if (!startBlow(m)) m.setState(0);
    } else if (m.stateTimer == 1) {
      m.setState(0);
    }
  } else if (isGolem(m.kind)) {
    blowTimeline(m, 38, 29, 20, 32, 36);
  } else if (isBird(m.kind)) {
    blowTimeline(m, 42, 32, 22, 36, 40);
  } else if (isWisp(m.kind)) {
    wispTimeline(m);
  } else if (m.kind == RogueKyouka) {
    rogueTimeline(m);
  }
  m.strike.stepAttack();  // stepped whether live or not
}

void monsterRecordRule(AttackRecord& r) {
  const int a = r.age;
  if (isSlime(r.kind)) {
    if (a == 0) r.striking = true;
    if (a == 1) r.clearAttack();
  } else if (isGolem(r.kind)) {
    if (a == 20) r.striking = true;
    if (a == 24) r.clearAttack();
  } else if (isBird(r.kind)) {
    if (a == 28) r.striking = true;
    if (a == 32) r.clearAttack();
  } else if (r.kind == YellowWisp) {
    if (a == 0) {
      r.striking = true;
      r.visible = true;
    }
    if (a >= 200) r.clearAttack();
    // The shot hangs by the wisp for about ten frames, jumps, drifts back a little, then flies.
    r.fly(a >= 30 ? 1.5 : 1.5 / (301 - 30 * a));
    r.effectFrame = a / 2 % 2 + 21;
  } else if (r.kind == GreenWisp || r.kind == BlueWisp) {
    if (a == 0) {
      r.striking = true;
      r.visible = true;
    }
    if (a >= 32) r.clearAttack();
    r.effectFrame = a / 8 % 4 + (r.kind == GreenWisp ? 23 : 27);
  } else if (r.kind == RogueKyouka) {
    if (a == 0) r.striking = true;
    if (a > 6) r.clearAttack();
    r.fly(18);
  }
}

void wispDyingStep(Actor& w) {
  if (w.stateTimer == 0 && (w.kind == GreenWisp || w.kind == BlueWisp)) {
    const double* sb = w.strikeBox;
    w.strike.startAttack(w.x - sb[0], w.y - sb[1], sb[2], sb[3], w.attack, w.kind, 2);
  }
  w.strike.stepAttack();
}

void yellowWispReturnFire(Actor& w, const Actor& f) {
  w.strike.startMissile(w.x - 1, w.y - 1, 2, 2, w.attack, YellowWisp, 2, headingToward(w.x, w.y, f.x, f.y));
}
