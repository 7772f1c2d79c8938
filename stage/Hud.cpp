/*
 * Draws the battle screen's panels and turns mouse clicks into changes of GameState, where the
 * state shared by these functions lives. hoverMarker stores the cell under the mouse, and
 * rangeCircles and the board clicks read it, so it must run before them to be current.
 * wavePanelFrame takes the wave step before it draws. sidePanelFrame offers a click to an open
 * selection panel first, then to the battle menu if the battle is paused, and otherwise to the
 * board. selectedIndex is -1 while nothing is selected, and clickConsumed marks a click that must
 * not act a second time.
 */
#include "stage/Hud.h"

#include <algorithm>

#include "app/GameState.h"
#include "assets/Layout.h"
#include "battle/Board.h"
#include "platform/Platform.h"
#include "stage/BattleMenu.h"
#include "stage/BoardPlacement.h"
#include "stage/HitPointBar.h"
#include "stage/HudExtras.h"
#include "stage/Number.h"
#include "stage/Waves.h"

namespace {

using namespace layout;
constexpr int kRangeColour = argb(0xFF0088FF);
constexpr int kMaxShown = 9999999;  // life and gold have seven digits on the panel
constexpr int kMaxMaterials = 99999;

// Callers look ahead past the current wave, so an index or stage outside the table yields an entry
// of -1 instead of a read beyond the array. The entry is static because a reference to it is
// returned.
const WaveEntry& entryAt(const GameState& g, int index) {
  static const WaveEntry kNone{-1, -1};
  if (g.stage < 0 || g.stage >= kStageBlocks || index < 0 || index >= kWaveSlots) return kNone;
  return g.waveTable[g.stage][index];
}

void placementInfo(GameState& g) {
  if (g.placingFighter) {
    const Actor& f = g.fighters[g.placingIndex];
    BlitImage(658, 195, g.frameTable[f.kind][0], 1);
    drawLevel(g, 757, 222, f.level);
    drawFighterHitPointBar(718, 215, f.hp, f.maxHp);
    drawNumber(g, 769, 268, kDeployPrice, 4, 0, 2);
    DrawTextFormat(728, 292, argb(0xFF808080), " --");
  } else if (g.placingBuilding) {
    BlitImage(688, 201, g.frameTable[g.placingKind][0], 1);
    drawNumber(g, 769, 268, buildingGoldPrice(g.placingKind), 4, 0, 2);
    drawNumber(g, 763, 287, buildingMaterialsPrice(g.placingKind), 5, 0, 0);
  }
}

// Hit points of what is selected; a slot out of range counts as gone.
double selectedHp(const GameState& g) {
  if (g.selectedType == 1 && g.selectedIndex < kFighterSlots) return g.fighters[g.selectedIndex].hp;
  if (g.selectedType == 3 && g.selectedIndex < kObstacleSlots) return g.obstacles[g.selectedIndex].hp;
  return 0;
}

// The level of the selected fighter or building and the gold its next level costs.
struct Upgrade {
  int level, price;
};
// Valid only once selectedHp has returned more than 0, which rules out a bad slot or type: the
// index is not checked here. The price grows with the level: a worth of 50 at level 3 costs 150.
Upgrade selectedUpgrade(const GameState& g) {
  if (g.selectedType == 1) {
    const Actor& f = g.fighters[g.selectedIndex];
    return {f.level, f.worth * f.level};
  }
  const Obstacle& o = g.obstacles[g.selectedIndex];
  return {o.level, o.upgradeCost * o.level};
}

// The wave step of this frame has won the stage. Its reset forgot the buttons of the previous frame, so a button
// merely held now would count as a new press: a held right button would open the battle menu into the next stage.
bool stageWonThisFrame(const GameState& g) { return g.clearBannerActive != 0; }

void battleMenuAndWindows(GameState& g, void (*loadWindowFrame)(GameState&)) {
  battleMenuFrame(g);
  if (g.dismissOpen) dismissDialogFrame(g);
  if (g.infoOpen) infoPopupFrame(g);
  if (g.loadWindowOpen) loadWindowFrame(g);
}

}  // namespace

void resetHudState(GameState& g) {
  g.hoverCol = 0;
  g.hoverRow = 0;
  // -1 and not 0, because 0 is a valid slot.
  g.selectedIndex = -1;
  g.selectedType = 0;
  g.clickConsumed = 0;
  g.popupX = 0;
  g.popupY = 0;
  g.placingFighter = 0;
  g.placingIndex = 0;
  g.placingBuilding = 0;
  g.placingKind = 0;
  g.dismissOpen = 0;
  g.dismissSlot = 0;
  g.infoOpen = 0;
  g.infoKind = 0;
}

