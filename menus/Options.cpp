#include "menus/Options.h"

#include "app/GameState.h"
#include "assets/Layout.h"
#include "menus/Config.h"
#include "menus/LitChoices.h"
#include "menus/ReadingWindow.h"
#include "platform/Platform.h"
#include "stage/Lifecycle.h"

namespace {

using namespace layout;

bool clickIn(const GameState& g, Box b) { return g.leftClicked() && b.holds(g.mouseX, g.mouseY); }

// The chosen choice lit over its plate; `choice` numbers it among the window's: easy, normal, hard, then on and
// off of the middle-click and the grid rows.
void light(GameState& g, int choice, Box b) {
  drawLitChoice(g, kLitOptions, choice, b.x1, b.y1, b.x2 - b.x1, b.y2 - b.y1);
}

// A two-way switch: its chosen side lit with the bar under it, and a click on either side sets it. `first` numbers
// its "on" among the window's choices, "off" the next.
void toggle(GameState& g, int& setting, Row row, int first) {
  light(g, setting == 1 ? first : first + 1, setting == 1 ? switchOn(row) : switchOff(row));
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
    if (g.difficulty == i) {
      light(g, i, difficultyChoice(i));
      BlitImage(bar.x, bar.y, g.selectionBarImage, 1);
    }
    if (clickIn(g, difficultyChoice(i))) g.difficulty = i;
  }
  toggle(g, g.middleClickRemove, kMiddleClickRow, 3);
  toggle(g, g.showHexFrame, kGridRow, 5);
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
