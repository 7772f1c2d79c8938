/*
 * Flips the battleHeld flag and, while battleMode finds it set, repaints the board through
 * drawStillBattle with the plate on top instead of running the battle.
 */
#include "app/BattlePause.h"

#include "app/BattleSpeed.h"
#include "app/GameState.h"
#include "app/Guide.h"
#include "app/HudButtons.h"
#include "assets/Edition.h"
#include "assets/Layout.h"
#include "menus/SaveWindow.h"
#include "platform/Platform.h"
#include "stage/Hud.h"
#include "stage/HudExtras.h"
#include "stage/Render.h"

namespace {
using namespace layout;
}  // namespace

void toggleBattlePause(GameState& g) {
  if (g.battlePaused) return;
  g.battleHeld = g.battleHeld ? 0 : 1;
}

void drawStillBattle(GameState& g) {
  // No button is pressed anew in this frame as far as the battle knows.
  const int prev[3] = {g.prevLeftDown, g.prevRightDown, g.prevMiddleDown};
  // With the previous state equal to the current one, leftClicked and its siblings return 0 inside
  // sidePanelFrame, which the running battle also calls.
  g.prevLeftDown = g.mouseButtons & 1 ? 1 : 0;
  g.prevRightDown = g.mouseButtons & 2 ? 1 : 0;
  g.prevMiddleDown = g.mouseButtons & 4 ? 1 : 0;
  if (!g.battlePaused) rangeCircles(g);
  drawBattleSceneStill(g);
  drawSpeedPlate(g);
  if (!g.battlePaused) {
    drawBossBar(g);
    drawWavePanel(g);
    drawHexFrameToggle(g);
    drawHudButtons(g);
  }
  sidePanelFrame(g, battleLoadWindowFrame);
  drawGuide(g);
  // Put back so that a caller testing for a click after this drawing still sees a real press.
  g.prevLeftDown = prev[0];
  g.prevRightDown = prev[1];
  g.prevMiddleDown = prev[2];
}

void heldBattleFrame(GameState& g) {
  drawStillBattle(g);
  // Loaded on first use and again when the language has changed.
  if (!g.pausePlateImage || g.pauseEdition != g.language) {
    if (g.pausePlateImage) FreeImage(g.pausePlateImage, 0);
    g.pausePlateImage = loadEditionImage(g.language, "date/hud/pause.png");
    g.pauseEdition = g.language;
  }
  BlitImage(hud::kPausePlate.x, hud::kPausePlate.y, g.pausePlateImage, 1);
}
