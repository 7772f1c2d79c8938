#include "menus/Options.h"

#include "app/GameState.h"
#include "assets/Layout.h"
#include "menus/Config.h"
#include "menus/ReadingWindow.h"
#include "platform/Platform.h"
#include "stage/Lifecycle.h"

namespace {

using namespace layout;

bool clickIn(const GameState& g, Box b) { return g.leftClicked() && b.holds(g.mouseX, g.mouseY); }

// A two-way switch: the bar under "on" or "off", and a click on either side sets it.
void toggle(GameState& g, int& setting, Row row) {
  const Place bar = switchBar(row, setting == 1);
  BlitImage(bar.x, bar.y, g.selectionBarImage, 1);
  if (clickIn(g, switchOn(row))) setting = 1;
  if (clickIn(g, switchOff(row))) setting = 0;
}

// A volume meter: the lit and unlit segments of steps 1.., and a click on a step sets it.
void meter(GameState& g, Row row, int& volume, void (*apply)(GameState&, int), int step) {
  const Box area = meterStep(row, step);
  if (step >= 1) BlitImage(area.x1, row.y, volume < step ? g.meterUnlitImage : g.meterLitImage, 0);
  if (clickIn(g, area)) {
    volume = step;
    apply(g, step * 10);
  }
}

} // namespace

void optionsFrame(GameState& g) {
  if (g.readingOpen) {
    readingWindowFrame(g);
    return;
  }
  BlitImage(0, 0, g.optionsWindowImage, 0);
  for (int i = 0; i <= kVolumeSteps; ++i) {
    meter(g, kMusicRow, g.musicVolume, applyMusicVolume, i);
    meter(g, kSoundRow, g.soundVolume, applySoundVolume, i);
  }
  for (int i = 0; i < kDifficulties; ++i) {
    const Place bar = difficultyBar(i);
    if (g.difficulty == i) BlitImage(bar.x, bar.y, g.selectionBarImage, 1);
    if (clickIn(g, difficultyChoice(i))) g.difficulty = i;
  }
  toggle(g, g.middleClickRemove, kMiddleClickRow);
  toggle(g, g.showHexFrame, kGridRow);
  if (readingButtonFrame(g)) return;
  bool close = false;
  if (kOptionsClose.holds(g.mouseX, g.mouseY)) {
    DrawRectangle(kOptionsClose.x1 - 1, kOptionsClose.y1 - 1, kOptionsClose.x2 + 1, kOptionsClose.y2 + 1, -1, 0);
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
