#include "app/BattleSpeed.h"

#include "app/ExtraInput.h"
#include "app/GameState.h"
#include "app/HudButtons.h"
#include "platform/Platform.h"
#include "stage/Render.h"

namespace {

// The battle ended (game over, stage clear) or the menu opened during a game frame: the rest of the drawn frame
// belongs to another mode, which starts with the next drawn frame as at 1×.
bool battleLeft(const GameState& g) {
  return g.titleActive || g.storyActive || g.endingActive || g.startBannerActive || g.clearBannerActive ||
         g.saveWindowActive || g.gameOverActive || g.battlePaused;
}

} // namespace

void runBattleAtSpeed(GameState& g, void (*gameFrame)(GameState&)) {
  if (!g.battlePaused && (g.extraKeysPressed & kExtraKeyF)) cycleBattleSpeed(g);
  const int speed = g.battlePaused ? 1 : g.battleSpeed;
  if (speed <= 1) {
    gameFrame(g);
    return;
  }
  const int x = g.mouseX, y = g.mouseY, buttons = g.mouseButtons;
  // The earlier game frames see the previous frame's mouse, held as it was: no click starts in them.
  g.mouseX = g.lastMouseX;
  g.mouseY = g.lastMouseY;
  g.mouseButtons = g.prevLeftDown | g.prevRightDown << 1 | g.prevMiddleDown << 2;
  SetDrawingMuted(1);
  bool left = false;
  for (int i = 1; i < speed && !left; ++i) {
    gameFrame(g);
    left = battleLeft(g);
  }
  SetDrawingMuted(0);
  g.mouseX = x;
  g.mouseY = y;
  g.mouseButtons = buttons;
  if (left) {
    drawBattleScene(g);  // the frame still shows the board as the battle left it
    return;
  }
  gameFrame(g);
}

void drawSpeedPlate(GameState& g) {
  if (g.battleSpeed < 2 || g.battleSpeed > 3) return;
  if (g.speedPlateImages[0] == 0) {
    g.speedPlateImages[0] = LoadImageFile("date/speed_x2.png", 0);
    g.speedPlateImages[1] = LoadImageFile("date/speed_x3.png", 0);
  }
  BlitImage(kSpeedPlateX, kSpeedPlateY, g.speedPlateImages[g.battleSpeed - 2], 1);
}
