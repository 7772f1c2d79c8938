#include "battle/Attack.h"

#include <cmath>
#include <numbers>

#include "app/GameState.h"
#include "assets/Sounds.h"
#include "battle/Board.h"
#include "battle/MonsterTimelines.h"
#include "battle/Routing.h"
#include "platform/Platform.h"

namespace {

constexpr double kGolemArmour = 0.33;

// Fliers are out of reach of the fighters whose table says so.
bool reachable(const Actor& monster, const Actor& fighter, bool FighterKind::*reaches) {
  const MonsterKind* m = monsterKind(monster.kind);
  if (!m || !m->flies) return true;
  const FighterKind* f = fighterKind(fighter.kind);
  return f && f->*reaches;
}

bool inReach(const Actor& m) { return m.active && m.state != 2 && m.x < kUntouchableX; }

void showHit(GameState& game, const AttackRecord& a, double bx, double by, double bw, double bh) {
  spawnHitEffect(game, a.x, a.x + a.w, a.y, a.y + a.h, bx, bx + bw, by, by + bh, firstFreeHitEffect(game));
}

void showHit(GameState& game, const AttackRecord& a, const Actor& body) {
  showHit(game, a, body.x + body.hitBox[0], body.y + body.hitBox[1], body.hitBox[2], body.hitBox[3]);
}

// Golem armour and the yellow slime's immunity reduce the attack itself; a cell aura's bonus always
// gets through whole.
int fighterDamage(const GameState& game, const Actor& fighter, double multiplier, int power) {
  const long long aura = game.cells[fighter.col][fighter.row].aura;
  const long long bonus = static_cast<long long>(power) * aura / 60;
  return static_cast<int>(std::trunc(power * multiplier + static_cast<double>(bonus)));
}

// A Sikenhani decides whether a blow of power p lands: it guards, dodges or counters.
bool sikenhaniTakesHit(Actor& f, const Actor& m, int p) {
  if (f.state == 1) return !(f.stateTimer > 19 || f.hp / 10 > p);
  f.setState(1);
  const int draw = RandomUpTo(100);
  if (draw < f.level / 2 && m.hp > 0) {
    f.stateTimer = 40;  // counter: aimed at the attacker and struck with triple its power
    f.auxA = m.slot;
    f.auxB = 3 * p;
    return false;
  }
  if (f.hp / 10 > p) {
    f.stateTimer = 20;  // dodge
    return false;
  }
  return true;  // the blow lands while it stands in its guard stance
}

void endMonsterBlow(Actor& m) {
  // Blasts and knives stay live over everything under them; the other blows end on the first hit.
  const MonsterKind* k = monsterKind(m.kind);
  if (k && k->blowGoesOn) m.strike.clearStrike();
  else m.strike.clearAttack();
}

}  // namespace

bool boxesOverlap(double ax, double ay, double aw, double ah, double bx, double by, double bw, double bh) {
  const bool onX = (bx < ax && bx + bw > ax) || (ax < bx && ax + aw > bx);
  const bool onY = (by < ay && by + bh > ay) || (ay < by && ay + ah > by);
  return onX && onY;
}

bool attackHitsBody(const AttackRecord& a, const Actor& b) {
  return boxesOverlap(a.x, a.y, a.w, a.h, b.x + b.hitBox[0], b.y + b.hitBox[1], b.hitBox[2], b.hitBox[3]);
}

void faceToward(Actor& f, const Actor& m) {
  if (m.x == f.x) {
    f.facing = m.y > f.y ? kDown : kUp;
  } else if (m.y == f.y) {
    f.facing = m.x > f.x ? kRight : kLeft;
  } else {
    const double s = (f.x - m.x) / (f.y - m.y);
    if (m.y > f.y) f.facing = s < -1 ? kLeft : s < 1 ? kDown : kRight;
    else f.facing = s < -1 ? kRight : s < 1 ? kUp : kLeft;
  }
}

double headingToward(double fromX, double fromY, double toX, double toY) {
  const double dx = toX - fromX;
  const double dy = toY - fromY;
  if (dx == 0) return dy > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
  double heading = std::atan(dy / dx);
  if (dx < 0) heading += std::numbers::pi;
  return heading;
}

bool inRange(const Actor& f, const Actor& m) {
  const double r2 = f.range * f.range;
  const double dx = f.x - m.x, dy = f.y - m.y;
  if (dx * dx + dy * dy < r2) return true;
  if (m.kind != LargeGolem) return false;
  const double ux = f.x - (m.x + 16), uy = f.y - (m.y - 16);
  return ux * ux + uy * uy < r2;
}

int findTarget(const GameState& game, const Actor& f) {
  int best = -1;
  double bestHp = 0;
  for (int s = 0; s < kMonsterSlots; ++s) {
    const Actor& m = game.monsters[s];
    if (!reachable(m, f, &FighterKind::reachesFliers)) continue;
    if (!inReach(m) || !inRange(f, m)) continue;
    // Ties on whole hit points go to the lowest slot.
    const double hp = std::trunc(m.hp);
    if (best < 0 || hp < bestHp) {
      best = s;
      bestHp = hp;
    }
  }
  return best;
}

