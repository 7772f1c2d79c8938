#include "menus/SaveWindow.h"

#include "app/GameState.h"
#include "assets/Fonts.h"
#include "assets/Layout.h"
#include "assets/Sounds.h"
#include "menus/SaveCheck.h"
#include "menus/SaveFile.h"
#include "menus/SlotSummary.h"
#include "platform/Platform.h"
#include "stage/Lifecycle.h"
#include "stage/Number.h"

namespace {

// The three slot buttons of a window whose first button is at (x, y), 80 pixels apart. Returns the clicked
// slot 1..3, or 0. All three are hit-tested with the first button's size.
int slotButtons(GameState& g, int x, int y) {
  int clicked = 0;
  for (int k = 0; k < 3; ++k) BlitImage(x, y + 80 * k, g.slotButtonImages[k], 1);
  for (int k = 0; k < 3; ++k) {
    if (g.clickedOn(x, y + 80 * k, g.slotButtonImages[0])) clicked = k + 1;
  }
  return clicked;
}

// The panel with a slot digit in its box, for slots 1..3 only; any other value would read past the table.
void slotPanel(GameState& g, int image, int slot) {
  BlitImage(365, 50, image, 1);
  if (slot >= 1 && slot <= 3) BlitImage(427, 83, g.slotDigits[slot - 1], 0);
}

} // namespace

void markDamagedSlots(GameState& g, int x, int y) {
  for (int k = 0; k < 3; ++k) {
    if (slotState(g, k) == SlotDamaged) BlitImage(x, y + 80 * k, g.damagedSlotImage, 1);
  }
}

void saveWindowFrame(GameState& g) {
  SetBlend(1, 85);
  BlitImage(0, 0, g.blackImage, 1);
  SetBlend(0, 100);
  BlitImage(-30, 0, g.intermissionPictureImage, 1);
  BlitImage(355, 40, g.intermissionImage, 1);
  if (g.saveFailedSlot > 0) {
    slotPanel(g, g.saveFailedImage, g.saveFailedSlot);
  } else if (g.clearBonus[1] > 10) {
    BlitImage(365, 50, g.intermissionBonusImage, 1);
    drawNumber(g, 505, 82, g.clearBonus[0], 0, 0, 0);
    drawNumber(g, 505, 110, g.clearBonus[1], 1, 0, 0);
    drawNumber(g, 505, 138, g.clearBonus[2], 2, 0, 0);
  } else if (g.clearBonus[1] > 0) {
    slotPanel(g, g.intermissionSavedImage, g.clearBonus[1]);
  }
  BlitImage(260, 190, g.saveCaptionImage, 1);
  BlitImage(320, 270, g.saveFrameImage, 1);
  if (int k = slotButtons(g, 353, 300)) {
    // The file is written before anything is heard, so a save that failed never sounds like one that worked.
    if (saveSlot(g, kSlotFiles[k - 1])) {
      PlaySoundHandle(g.sounds[kSoundSaveLoad], 1, 1);  // the click's, together with the written file's
      g.clearBonus[1] = k;
      g.saveFailedSlot = 0;
    } else {
      PlaySoundHandle(g.sounds[kSoundError], 1, 1);
      g.saveFailedSlot = k;
    }
  }
  // After the click, so the slot just saved shows what it holds now.
  markDamagedSlots(g, 353, 300);
  drawSlotSummaries(g, 353, 300);
  useBattleFont();
  BlitImage(30, 550, g.returnTitleButtonImage, 1);
  if (g.clickedOn(30, 550, g.returnTitleButtonImage)) {
    g.saveFailedSlot = 0;
    newGameReset(g);
  }
  BlitImage(610, 385, g.nextButtonImage, 1);
  if (g.clickedOn(610, 385, g.nextButtonImage)) {
    g.modeFrameCounter = 0;
    g.saveWindowActive = 0;
    g.saveFailedSlot = 0;
    g.storyActive = 1;
    g.startBannerActive = 1;
    g.stage += 1;
    g.waveIndex = 0;
    g.storyPlayer.startScene(g.stage + 1);
    PlaySoundHandle(g.sounds[kSoundGoToNext], 1, 1);
  }
}

void battleLoadWindowFrame(GameState& g) {
  // Its slot buttons lie 33 and 30 pixels inside it.
  BlitImage(kBattleLoadX, kBattleLoadY, g.saveFrameImage, 1);
  int k = slotButtons(g, kBattleLoadX + 33, kBattleLoadY + 30);
  markDamagedSlots(g, kBattleLoadX + 33, kBattleLoadY + 30);
  drawSlotSummaries(g, kBattleLoadX + 33, kBattleLoadY + 30);
  useBattleFont();
  if (k) {
    PlaySoundHandle(g.sounds[kSoundSaveLoad], 1, 1);
    StopSoundHandle(g.music[kMusicBattle]);
    loadSlot(g, kSlotFiles[k - 1]);
  }
}
