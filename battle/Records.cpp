/*
 * Changes attack records, obstacles and hit effects in place. An attack is started, may fly, and
 * ends when cleared; an obstacle is placed, takes damage until its hit points run out, then is
 * stepped through its ruin. Timers count calls, so an extra call in a frame speeds them up.
 */
#include "battle/Records.h"

#include <cmath>

// --- Attack records ---

void AttackRecord::startAttack(double bx, double by, double bw, double bh, int p, int k, int s) {
  // Leaves striking false: the per-kind rule turns it on later, for golems at age 20.
  startFresh();
  x = bx;
  y = by;
  w = bw;
  h = bh;
  power = p;
  kind = k;
  side = s;
  live = true;
}

void AttackRecord::startMissile(double bx, double by, double bw, double bh, int p, int k, int s, double hd) {
  startAttack(bx, by, bw, bh, p, k, s);
  heading = hd;
  visible = true;
}

void AttackRecord::clearAttack() {
  striking = false;
  live = false;
  visible = false;
}

void AttackRecord::clearStrike() { striking = false; }

void AttackRecord::fly(double speed) {
  x += speed * std::cos(heading);
  y += speed * std::sin(heading);
}

// --- Obstacles ---

void Obstacle::placeObstacle(double px, double py, int s, int sd, int k, int c, int r) {
  // A reused slot keeps nothing of its last building: no crumbling count, no shake.
  startFresh();
  active = true;
  x = px;
  y = py;
  slot = s;
  side = sd;
  kind = k;
  col = c;
  row = r;
  level = 1;
  if (const BuildingKind* b = buildingKind(k)) {
    upgradeCost = b->upgradeCost;
    price = b->gold;
    maxHp = b->hpPerLevel;
  }
  box[0] = -16;
  box[1] = -16;
  box[2] = 32;
  box[3] = 32;
  // Must follow the lookup; a kind with no building entry leaves both at 0.
  hp = maxHp;
}

void Obstacle::upgradeObstacle() {
  ++level;
  if (const BuildingKind* b = buildingKind(kind)) maxHp = level * b->hpPerLevel;
  hp = maxHp;
}

bool Obstacle::damageObstacle(int d) {
  hp -= d;
  shakeTimer = 15;
  if (hp <= 0) {
    // Out of reach of every attack box while it crumbles.
    box[0] = 1000;
    box[1] = 1000;
    return true;
  }
  return false;
}

void Obstacle::ruinStep() {
  if (ruinTimer >= 30) {
    ruinTimer = 0;
    active = false;
    removedNotice = true;
  }
  ++ruinTimer;
}

int Obstacle::shakeOffset() {
  if (shakeTimer >= 1) {
    // Counted down before use, so 15 yields 14 to 0: fifteen offsets, the first and last being 5.
    --shakeTimer;
    return shakeTimer % 2 == 0 ? 5 : -5;
  }
  return 0;
}

// --- Hit effects ---

void HitEffect::advance() {
  // Ages 0 to 15 show pictures 0 to 3, four calls each.
  frame = (age / 4) % 4;
  if (age == 16) active = false;
  ++age;
}