void targetMonsters(GameState& game, Actor& f) {
  const int target = findTarget(game, f);
  if (target < 0) return;
  const Actor& m = game.monsters[target];
  f.setState(1);
  if (f.kind == Swordsman || f.kind == Archer || f.kind == Beastman || f.kind == Kyouka) faceToward(f, m);
  if (f.kind == Mage) {
    f.auxA = target;
    f.auxB = 0;
  }
  if (f.kind == Archer || f.kind == Kyouka) f.angle = headingToward(f.x, f.y, m.x, m.y);
}

void aimStrike(GameState& game, Actor& f) {
  double ax = kNoAim, ay = kNoAim;
  const bool held = f.auxA >= 0 && f.auxA < kMonsterSlots;
  if (held && game.monsters[f.auxA].active && game.monsters[f.auxA].state != 2) {
    ax = game.monsters[f.auxA].x;
    ay = game.monsters[f.auxA].y;
  } else {
    // The target is gone: the first monster in range by slot, birds included.
    for (const Actor& m : game.monsters) {
      if (inReach(m) && inRange(f, m)) {
        ax = m.x;
        ay = m.y;
        break;
      }
    }
  }
  f.strikeBox[0] = ax;
  f.strikeBox[1] = ay;
}

void fighterStrike(GameState& game, Actor& f) {
  AttackRecord& a = f.strike;
  const int p = a.power;
  for (int s = 0; s < kMonsterSlots; ++s) {
    Actor& m = game.monsters[s];
    if (!reachable(m, f, &FighterKind::hitsFliers)) continue;
    if (f.kind == Kyouka && (s + 1 == f.auxA || s + 1 == f.auxB)) continue;  // pierced already
    if (!m.active || m.x >= kUntouchableX || m.hp <= 0 || !attackHitsBody(a, m)) continue;

    if (f.kind == Clown) {
      m.range = f.level;  // the mark: extra gold if the monster dies in this frame
    } else {
      double multiplier = 1.0;
      if (isGolem(m.kind) && f.kind != Mage) multiplier = kGolemArmour;
      if (m.kind == YellowSlime && f.kind == Mage) multiplier = 0;
      if (f.kind == Thief && RandomUpTo(99) < 3) multiplier *= 3;
      if (multiplier > 0) showHit(game, a, m);
      PlaySoundHandle(game.sounds[kSoundHit], 1, 1);
      if (m.takeDamage(fighterDamage(game, f, multiplier, p))) {
        releaseReservation(game, m);
      } else if (m.kind == YellowWisp && !m.strike.live) {
        yellowWispReturnFire(m, f);
      }
    }

    switch (f.kind) {
      case Swordsman:
      case Mage:
      case Beastman:
        a.clearStrike();  // everything under the swing or burst in this frame, nothing later
        break;
      case Sikenhani:
        a.clearStrike();
        return;
      case Archer:
        a.clearAttack();
        return;
      case Kyouka:
        if (f.auxA == 0) f.auxA = s + 1;
        else if (f.auxB == 0) f.auxB = s + 1;
        else a.clearAttack();  // the third monster stops the knife
        return;
      default:
        break;  // Thief and Clown go on over everything under them
    }
  }
}

void monsterStrike(GameState& game, Actor& m) {
  const AttackRecord& a = m.strike;
  const int p = a.power;
  // Every fighter and obstacle under the box in this frame is hit, even once the blow has ended.
  for (int i = 0; i < kFighterSlots; ++i) {
    Actor& f = game.fighters[i];
    if (!f.active || f.hp <= 0 || !attackHitsBody(a, f)) continue;
    if (f.kind == Sikenhani && !sikenhaniTakesHit(f, m, p)) continue;
    showHit(game, a, f);
    PlaySoundHandle(game.sounds[kSoundHit], 1, 1);
    if (f.takeDamage(p)) {
      // A fall counts from 0 hit points, however hard the blow, so the reserve heals it whole in 1200 frames.
      f.hp = 0;
      game.roster[i].ready = 0;
      PlaySoundHandle(game.sounds[kSoundFallen], 1, 1);
    } else if (f.kind == ShieldBearer) {
      faceToward(f, m);
      f.setState(1);
    }
    endMonsterBlow(m);
  }
  for (Obstacle& o : game.obstacles) {
    if (!o.active) continue;
    if (!boxesOverlap(a.x, a.y, a.w, a.h, o.x + o.box[0], o.y + o.box[1], o.box[2], o.box[3])) continue;
    showHit(game, a, o.x + o.box[0], o.y + o.box[1], o.box[2], o.box[3]);
    PlaySoundHandle(game.sounds[kSoundHit], 1, 1);
    o.damageObstacle(p);
    endMonsterBlow(m);
  }
}

int killReward(const GameState& game, const Actor& m) {
  const double level = m.level;
  const double reward = (m.worth * level - level * game.stage / 2) * (5 - 2 * game.difficulty) * (1 + m.range / 100);
  // A kind that pays nothing (the rogue) must not cost gold either.
  if (reward <= 0) return 0;
  return static_cast<int>(std::trunc(reward));
}
