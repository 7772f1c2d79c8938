/*
 * Polls the keys and the wheel once per drawn frame and keeps the previous frame's mouse position
 * for runBattleAtSpeed.
 */
#include "app/ExtraInput.h"

#include "app/GameState.h"
#include "assets/Layout.h"
#include "platform/Platform.h"

void readExtraInput(GameState& g) {
  static constexpr struct {
    int code, bit;
  } kKeys[] = {{KEY_F, kExtraKeyF},
               {KEY_A, kExtraKeyA},
               {KEY_F12, kExtraKeyF12},
               {KEY_PAGEUP, kExtraKeyPageUp},
               {KEY_PAGEDOWN, kExtraKeyPageDown},
               {KEY_P, kExtraKeyP},
               {KEY_SPACE, kExtraKeySpace},
               {KEY_F1, kExtraKeyF1}};
  int held = 0;
  for (const auto& k : kKeys)
    if (IsKeyDown(k.code)) held |= k.bit;
  // With P (32) held since the last frame and F (1) now down too, held is 33 and the result is 1.
  g.extraKeysPressed = held & ~g.extraKeysHeld;
  g.extraKeysHeld = held;
  g.wheelNotches = ReadMouseWheel();
  // The old position moves on before the new one overwrites it.
  g.lastMouseX = g.seenMouseX;
  g.lastMouseY = g.seenMouseY;
  g.seenMouseX = g.mouseX;
  g.seenMouseY = g.mouseY;
  if (g.battleSpeed < 1 || g.battleSpeed > layout::kFastestSpeed) g.battleSpeed = 1;
  // The frame being drawn is the one the file gets, whatever the mode.
  if (g.extraKeysPressed & kExtraKeyF12) RequestScreenshot();
}
