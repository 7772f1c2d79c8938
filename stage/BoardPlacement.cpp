#include "stage/BoardPlacement.h"

#include "app/GameState.h"
#include "assets/Layout.h"
#include "battle/Board.h"
#include "battle/Routing.h"
#include "platform/Platform.h"
#include "stage/Hud.h"
#include "stage/Roster.h"

namespace {

// Occupies the cell for a trial route computation; gives it back when the village could no longer be reached.
bool occupyKeepingARoute(GameState& g, BoardCell& cell) {
  cell.route = kRouteOccupied;
  if (recomputeRoutes(g)) return true;
  cell.route = kRouteNone;
  recomputeRoutes(g);
  return false;
}

int firstFreeObstacle(const GameState& g) {
  for (int j = 0; j < kObstacleSlots; ++j) {
    if (!g.obstacles[j].active) return j;
  }
  return -1;
}

void placeFighter(GameState& g, BoardCell& cell, int cx, int cy) {
  if (!occupyKeepingARoute(g, cell)) return;
  int slot = g.placingIndex;
  Actor& f = g.fighters[slot];
  f.placeActor(cx, cy, slot, g.waveIndex == 0 ? 0 : 3, 1, f.kind, g.hoverCol, g.hoverRow, f.level);
  g.gold -= kDeployPrice;
  if (f.kind == Teto) spreadAura(g, g.hoverCol, g.hoverRow, f.level);
  g.roster[slot].inReserve = 0;
  cell.occupant = slot;
  cell.occupantType = 1;

  // On to the next fighter that is ready in the reserve, searching round from this one.
  g.placingFighter = 0;
  for (int n = 0; n < kFighterSlots; ++n) {
    int k = (slot + n) % kFighterSlots;
    if (g.roster[k].inReserve && g.roster[k].ready) {
      g.placingFighter = 1;
      g.placingIndex = k;
      g.roster[kRosterScratch].owned = g.roster[k].owned;
      g.roster[kRosterScratch].inReserve = g.roster[k].inReserve;
      break;
    }
  }
  PlaySoundHandle(g.sounds[kSoundPlaced], 1, 1);
}

void placeBuilding(GameState& g, BoardCell& cell, int cx, int cy) {
  int j = firstFreeObstacle(g);
  if (j < 0) return;
  if (!occupyKeepingARoute(g, cell)) return;
  Obstacle& o = g.obstacles[j];
  o.placeObstacle(cx, cy, j, 3, g.placingKind, g.hoverCol, g.hoverRow);
  g.gold -= buildingGoldPrice(g.placingKind);
  cell.occupant = j;
  cell.occupantType = 3;
  if (joinsWalls(g.placingKind)) addWallLinks(g, g.hoverCol, g.hoverRow);
  else addFenceLinks(g, g.hoverCol, g.hoverRow);
  int materials = buildingMaterialsPrice(g.placingKind);
  g.materials -= materials;
  if (g.materials < materials) g.placingBuilding = 0;
  PlaySoundHandle(g.sounds[kSoundPlaced], 1, 1);
}

}  // namespace

void boardClick(GameState& g) {
  // Columns 0 and 18 (the village and the entry) never take clicks.
  // The click after one the selection panel took (or the fall of what it showed) only clears the mark, wherever
  // it lands: otherwise the next selection would inherit it and keep its panel open past its withdrawal.
  if (g.clickConsumed) {
    g.clickConsumed = 0;
    return;
  }
  const BoardCell& hovered = g.cells[g.hoverCol][g.hoverRow];
  using namespace layout;
  if (g.selectedIndex >= 0 || g.mouseX <= kCell || g.mouseX >= kPanelLeft - kCell || g.mouseY < kBoardTop ||
      g.mouseY >= kBoardBottom ||
      hovered.route < kRouteOccupied || hovered.monsterCount != 0) {
    g.selectedIndex = -1;
    return;
  }

  BoardCell& cell = g.cells[g.hoverCol][g.hoverRow];
  if (cell.route == kRouteOccupied) {
    bool alive = (cell.occupantType == 1 && cell.occupant >= 0 && cell.occupant < kFighterSlots &&
                  g.fighters[cell.occupant].hp > 0) ||
                 (cell.occupantType == 3 && cell.occupant >= 0 && cell.occupant < kObstacleSlots &&
                  g.obstacles[cell.occupant].hp > 0);
    if (alive) {
      g.selectedIndex = cell.occupant;
      g.selectedType = cell.occupantType;
      const Place panel = selectionPanel(g.mouseX, g.mouseY);
      g.popupX = panel.x;
      g.popupY = panel.y;
      PlaySoundHandle(g.sounds[kSoundClick], 1, 1);
    }
    return;
  }

  const auto [cx, cy] = cellCentre(g.hoverCol, g.hoverRow);
  if (g.placingFighter && g.gold >= kDeployPrice) {
    placeFighter(g, cell, cx, cy);
  } else if (g.placingBuilding && g.gold >= buildingGoldPrice(g.placingKind)) {
    placeBuilding(g, cell, cx, cy);
  }
}

void withdrawSelected(GameState& g) {
  bool fighter = g.selectedType == 1 && g.selectedIndex >= 0 && g.selectedIndex < kFighterSlots;
  bool building = g.selectedType == 3 && g.selectedIndex >= 0 && g.selectedIndex < kObstacleSlots;
  // What has already left the board is not refunded, nor its cell and links given back, a second time.
  if (fighter && !g.fighters[g.selectedIndex].active) return;
  if (building && !g.obstacles[g.selectedIndex].active) return;
  PlaySoundHandle(g.sounds[kSoundRemove], 1, 1);
  bool beforeFirstWave = g.waveIndex == 0;
  if (fighter) {
    // The battle tick takes the notice: it frees the cell and puts the fighter back into the reserve.
    g.fighters[g.selectedIndex].retire();
    if (beforeFirstWave) g.gold += kDeployPrice;
  } else if (building) {
    Obstacle& o = g.obstacles[g.selectedIndex];
    o.active = false;
    o.removedNotice = true;
    g.materials += buildingMaterialsPrice(o.kind);
    if (beforeFirstWave) g.gold += buildingGoldPrice(o.kind);
  }
}
