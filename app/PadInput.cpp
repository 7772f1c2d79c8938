#include "app/PadInput.h"

#include "app/GameState.h"
#include "assets/Sounds.h"
#include "platform/Platform.h"

void readPadInput(GameState& g) {
  const int held = ReadPadButtons();
  g.padButtonsPressed = held & ~g.padButtonsHeld;
  g.padButtonsHeld = held;
  g.padPointer = ReadPadCursor(&g.padCursorX, &g.padCursorY);
  g.padConnected = PadsConnected();
}

void padOpensBattleMenu(GameState& g) {
  if (!(g.padButtonsPressed & PAD_BACK) || g.battlePaused) return;
  g.placingFighter = 0;
  g.placingBuilding = 0;
  g.selectedIndex = -1;
  // The mark of the panel's last click is spent here, as the right click that opens the menu spends it: it would
  // swallow the first click on the board after the menu.
  g.clickConsumed = 0;
  g.battlePaused = 1;
  PlaySoundHandle(g.sounds[kSoundMenuOpen], 1, 1);
}

void drawPadCursor(GameState& g) {
  if (!g.padPointer) return;
  if (g.padCursorImage == 0) g.padCursorImage = LoadImageFile("date/pad_cursor.png", 0);
  BlitImage(g.padCursorX - kPadCursorHotX, g.padCursorY - kPadCursorHotY, g.padCursorImage, 1);
}