// Off the board this returns before writing, so hoverCol and hoverRow keep the last cell hovered.
// Code that acts on them has to test the mouse position itself.
void hoverMarker(GameState& g) {
  if (g.mouseX < 0 || g.mouseX >= kPanelLeft || g.mouseY < kBoardTop || g.mouseY >= kBoardBottom) return;
  g.hoverCol = g.mouseX / kCell;
  g.hoverRow = (g.mouseY - kBoardTop) / kCell;
  const BoardCell& cell = g.cells[g.hoverCol][g.hoverRow];
  const auto [x, y] = cellOrigin(g.hoverCol, g.hoverRow);
  // A cell that is neither open, occupied nor holding a monster gets no marker.
  if (cell.route >= kRouteNone && cell.monsterCount == 0) BlitImage(x, y, g.hexFreeImage, 1);
  else if (cell.route == kRouteOccupied || cell.monsterCount != 0) BlitImage(x, y, g.hexBlockedImage, 1);
}

void rangeCircles(GameState& g) {
  if (g.placingFighter) {
    const Place c = cellCentre(g.hoverCol, g.hoverRow);
    DrawCircleShape(c.x, c.y, static_cast<int>(g.fighters[g.placingIndex].range), kRangeColour, 0);
  }
  // Separate from the placing circle, so both can show at once. Buildings get no circle.
  if (g.selectedIndex >= 0 && g.selectedType == 1 && g.selectedIndex < kFighterSlots) {
    const Actor& f = g.fighters[g.selectedIndex];
    DrawCircleShape(static_cast<int>(f.x), static_cast<int>(f.y), static_cast<int>(f.range), kRangeColour, 0);
  }
}

void drawWavePanel(GameState& g) {
  drawNextFoes(g);

  if (g.stage == kEnduranceStage) {
    drawNumber(g, 775, 345, g.waveTotal, 7, 0, 0);
  } else {
    drawNumber(g, 747, 345, g.waveIndex, 7, 0, 4);
    if (g.stage >= 0 && g.stage < kStageBlocks) drawNumber(g, 759, 345, g.stageWaveCount[g.stage], 7, 1, 0);
  }

  if (countdownShown(g)) {
    drawNumber(g, 742, 383, secondsToNextWave(g), 8, 0, 0);
    drawWaveUnit(g);
  }

  if (g.stage == kTimeAttackStage) {
    int colour = MakeColor(185, 255, 170);
    // 60 frames make a second, and t * 5 / 3 is t in hundredths. For t = 3725 that gives 1 minute,
    // 2 seconds and 6208 % 100 = 8 hundredths, shown as 1:02:08.
    unsigned t = g.elapsedFrames;
    if (g.language == Language::English) {
      // As on the English title: one clock reading.
      DrawTextFormat(668, 470, colour, "%u:%02u:%02u", t / 3600, (t / 60) % 60, (t * 5 / 3) % 100);
    } else {
      // The same clock in three pieces at fixed places, without leading zeros: 1, :2 and :8.
      DrawTextFormat(668, 470, colour, "%u", t / 3600);
      DrawTextFormat(685, 470, colour, ":%u", (t / 60) % 60);
      DrawTextFormat(710, 470, colour, ":%u", (t * 5 / 3) % 100);
    }
  }

  BlitImage(kNextWaveButton.x, kNextWaveButton.y, g.nextWaveButtonImage, 1);
}

// Past either end of the table entryAt gives kind -1, so the last wave shows no countdown.
bool countdownShown(const GameState& g) {
  return entryAt(g, g.waveIndex).kind > 0 && entryAt(g, g.waveIndex + 1).kind >= 0;
}

void wavePanelFrame(GameState& g) {
  // The step comes before the drawing, so the panel shows the wave index as it stands after it.
  waveStep(g);
  drawWavePanel(g);

  int s = secondsToNextWave(g);
  int dx = g.mouseX - kNextWaveCentre.x, dy = g.mouseY - kNextWaveCentre.y;
  // The next wave can be called early once the current entry's count is 0, at most 18 seconds
  // remain and another entry follows. The button is round: squared distances are compared, and a
  // click exactly on the rim misses. With something selected, the click is left to the selection.
  if (entryAt(g, g.waveIndex).count == 0 && s <= 18 && entryAt(g, g.waveIndex + 1).count >= 0 &&
      dx * dx + dy * dy < kNextWaveRadius * kNextWaveRadius && g.leftClicked() && g.selectedIndex == -1) {
    callNextWave(g);
  }

  // From a won stage on, the counter is the clear banner's, which starts it at 0.
  if (!stageWonThisFrame(g)) advanceWaveTimer(g);
}

void drawHexFrameToggle(GameState& g) {
  BlitImage(kGridToggle.x, kGridToggle.y, g.showHexFrame ? g.hexOnImage : g.hexOffImage, 1);
}

void hexFrameToggle(GameState& g) {
  drawHexFrameToggle(g);
  if (!stageWonThisFrame(g) && g.clickedOn(kGridToggle.x, kGridToggle.y, g.hexOnImage)) g.showHexFrame = g.showHexFrame ? 0 : 1;
}

