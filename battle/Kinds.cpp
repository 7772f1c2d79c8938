// Statistics of the fighter and monster kinds by level, from the tables of battle/Kinds.h.
#include "battle/Kinds.h"

#include <cmath>

#include "battle/Records.h"
#include "platform/Platform.h"

namespace {

void setBox(double (&box)[4], const double (&from)[4]) {
  for (int i = 0; i < 4; ++i) box[i] = from[i];
}

// Extra recovery frames of an attack; stays fractional where the formula is.
double fighterPace(const FighterKind& k, int level) {
  double l = level;
  return k.paceBase + k.pacePerLevel * l + k.paceOverLevel / l;
}

// Kinds that do not strike gain only hit points by level.
enum class LevelStats { All, HitPointsOnly };

void setFighterLevelStats(Actor& a, LevelStats stats) {
  const FighterKind* k = fighterKind(a.kind);
  if (!k) return;
  a.maxHp = k->hpPerLevel * a.level;
  if (stats == LevelStats::All) {
    a.attack = k->attackPerLevel * a.level;
    a.pace = fighterPace(*k, a.level);
  }
  a.hp = a.maxHp;
}

}  // namespace

void Actor::assignFighterKind(int k) {
  level = 1;
  kind = k;
  side = 1;
  const FighterKind* f = fighterKind(k);
  if (!f) return;
  range = f->range;
  worth = f->worth;
  setBox(strikeBox, f->strikeBox);
  setBox(hitBox, {-16, -16, 32, 32});
  setFighterLevelStats(*this, LevelStats::All);
}

void Actor::levelUp() {
  ++level;
  const FighterKind* f = fighterKind(kind);
  setFighterLevelStats(*this, f && f->hitPointsOnly ? LevelStats::HitPointsOnly : LevelStats::All);
}

void Actor::setMonsterStats() {
  const MonsterKind* m = monsterKind(kind);
  if (!m) return;
  // Levels reach tens of thousands: products are formed in double.
  double l = level;
  int r = RandomUpTo(m->speedRoll);
  maxHp = m->hpPerLevel * l + m->hpBase;
  attack = static_cast<int>(std::trunc(m->attackPerLevel * l)) + m->attackBase;
  worth = m->worth;
  pace = m->steadyPace ? m->pace : m->pace + r / 100.0;
  range = 0;
  setBox(strikeBox, m->strikeBox);
  setBox(hitBox, m->hitBox);
  hp = maxHp;
  if (level >= 50) {
    maxHp *= m->bonus.hpFactor;
    attack = static_cast<int>(std::trunc(attack * m->bonus.attackFactor));
    pace += m->bonus.paceGain;
  }
  hp = maxHp;
}
