#include "battle/Tick.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "app/GameState.h"
#include "assets/Sounds.h"
#include "battle/Attack.h"
#include "battle/Board.h"
#include "battle/FighterTimelines.h"
#include "battle/MonsterSteps.h"
#include "battle/Routing.h"
#include "platform/Platform.h"

namespace {

int drawKey(double y, int type, int slot) { return static_cast<int>(std::trunc(y)) * 10000 + type * 1000 + slot; }

void pushBody(GameState& game, const Actor& a, int type, int attackType, int slot) {
  game.drawList.push_back(drawKey(a.y, type, slot));
  if (a.strike.visible) game.drawList.push_back(drawKey(a.strike.y, attackType, slot) + 10000000);
}

// A withdrawn or fallen fighter frees its cell and goes back into the reserve.
void fighterLeaves(GameState& game, int i) {
  Actor& f = game.fighters[i];
  if (!f.takeRemovedNotice()) return;
  game.cells[f.col][f.row].route = kRouteNone;
  game.routesDirty = 1;
  game.roster[i].inReserve = 1;
  if (f.kind == Teto) liftAura(game, f.col, f.row);
}

void obstacleLeaves(GameState& game, int i) {
  Obstacle& o = game.obstacles[i];
  if (!o.removedNotice) return;
  o.removedNotice = false;
  game.cells[o.col][o.row].route = kRouteNone;
  if (joinsWalls(o.kind)) removeWallLinks(game, o.col, o.row);
  else removeFenceLinks(game, o.col, o.row);
  game.routesDirty = 1;
}

// Teto shows her alert frames while monsters are on the board.
void tetoAlert(const GameState& game, Actor& f) {
  if (game.liveMonsters != 0 && f.frame <= 3) f.frame = 5;
  if (game.liveMonsters == 0 && f.frame > 3) f.frame = 0;
}

void fighterFrame(GameState& game, int i) {
  Actor& f = game.fighters[i];
  GameState::RosterSlot& entry = game.roster[i];
  if (f.active) {
    f.tick();
    if ((f.kind == Mage && f.stateTimer == aimFrame(kMageBurstFrame)) ||
        (f.kind == Sikenhani && f.stateTimer == aimFrame(kSikenhaniCounterFrame)))
      aimStrike(game, f);
    if (f.state != 0) {
      if (f.strike.striking) fighterStrike(game, f);
    } else {
      targetMonsters(game, f);
      if (f.kind == Teto) tetoAlert(game, f);
    }
    pushBody(game, f, kDrawFighter, kDrawFighterAttack, i);
  } else if (entry.owned) {
    // In reserve: a fallen fighter heals slowly and is ready only once whole again.
    if (f.hp != f.maxHp) f.heal(entry.ready ? f.maxHp / 120 : f.maxHp / 1200);
    else entry.ready = 1;
  }
  fighterLeaves(game, i);
}

void loseLife(GameState& game, const Actor& m) {
  int life = game.villageLife - 1;
  if (m.level >= bossLevel) life -= 2 * game.difficulty + 2;
  if (m.kind == RogueKyouka) life = 0;  // the battle is lost at once
  game.villageLife = life;
  PlaySoundHandle(game.sounds[kSoundLifeLost], 1, 1);
}

void monsterFrame(GameState& game, int i) {
  Actor& m = game.monsters[i];
  if (m.active) {
    const bool wasAttacking = m.state == 1;
    m.tick();
    // A monster decides again in the frame its attack ends, wherever its facing now points: the rogue's throw
    // turns her at random, and away from a decision window she would walk on unseeing.
    const bool attackEnded = wasAttacking && m.state == 0;
    if (m.state == 0 && m.hp > 0 && (attackEnded || atDecisionPoint(m))) decideStep(game, m);
    if (m.strike.striking) monsterStrike(game, m);
    pushBody(game, m, kDrawMonster, kDrawMonsterAttack, i);
  }
  if (m.takeRemovedNotice()) {
    --game.liveMonsters;
    // A killed monster pays wherever it fell, even between the gate and the village; only one that walked off
    // the edge still had hit points when it left.
    if (m.hp > 0) {
      releaseReservation(game, m);
      loseLife(game, m);
    } else {
      game.gold = static_cast<int>(std::min<long long>(static_cast<long long>(game.gold) + killReward(game, m), INT_MAX));
    }
    m.range = 0;
  }
  // A Clown's mark counts only in the frame of the killing blow.
  if (m.hp > 0) m.range = 0;
}

void obstacleFrame(GameState& game, int i) {
  Obstacle& o = game.obstacles[i];
  if (o.active) {
    if (o.hp < 1) o.ruinStep();
    game.drawList.push_back(drawKey(o.y, kDrawObstacle, i));
  }
  obstacleLeaves(game, i);
}

}  // namespace

void battleTick(GameState& game) {
  game.drawList.clear();
  // Room for everything once, so a full board never grows the list during play.
  if (game.drawList.capacity() < static_cast<size_t>(kDrawListCapacity)) game.drawList.reserve(kDrawListCapacity);
  for (int i = 0; i < kFighterSlots; ++i) fighterFrame(game, i);
  for (int i = 0; i < kMonsterSlots; ++i) monsterFrame(game, i);
  for (int i = 0; i < kObstacleSlots; ++i) obstacleFrame(game, i);
  std::sort(game.drawList.begin(), game.drawList.end());
}

void takeRemovalNotices(GameState& game) {
  for (int i = 0; i < kFighterSlots; ++i) fighterLeaves(game, i);
  for (int i = 0; i < kObstacleSlots; ++i) obstacleLeaves(game, i);
}