// Needs a live selection, which sidePanelFrame checks first. A button is left undrawn in the frame
// it is clicked.
void selectionPopup(GameState& g) {
  BlitImage(g.popupX, g.popupY, g.fighterPanelImage, 1);
  bool fighter = g.selectedType == 1;
  auto [level, price] = selectedUpgrade(g);

  const Place panel{g.popupX, g.popupY};
  const Box levelUp = boxAt(panel + kLevelUpInPanel, kLevelUpButton);
  const Box withdraw = boxAt(panel + kWithdrawInPanel, kWithdrawButton);
  if (g.leftClicked() && levelUp.holds(g.mouseX, g.mouseY)) {
    if (g.gold < price || level >= kMaxUnitLevel) {
      PlaySoundHandle(g.sounds[kSoundError], 1, 1);
    } else {
      g.gold -= price;
      if (fighter) {
        Actor& f = g.fighters[g.selectedIndex];
        f.levelUp();
        // The aura depends on the level, so it is spread again from the fighter's cell at the new
        // one.
        if (f.kind == Teto) spreadAura(g, f.col, f.row, f.level);
      } else {
        g.obstacles[g.selectedIndex].upgradeObstacle();
      }
      PlaySoundHandle(g.sounds[kSoundLevelUp], 1, 1);
    }
    // Set even when the level-up is refused. Later in the same frame boardClick finds the mark,
    // clears it and returns; without it, boardClick would take the click as one beside the panel
    // and drop the selection.
    g.clickConsumed = 1;
  } else {
    BlitImage(levelUp.x1, levelUp.y1, g.levelUpButtonImage, 1);
  }

  bool withdrawn = g.leftClicked() && withdraw.holds(g.mouseX, g.mouseY);
  if (withdrawn) withdrawSelected(g);
  else BlitImage(withdraw.x1, withdraw.y1, g.sellButtonImage, 1);

  // The panel shows the state after this frame's click.
  const Upgrade shown = selectedUpgrade(g);
  drawLevel(g, g.popupX + 81, g.popupY + 7, shown.level);
  drawNumber(g, g.popupX + 55, g.popupY + 55, shown.price, 4, 2, 2);
  if (!withdrawn) drawRefund(g);

  // The withdraw button closes the panel with its own click: what it showed is gone.
  if (withdrawn) {
    // Cleared only now, because withdrawSelected and the level and price drawn above still read
    // the selected slot.
    g.selectedIndex = -1;
    // With the selection gone, the same click would otherwise reach the board and could place or
    // select something on the cell beneath the panel.
    g.clickConsumed = 1;
  }
}

void sidePanelFrame(GameState& g, void (*loadWindowFrame)(GameState&)) {
  // The limits are applied to the stored values, not just to the display, so anything above them
  // is lost.
  g.villageLife = std::clamp(g.villageLife, 0, kMaxShown);
  g.gold = std::clamp(g.gold, 0, kMaxShown);
  g.materials = std::min(g.materials, kMaxMaterials);
  drawNumber(g, 773, 30, g.villageLife, 0, 0, 0);
  drawNumber(g, 773, 58, g.gold, 1, 0, 0);
  drawNumber(g, 773, 86, g.materials, 2, 0, 0);

  placementInfo(g);

  if (g.selectedIndex >= 0) {
    // The mark keeps this right click from also cancelling a placement or opening the menu further
    // down. When the selection closed because its hit points ran out, the mark waits for a later
    // click.
    if (g.rightClicked() || selectedHp(g) <= 0) {
      g.selectedIndex = -1;
      g.clickConsumed = 1;
    } else {
      selectionPopup(g);
    }
  }

  // Returning here keeps clicks meant for the menu and its windows off the board.
  if (g.battlePaused) {
    battleMenuAndWindows(g, loadWindowFrame);
    return;
  }
  if (stageWonThisFrame(g)) return;

  // One press undoes one thing: first a consumed mark, then a fighter being placed, then a
  // building. Only when none of these is pending does it open the battle menu.
  if (g.rightClicked()) {
    if (g.clickConsumed) {
      g.clickConsumed = 0;
    } else if (g.placingFighter) {
      g.placingFighter = 0;
    } else if (g.placingBuilding) {
      g.placingBuilding = 0;
    } else {
      g.battlePaused = 1;
      PlaySoundHandle(g.sounds[kSoundMenuOpen], 1, 1);
    }
  } else if (g.middleClicked()) {
    // The hovered cell is only the one under the mouse while the mouse is over the board; off it, the last
    // hovered cell would be withdrawn from a click on the side panel.
    bool overBoard = g.mouseX >= 0 && g.mouseX < kPanelLeft && g.mouseY >= kBoardTop && g.mouseY < kBoardBottom;
    if (g.middleClickRemove && g.selectedIndex < 0 && g.hoverCol >= 1 && g.hoverCol <= 17 && overBoard &&
        g.cells[g.hoverCol][g.hoverRow].route == kRouteOccupied) {
      const BoardCell& cell = g.cells[g.hoverCol][g.hoverRow];
      // withdrawSelected works on the selection, so the cell's occupant is selected just for the
      // call. The test above makes sure no real selection is overwritten.
      g.selectedIndex = cell.occupant;
      g.selectedType = cell.occupantType;
      withdrawSelected(g);
      g.selectedIndex = -1;
    }
  } else if (g.leftClicked()) {
    boardClick(g);
  }
}
