// Idle and death animations of every kind.
#include "battle/MonsterTimelines.h"
#include "battle/Records.h"

namespace {

constexpr int kBlank = 128;

// Frames of a fallen fighter in its three phases: fall, lying, blinking out.
struct FighterFall {
  int fall, lying, fading;
};
// Indexed directly by kind, so the rows must keep the order of the kinds' values 0..8. Teto is
// handled before the lookup.
constexpr FighterFall kFighterFalls[9] = {
    {3, 6, 7},     // Swordsman
    {8, 3, 4},     // ShieldBearer (its fall has three steps of its own)
    {3, 6, 7},     // Archer
    {19, 20, 21},  // Mage
    {3, 24, 25},   // Thief
    {3, 4, 5},     // Clown
    {3, 5, 6},     // Beastman
    {3, 4, 5},     // Kyouka
    {4, 5, 6},     // Sikenhani
};

// Two frames shown, two hidden: 40 and 41 show the picture, 42 and 43 blank it.
bool blinkOff(int t) { return t % 4 == 2 || t % 4 == 3; }

void fighterDeath(Actor& a) {
  int t = a.stateTimer;
  if (a.kind == Teto) {
    if (t >= 74) {
      a.retire();
      return;
    }
    // Eleven pictures of four frames each: t = 30 gives 9 and t = 73 gives 19, so retiring at 74
    // ends exactly one pass.
    a.frame = t <= 29 ? 4 : (t - 30) / 4 % 11 + 9;
    return;
  }
  if (t >= 70) {
    a.retire();
    return;
  }
  // A kind outside the table keeps its last picture but is still retired at 70 by the check above.
  if (a.kind < 0 || a.kind > 8) return;
  const FighterFall& f = kFighterFalls[a.kind];
  if (t < 30) {
    if (a.kind == ShieldBearer)
      a.frame = t <= 9 ? 5 : t <= 19 ? (blinkOff(t) ? 7 : 6) : 8;
    else
      a.frame = f.fall;
  } else if (t < 40) {
    a.frame = f.lying;
  } else {
    a.frame = blinkOff(t) ? kBlank : f.fading;
  }
}

void monsterDeath(Actor& a) {
  int t = a.stateTimer;
  bool wisp = isWisp(a.kind);
  // Runs before the end check, so the record is also stepped on the tick that retires the wisp and
  // clears its attack.
  if (wisp) wispDyingStep(a);
  int end, first = 12;
  // The chain relies on the order of the kind values. Each end is 30 frames plus one pass of the
  // pictures chosen below: 30 + 11 * 4 = 74, 30 + 8 * 4 = 62, 30 + 10 * 4 = 70, and for wisps 30 +
  // 8 * 2 = 46.
  if (a.kind <= WhiteSlime) end = 74;
  else if (a.kind <= LargeGolem) end = 62;
  else if (a.kind <= RedBird) end = 70;
  else if (wisp) end = 46, first = 5;
  else end = 70;
  if (t >= end) {
    a.retire();
    return;
  }
  if (t < 30) {
    a.frame = first;
  } else if (a.kind <= WhiteSlime) {
    a.frame = (t - 30) / 4 % 11 + 12;
  } else if (a.kind <= LargeGolem) {
    a.frame = (t - 30) / 4 % 8 + 12;
  } else if (a.kind <= RedBird) {
    a.frame = (t - 30) / 4 % 10 + 12;
  } else if (wisp) {
    a.frame = (t - 30) / 2 % 8 + 12;
  } else {
    a.frame = t < 40 ? 13 : blinkOff(t) ? kBlank : 14;
  }
}

}  // namespace

void Actor::idleAnimation() {
  int t = stateTimer;
  switch (kind) {
    case Mage: {
      int m = t % 100;
      // Rests for 90 frames, then shows frames 1 to 5 for two ticks each: m = 90 gives 1, m = 99
      // gives 5.
      frame = m < 90 ? 0 : (m - 90) / 2 + 1;
      break;
    }
    case Sikenhani: frame = t / 10 % 4; break;
    // The previous frame picks the loop: below 4 it cycles 0..3, otherwise 5 and 6 alternate. Both
    // loops keep themselves going until other code sets the frame.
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
