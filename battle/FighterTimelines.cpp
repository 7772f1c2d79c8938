/*
 * Plays a fighter's attack tick by tick and decides when its blow counts. fighterAttackTimeline
 * picks the kind's routine, which sets the picture from the state timer, starts the attack record
 * at a fixed frame and finally returns the fighter to state 0. The record then runs on its own
 * age, by which fighterRecordRule switches striking on and clears the record. Most routines add
 * the fighter's pace to their length, so a smaller pace means quicker attacks.
 */
#include "battle/FighterTimelines.h"

#include "battle/Attack.h"
#include "battle/Records.h"

namespace {

void recover(Actor& f) { f.setState(0); }

// The swing of the Swordsman and the Beastman: a box in front of it by facing. False for a facing
// that has no box.
bool startSwing(Actor& f, int up, int down, int left, int right) {
  const double* sb = f.strikeBox;
  // The strike box is read relative to the facing: sideways offset, gap ahead, width across,
  // depth. The Swordsman's {-18, 29, 36, 15} gives a 36 by 15 box at (x - 18, y - 44) facing up
  // and, with the sides swapped, 15 by 36 at (x - 44, y - 18) facing left.
  switch (f.facing) {
    case kUp:
      f.frame = up;
      f.strike.startAttack(f.x + sb[0], f.y - sb[1] - sb[3], sb[2], sb[3], f.attack, f.kind, 1);
      return true;
    case kDown:
      f.frame = down;
      f.strike.startAttack(f.x + sb[0], f.y + sb[1], sb[2], sb[3], f.attack, f.kind, 1);
      return true;
    case kLeft:
      f.frame = left;
      f.strike.startAttack(f.x - sb[1] - sb[3], f.y + sb[0], sb[3], sb[2], f.attack, f.kind, 1);
      return true;
    case kRight:
      f.frame = right;
      f.strike.startAttack(f.x + sb[1], f.y + sb[0], sb[3], sb[2], f.attack, f.kind, 1);
      return true;
    default:
      return false;
  }
}

void swordsman(Actor& f, int t) {
  if (t == 0 && !startSwing(f, 15, 8, 29, 22)) {
    recover(f);
    return;
  }
  // Six steps after the first picture, so each facing uses seven in a row: 8..14 for down, 15..21
  // for up.
  if (t == 3 || t == 6 || t == 12 || t == 35 || t == 38 || t == 41) ++f.frame;
  // At level 1 the pace is 180 - 1 = 179, so the attack ends at t = 234.
  if (f.pace + 55 <= t) recover(f);
}

void beastman(Actor& f, int t) {
  if (t == 0 && !startSwing(f, 49, 28, 7, 7)) {
    recover(f);
    return;
  }
  // Twenty steps, at t = 4 to 80, so down runs through pictures 28..48 and up through 49..69.
  if (t > 0 && t <= 80 && t % 4 == 0) ++f.frame;
  if (f.pace + 84 <= t) recover(f);
}

// Starts no attack record, and its length of 40 does not depend on pace.
void shieldBearer(Actor& f, int t) {
  if (t == 0) f.frame = 5;
  if (t == 10 || t == 20 || t == 30) ++f.frame;
  if (t == 40) recover(f);
}

void archer(Actor& f, int t) {
  if (t == 0) {
    switch (f.facing) {
      case kUp: f.frame = 11; break;
      case kDown: f.frame = 8; break;
      case kLeft: f.frame = 14; break;
      case kRight: f.frame = 17; break;
      default: recover(f); return;
    }
  }
  if (t == 5) ++f.frame;
  if (t == 10) {
    ++f.frame;
    // Half the 16 pixel box is taken off both ways, so the arrow starts centred on the archer.
    f.strike.startMissile(f.x - 8, f.y - 8, f.strikeBox[2], f.strikeBox[3], f.attack, f.kind, 1, f.angle);
  }
  if (f.pace + 20 < t) recover(f);
}

// Returns the picture passed in on frames where nothing changes, so each one holds until the next
// entry.
int mageFrame(int t, int frame) {
  switch (t) {
    case 0: return 6;
    case 6: return 7;
    case 10: return 8;
    case 12: return 9;
    case 13: return 10;
    case 17: return 11;
    case 23: return 12;
    case 86: return 15;
    case 91: return 16;
    case 95: return 17;
    default: break;
  }
  // The spell's shimmer: 13 and 14 alternate every two frames.
  if (t >= 35 && t <= 79 && (t - 35) % 4 == 0) return 13;
  if (t >= 37 && t <= 81 && (t - 37) % 4 == 0) return 14;
  return frame;
}

// A burst of the strike box's size centred on the aim point the battle tick stored.
void startAimed(Actor& f, int power) {
  const double* sb = f.strikeBox;
  f.strike.startAttack(sb[0] - sb[2] / 2, sb[1] - sb[3] / 2, sb[2], sb[3], power, f.kind, 1);
}

void mage(Actor& f, int t) {
  f.frame = mageFrame(t, f.frame);
  // Without an aim point the burst is left out, but the animation and recovery still run in full.
  if (t == kMageBurstFrame && f.strikeBox[0] < kNoAim) startAimed(f, f.attack);
  if (f.pace + 97 <= t) recover(f);
}

void thief(Actor& f, int t) {
  const double* sb = f.strikeBox;
  if (t == 18) f.strike.startAttack(f.x + sb[0], f.y + sb[1], sb[2], sb[3], f.attack, f.kind, 1);
  // Twelve pictures of three ticks each; recovery is tested only once they have all been shown,
  // however small the pace.
  if (t < 36) f.frame = t / 3 % 12 + 12;
  else if (f.pace + 36 <= t) recover(f);
}

void clown(Actor& f, int t) {
  const double* sb = f.strikeBox;
  // Power is 0. Each restart is stepped in the same tick, so the record rule keeps meeting it at
  // age 0, its only striking age.
  f.strike.startAttack(f.x + sb[0], f.y + sb[1], sb[2], sb[3], 0, f.kind, 1);  // marks, restarted every frame
  if (t == 0) f.frame = 6;
  if (t == 10) f.frame = 7;
  if (t == 20) recover(f);
}

void kyouka(Actor& f, int t) {
  if (t == 0) {
    f.auxA = 0;  // forget the monsters the last knife pierced
    f.auxB = 0;
    f.frame = f.facing == kUp ? 9 : f.facing == kDown ? 6 : 12;
  }
  if (t == 4) ++f.frame;
  if (t == 8) {
    ++f.frame;
    f.strike.startMissile(f.x - 4, f.y - 4, f.strikeBox[2], f.strikeBox[3], f.attack, f.kind, 1, f.angle);
  }
  if (f.pace + 15 < t) recover(f);
}

// Entered only when hit: guard (t 0..19), dodge (20..39) or counter (40..69).
void sikenhani(Actor& f, int t) {
  if (t <= 19) {
    // The timer's starting value selects the reaction; recovering on the last frame of guard and
    // dodge keeps one from running into the next.
    f.frame = 7;
    if (t == 19) recover(f);
  } else if (t <= 39) {
    f.frame = t / 2 % 2 + 8;
    if (t == 39) recover(f);
  } else {
    if (t == 40) f.frame = 10;
    if (t == 45 || t == 50 || t == 55) ++f.frame;
    // The power comes from auxB, not from the attack value.
    if (t == kSikenhaniCounterFrame) startAimed(f, f.auxB);
    if (t >= 70) recover(f);
  }
}

}  // namespace

