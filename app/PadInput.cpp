/*
 * Reads the pad into the game state once a frame, for the menu opening and the cursor drawing to
 * use.
 */
#include "app/PadInput.h"

#include "app/GameState.h"
#include "app/HudButtons.h"
#include "assets/Sounds.h"
#include "platform/Platform.h"

void readPadInput(GameState& g) {
  const int held = ReadPadButtons();
  // Needs the last frame's padButtonsHeld, so it precedes the update: 6 held after 2 gives 6 & ~2
  // = 4.
  g.padButtonsPressed = held & ~g.padButtonsHeld;
  g.padButtonsHeld = held;
  g.padPointer = ReadPadCursor(&g.padCursorX, &g.padCursorY);
  g.padConnected = PadsConnected();
}

void padOpensBattleMenu(GameState& g) {
  if (g.padButtonsPressed & PAD_BACK) openBattleMenuFromButton(g);
}

void drawPadCursor(GameState& g) {
  if (!g.padPointer) return;
  if (g.padCursorImage == 0) g.padCursorImage = LoadImageFile("date/pad_cursor.png", 0);
  BlitImage(g.padCursorX - kPadCursorHotX, g.padCursorY - kPadCursorHotY, g.padCursorImage, 1);
}
