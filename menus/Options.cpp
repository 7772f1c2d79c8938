#include "menus/Options.h"

#include "app/GameState.h"
#include "menus/Config.h"
#include "menus/ReadingWindow.h"
#include "platform/Platform.h"
#include "stage/Lifecycle.h"

namespace {

bool clickIn(const GameState& g, int x1, int y1, int x2, int y2) {
  return g.leftClicked() && insideStrict(g.mouseX, g.mouseY, x1, y1, x2, y2);
}

// A two-way switch: the bar under "on" or "off", and a click on either side sets it.
void toggle(GameState& g, int& setting, int barY, int y1, int y2) {
  BlitImage(setting == 1 ? 435 : 583, barY, g.selectionBarImage, 1);
  if (clickIn(g, 426, y1, 557, y2)) setting = 1;
  if (clickIn(g, 574, y1, 705, y2)) setting = 0;
}

} // namespace

void optionsFrame(GameState& g) {
  if (g.readingOpen) {
    readingWindowFrame(g);
    return;
  }
  BlitImage(0, 0, g.optionsWindowImage, 0);
  for (int i = 0; i <= 10; ++i) {
    int x = 397 + 33 * i;
    if (i >= 1) BlitImage(x, 115, g.musicVolume < i ? g.meterUnlitImage : g.meterLitImage, 0);
    if (clickIn(g, x, 115, 430 + 33 * i, 184)) {
      g.musicVolume = i;
      applyMusicVolume(g, i * 10);
    }
    if (i >= 1) BlitImage(x, 195, g.soundVolume < i ? g.meterUnlitImage : g.meterLitImage, 0);
    if (clickIn(g, x, 195, 430 + 33 * i, 264)) {
      g.soundVolume = i;
      applySoundVolume(g, i * 10);
    }
  }
  for (int i = 0; i <= 2; ++i) {
    if (g.difficulty == i) BlitImage(412 + 131 * i, 325, g.selectionBarImage, 1);
    if (clickIn(g, 403 + 131 * i, 282, 528 + 131 * i, 330)) g.difficulty = i;
  }
  toggle(g, g.middleClickRemove, 403, 362, 412);
  toggle(g, g.showHexFrame, 478, 437, 487);
  if (readingButtonFrame(g)) return;
  bool close = false;
  if (insideStrict(g.mouseX, g.mouseY, 295, 523, 506, 585)) {
    DrawRectangle(294, 522, 507, 586, -1, 0);
    if (g.leftClicked()) close = true;
  }
  if (g.rightClicked()) close = true;
  if (close) {
    g.optionsOpen = 0;
    writeConfig(g, "CONFIG.DAT");
    g.gold = baseGold(g.difficulty);
    g.materials = baseMaterials(g.difficulty);
  }
}
