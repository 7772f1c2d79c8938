// An actor's life cycle, its damage and healing, and its tick (and its attack's) by side and state.
#include "battle/Records.h"

#include "battle/FighterTimelines.h"
#include "battle/MonsterSteps.h"
#include "battle/MonsterTimelines.h"

// Side 2 takes its kind and level from k and lv and gets its stats from setMonsterStats(). Side 1
// ignores both arguments and keeps the kind, level, stats and boxes it held before startFresh(),
// so these must be filled in before the call.
void Actor::placeActor(int px, int py, int s, int st, int sd, int k, int c, int r, int lv) {
  const Actor before = *this;
  startFresh();
  if (sd == 1) {
    kind = before.kind;
    level = before.level;
    worth = before.worth;
    attack = before.attack;
    pace = before.pace;
    range = before.range;
    hp = before.hp;
    maxHp = before.maxHp;
    for (int i = 0; i < 4; ++i) {
      strikeBox[i] = before.strikeBox[i];
      hitBox[i] = before.hitBox[i];
    }
  }
  x = px;
  y = py;
  slot = s;
  state = st;
  side = sd;
  col = c;
  row = r;
  active = true;
  facing = sd;  // a fighter starts facing down, a monster facing left
  if (sd == 2) {
    level = lv;
    kind = k;
    setMonsterStats();
  }
}

void Actor::setState(int s) {
  state = s;
  stateTimer = 0;
}

// Returns true on the blow that brings hp to 0 or below; hp may end negative. The strike functions
// skip bodies already at 0, since another hit would restart the fall through setState(2).
bool Actor::takeDamage(int d) {
  hp -= d;
  hitFlash = 15;
  if (hp <= 0) {
    setState(2);
    // A yellow wisp's returned shot keeps flying after the wisp falls.
    if (kind != YellowWisp) strike.clearAttack();
    return true;
  }
  return false;
}

void Actor::heal(double h) {
  hp += h;
  if (hp > maxHp) hp = maxHp;
}

void Actor::withdraw() {
  active = false;
  strike.clearAttack();
  hitFlash = 0;
}

void Actor::retire() {
  active = false;
  removedNotice = true;
  strike.clearAttack();
  hitFlash = 0;
}

// Reading clears the notice, so one retire() is reported at most once; withdraw() does not raise
// it.
bool Actor::takeRemovedNotice() {
  bool notice = removedNotice;
  removedNotice = false;
  return notice;
}

int Actor::shakeOffset() const {
  if (hitFlash <= 0) return 0;
  return hitFlash % 2 == 1 ? -2 : 2;
}

void Actor::tick() {
  if (side == 1) {
    switch (state) {
      case 0: idleAnimation(); break;
      case 1: fighterAttackTimeline(*this); break;
      case 2: deathAnimation(); break;
      case 3:
        idleAnimation();
        // The increment at the end of tick() still runs after this reset, so state 0 enters its
        // first tick with the timer at 1.
        if (stateTimer >= 240) setState(0);
        break;
      default: break;
    }
  } else if (side == 2) {
    switch (state) {
      case 0: walk(*this); break;
      case 1: monsterAttackTimeline(*this); break;
      case 2: deathAnimation(); break;
      default: break;
    }
  }
  if (hitFlash > 0) --hitFlash;
  ++stateTimer;
}

void AttackRecord::stepAttack() {
  if (live) {
    if (side == 1) fighterRecordRule(*this);
    else monsterRecordRule(*this);
    ++age;
  } else {
    striking = false;
    visible = false;
    age = 0;
  }
}
