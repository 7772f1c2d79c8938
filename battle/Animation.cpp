// Idle and death animations of every kind.
#include "battle/MonsterTimelines.h"
#include "battle/Records.h"

namespace {

// Two ticks shown, two blank: t = 40 and 41 are visible, 42 and 43 are not.
bool blinkOff(int t) { return t % 4 == 2 || t % 4 == 3; }

void fighterDeath(Actor& a) {
  int t = a.stateTimer;
  if (a.kind == Teto) {
    if (t >= 74) {
      a.retire();
      return;
    }
    // From tick 30 frames 9..19 play once at 4 ticks each: t = 30 gives 9, t = 73 gives 19, and
    // tick 74 retires.
    a.frame = t <= 29 ? 4 : (t - 30) / 4 % 11 + 9;
    return;
  }
  if (t >= 70) {
    a.retire();
    return;
  }
  const FighterKind* k = fighterKind(a.kind);
  if (!k) return;
  const FighterFall& f = k->fall;
  if (t < 30) {
    // The ShieldBearer's fall has three steps of its own, the last of them its table's.
    if (a.kind == ShieldBearer)
      a.frame = t <= 9 ? 5 : t <= 19 ? (blinkOff(t) ? 7 : 6) : f.fall;
    else
      a.frame = f.fall;
  } else if (t < 40) {
    a.frame = f.lying;
  } else {
    a.frame = blinkOff(t) ? kBlankFrame : f.fading;
  }
}

void monsterDeath(Actor& a) {
  int t = a.stateTimer;
  // Runs ahead of the end check, so a wisp's step also sees the tick in which it retires.
  if (isWisp(a.kind)) wispDyingStep(a);
  const MonsterKind* k = monsterKind(a.kind);
  const MonsterFall f = k ? k->fall : kRogueFall;
  if (t >= f.end) {
    a.retire();
    return;
  }
  if (t < 30) {
    a.frame = f.fall;
  } else if (f.frames > 0) {
    a.frame = (t - 30) / f.step % f.frames + 12;
  } else {
    a.frame = t < 40 ? 13 : blinkOff(t) ? kBlankFrame : 14;
  }
}

}  // namespace

void Actor::idleAnimation() {
  int t = stateTimer;
  switch (kind) {
    case Mage: {
      int m = t % 100;
      frame = m < 90 ? 0 : (m - 90) / 2 + 1;
      break;
    }
    case Sikenhani: frame = t / 10 % 4; break;
    // The previous frame picks the loop: below 4 it cycles 0..3, from 4 up it alternates 5 and 6,
    // and stays there until something else sets a lower frame.
    case Teto: frame = frame < 4 ? t / 10 % 4 : t / 10 % 2 + 5; break;
    default: {
      int m = t % 100;
      frame = m < 96 ? 0 : m < 98 ? 1 : 2;
      break;
    }
  }
}

void Actor::deathAnimation() {
  if (side == 1)
    fighterDeath(*this);
  else
    monsterDeath(*this);
}
