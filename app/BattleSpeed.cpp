#include "app/BattleSpeed.h"

#include <string>

#include "app/ExtraInput.h"
#include "app/GameState.h"
#include "app/HudButtons.h"
#include "assets/Layout.h"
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

std::string speedPlateFile(int speed) { return "date/speed_x" + std::to_string(speed) + ".png"; }

void drawSpeedPlate(GameState& g) {
  if (g.battleSpeed < 2 || g.battleSpeed > layout::kFastestSpeed) return;
  if (g.speedPlateImages[0] == 0) {
    for (int speed = 2; speed <= layout::kFastestSpeed; ++speed)
      g.speedPlateImages[speed - 2] = LoadImageFile(speedPlateFile(speed).c_str(), 0);
  }
  BlitImage(layout::kSpeedPlate.x, layout::kSpeedPlate.y, g.speedPlateImages[g.battleSpeed - 2], 1);
}
