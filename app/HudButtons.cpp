/*
 * Draws the side panel's three buttons and turns left clicks on them into a new battle speed, the
 * help card or the battle menu. Drawing loads the pictures on first use and fetches the Menu
 * picture again when the language has changed. Speed and help take the click before the side panel
 * runs and Menu after it; the pad's back button opens the menu through the same function.
 */
#include "app/HudButtons.h"

#include "app/GameState.h"
#include "app/HelpCard.h"
#include "assets/Edition.h"
#include "assets/Layout.h"
#include "assets/Sounds.h"
#include "platform/Platform.h"

namespace {
using namespace layout;
}  // namespace

namespace {

constexpr int kMaxSpeed = 3;

void load(GameState& g) {
  if (g.menuButtonImage && g.buttonsEdition == g.language) return;
  if (g.menuButtonImage) FreeImage(g.menuButtonImage, 0);
  g.buttonsEdition = g.language;
  g.menuButtonImage = loadEditionImage(g.language, "date/hud/menu_button.png");
  // The help and speed pictures serve both editions, so a language change replaces the Menu
  // picture alone.
  if (g.helpButtonImage) return;
  g.helpButtonImage = LoadImageFile("date/hud/help_button.png", 0);
  const int sheet = LoadImageFile("date/hud/speed_button.png", 0);
  const ScreenBox b = hud::kSpeedButton;
  for (int s = 0; s < kMaxSpeed; ++s) g.speedButtons[s] = CutSubImage(0, b.h * s, b.w, b.h, sheet);
}

bool over(const GameState& g, const ScreenBox& b) { return b.contains(g.mouseX, g.mouseY); }

void button(const GameState& g, const ScreenBox& b, int image) {
  BlitImage(b.x, b.y, image, 1);
  // The battle menu's highlight.
  if (over(g, b)) DrawRectangle(b.x - 1, b.y - 1, b.x + b.w + 1, b.y + b.h + 1, MakeColor(255, 255, 0), 0);
}

} // namespace

// 1 gives 2, 2 gives 3, and 3 % 3 + 1 gives 1 again.
void cycleBattleSpeed(GameState& g) { g.battleSpeed = g.battleSpeed % kMaxSpeed + 1; }

void openBattleMenuFromButton(GameState& g) {
  if (g.battlePaused) return;
  g.selectedIndex = -1;
  // The mark of the panel's last click is spent, as the right click that opens the menu spends it: it would
  // swallow the first click on the board after the menu.
  g.clickConsumed = 0;
  g.placingFighter = 0;
  g.placingBuilding = 0;
  g.battlePaused = 1;
  PlaySoundHandle(g.sounds[kSoundMenuOpen], 1, 1);
}

void drawHudButtons(GameState& g) {
  load(g);
  button(g, hud::kMenuButton, g.menuButtonImage);
  button(g, hud::kHelpButton, g.helpButtonImage);
  // A speed outside 1..3 shows the 1× picture, which keeps the index inside speedButtons.
  const int speed = g.battleSpeed >= 1 && g.battleSpeed <= kMaxSpeed ? g.battleSpeed : 1;
  button(g, hud::kSpeedButton, g.speedButtons[speed - 1]);
}

void hudButtonsInput(GameState& g) {
  if (!g.leftClicked() || g.battlePaused) return;
  if (over(g, hud::kSpeedButton)) cycleBattleSpeed(g);
  else if (over(g, hud::kHelpButton)) openHelpCard(g);
}

void menuButtonInput(GameState& g) {
  if (g.leftClicked() && over(g, hud::kMenuButton)) openBattleMenuFromButton(g);
}
