#include "app/HelpCard.h"

#include "app/BattlePause.h"
#include "app/GameState.h"
#include "assets/Edition.h"
#include "assets/Layout.h"
#include "platform/Platform.h"

namespace {
using namespace layout;
}  // namespace

void openHelpCard(GameState& g) {
  if (g.helpOpen) return;
  g.helpOpen = 1;
  g.helpKeysArmed = 0;
  g.helpMouseX = g.mouseX;
  g.helpMouseY = g.mouseY;
}

void helpCardFrame(GameState& g) {
  if (!g.helpCardImage || g.helpEdition != g.language) {
    if (g.helpCardImage) FreeImage(g.helpCardImage, 0);
    g.helpCardImage = loadEditionImage(g.language, "date/hud/help_card.png");
    g.helpEdition = g.language;
  }
  // The game under the card sees the mouse where it was when the card opened.
  const int x = g.mouseX, y = g.mouseY;
  const bool clicked = g.leftClicked() || g.rightClicked() || g.middleClicked();
  g.mouseX = g.helpMouseX;
  g.mouseY = g.helpMouseY;
  drawStillBattle(g);
  g.mouseX = x;
  g.mouseY = y;
  BlitImage(hud::kHelpCard.x, hud::kHelpCard.y, g.helpCardImage, 1);
  // The key that opened the card must be let go before a key closes it.
  const bool keyDown = AnyInputDown(1) != 0;
  if (clicked || (g.helpKeysArmed && keyDown)) g.helpOpen = 0;
  else if (!keyDown) g.helpKeysArmed = 1;
}
