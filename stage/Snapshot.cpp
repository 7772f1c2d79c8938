/*
 * Copies the stage's starting position into g.snapshot and later rebuilds the battle from it.
 * Restoring resets the stage first, then writes the saved totals back, and replays each piece
 * through the placing and levelling calls instead of copying whole actors. Board cells are saved
 * as well, but the restore derives occupancy, links and auras from the pieces.
 */
#include "stage/Snapshot.h"

#include "app/GameState.h"
#include "battle/Board.h"
#include "battle/Routing.h"
#include "stage/Hud.h"
#include "stage/Lifecycle.h"
#include "stage/Render.h"

void takeSnapshot(GameState& g) {
  GameState::StageSnapshot& s = g.snapshot;
  s.villageLife = g.villageLife;
  s.gold = g.gold;
  s.monsterLevel = g.monsterLevel;
  s.materials = g.materials;
  s.waveTotal = g.waveTotal;
  s.earlyCallSeconds = g.earlyCallSeconds;
  for (int i = 0; i < kFighterSlots; ++i) s.roster[i] = g.roster[i];
  for (int c = 0; c < kColumns; ++c) {
    for (int r = 0; r < kRows; ++r) {
      const BoardCell& cell = g.cells[c][r];
      s.cells[c][r] = {cell.route, cell.occupant, cell.occupantType, cell.aura,
                       static_cast<unsigned>(cell.fenceLinks), static_cast<unsigned>(cell.wallLinks)};
    }
  }
  for (int i = 0; i < kFighterSlots; ++i) {
    const Actor& a = g.fighters[i];
    // Hit points are not kept; a restored piece gets its values from being placed and levelled
    // anew.
    s.fighters[i] = {a.kind, a.level, a.col, a.row, static_cast<unsigned char>(a.active ? 1 : 0), a.x, a.y};
  }
  for (int j = 0; j < kObstacleSlots; ++j) {
    const Obstacle& o = g.obstacles[j];
    s.obstacles[j] = {o.kind, o.level, o.col, o.row, static_cast<unsigned char>(o.active ? 1 : 0), o.x, o.y};
  }
}

void restoreSnapshot(GameState& g) {
  const GameState::StageSnapshot& s = g.snapshot;
  dropRemovalNotices(g);
  resetStage(g);
  g.villageLife = s.villageLife;
  g.gold = s.gold;
  g.monsterLevel = s.monsterLevel;
  g.materials = s.materials;
  // What the thrown-away attempt counted goes with it: the endurance waves, the seconds its early calls saved and
  // the time-attack clock (which starts every run at 0).
  g.waveTotal = s.waveTotal;
  g.earlyCallSeconds = s.earlyCallSeconds;
  g.elapsedFrames = 0;
  g.waveIndex = 0;
  // Must agree with the monsters emptied below: waveStep() does not reach stageClear() while this
  // is above 0.
  g.liveMonsters = 0;
  // waveStep() lowers this by one per check once the last wave is gone, so the clear comes on the
  // sixth check.
  g.clearDelay = 5;
  g.startBannerActive = 1;
  g.clearBannerActive = 0;
  g.bannerX = 1000;
  for (int i = 0; i < kFighterSlots; ++i) {
    g.roster[i] = s.roster[i];
    g.fighters[i].assignFighterKind(s.fighters[i].kind);
  }
  for (Actor& m : g.monsters) m.startFresh();
  for (HitEffect& h : g.hitEffects) h.startFresh();
  resetBoard(g);
  for (int i = 0; i < kFighterSlots; ++i) {
    const GameState::StageSnapshot::Piece& p = s.fighters[i];
    Actor& a = g.fighters[i];
    a.assignFighterKind(p.kind);
    if (p.onBoard) {
      a.placeActor(static_cast<int>(p.x), static_cast<int>(p.y), i, 0, 1, p.kind, p.col, p.row, p.level);
      BoardCell& cell = g.cells[p.col][p.row];
      cell.route = kRouteOccupied;
      cell.occupant = i;
      // 1 marks a fighter and 3 an obstacle, the same numbers the placing calls receive.
      cell.occupantType = 1;
    } else {
      a.withdraw();
    }
    // Runs for withdrawn fighters too; a level of 4 makes three calls, a level of 0 or 1 none.
    for (int n = 1; n < p.level; ++n) a.levelUp();
    // Follows the levelling because the aura is given the fighter's level.
    if (p.onBoard && p.kind == Teto) spreadAura(g, p.col, p.row, a.level);
  }
  for (int j = 0; j < kObstacleSlots; ++j) {
    const GameState::StageSnapshot::Piece& p = s.obstacles[j];
    Obstacle& o = g.obstacles[j];
    if (!p.onBoard) {
      o.startFresh();
      continue;
    }
    o.placeObstacle(p.x, p.y, j, 3, p.kind, p.col, p.row);
    BoardCell& cell = g.cells[p.col][p.row];
    cell.route = kRouteOccupied;
    cell.occupant = j;
    cell.occupantType = 3;
    for (int n = 1; n < p.level; ++n) o.upgradeObstacle();
    if (joinsFences(p.kind)) addFenceLinks(g, p.col, p.row);
    if (joinsWalls(p.kind)) addWallLinks(g, p.col, p.row);
  }
  // The last stage's snapshot was taken when stage 6 was cleared, before Kyouka left the party: restarting the
  // last stage must not bring her back.
  if (g.stage == 7) companionDeparts(g);
  // Comes after the placing and Kyouka's departure, since it lists whoever is active at this
  // moment.
  rebuildDrawList(g);
  recomputeRoutes(g);
}