// Clearing ages bound the blow: the Swordsman strikes at ages 12..34, the Beastman at 36..39, an
// arrow at 0..9 and Kyouka's knife at 0..6.
void fighterRecordRule(AttackRecord& r) {
  const int a = r.age;
  switch (r.kind) {
    case Swordsman:
      if (a == 12) r.striking = true;
      if (a >= 35) r.clearAttack();
      break;
    case Archer:
      if (a == 0) r.striking = true;
      if (a > 9) r.clearAttack();
      r.fly(15);
      break;
    case Mage:
      if (a == 0) r.visible = r.striking = true;
      if (a >= 32) r.clearAttack();
      r.effectFrame = a / 4 % 8 + 1;
      break;
    case Thief:
      if (a == 0) r.visible = true;
      r.striking = a % 3 == 0 && a < 12;  // four strikes, at a = 0, 3, 6, 9
      if (a == 12) r.clearAttack();
      r.effectFrame = a % 12 + 9;
      break;
    case Clown:
      if (a == 0) r.striking = true;
      if (a > 0) r.clearAttack();
      break;
    case Beastman:
      if (a == 36) r.striking = true;
      if (a >= 40) r.clearAttack();
      break;
    case Kyouka:
      if (a == 0) r.striking = true;
      if (a > 6) r.clearAttack();
      r.fly(18);
      break;
    case Sikenhani:
      if (a == 0) r.visible = r.striking = true;
      if (a >= 20) r.clearAttack();
      r.effectFrame = a / 4 % 5 + 32;
      break;
    default:
      r.clearAttack();  // the Shield bearer and Teto have no attack of their own
      break;
  }
}

void fighterAttackTimeline(Actor& f) {
  // Copied once, so a routine's later tests still see this tick's frame after recover has run.
  const int t = f.stateTimer;
  switch (f.kind) {
    case Swordsman: swordsman(f, t); break;
    case ShieldBearer: shieldBearer(f, t); break;
    case Archer: archer(f, t); break;
    case Mage: mage(f, t); break;
    case Thief: thief(f, t); break;
    case Clown: clown(f, t); break;
    case Beastman: beastman(f, t); break;
    case Kyouka: kyouka(f, t); break;
    case Sikenhani: sikenhani(f, t); break;
    default: recover(f); break;
  }
  // Comes after the routine so that a record started in this tick takes its first step at once.
  if (f.strike.live) f.strike.stepAttack();
}
