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

using namespace layout;

// Once a slot is saved, the place of the clear's gold bonus holds the slot's number instead (and the panel says
// where the game went): no gold bonus is ever as small as these.
constexpr int kSavedSlotMarks = 10;
int savedSlot(const GameState& g) {
  const int v = g.clearBonus[kBonusGold];
  return v > 0 && v <= kSavedSlotMarks ? v : 0;
}
bool showsClearBonus(const GameState& g) { return g.clearBonus[kBonusGold] > kSavedSlotMarks; }

// The panel with a slot digit in its box, for real slots only; any other value would read past the table.
void slotPanel(GameState& g, int image, int slot) {
  BlitImage(kSaveMessage.x, kSaveMessage.y, image, 1);
  if (slot >= 1 && slot <= kSaveSlots) BlitImage(kSavedSlotDigit.x, kSavedSlotDigit.y, g.slotDigits[slot - 1], 0);
}

} // namespace

int slotWindowFrame(GameState& g, Place window) {
  BlitImage(window.x, window.y, g.saveFrameImage, 1);
  for (int k = 0; k < kSaveSlots; ++k) {
    const Place b = slotButton(window, k);
    BlitImage(b.x, b.y, g.slotButtonImages[k], 1);
  }
  int clicked = 0;
  for (int k = 0; k < kSaveSlots; ++k) {
    const Place b = slotButton(window, k);
    if (g.clickedOn(b.x, b.y, g.slotButtonImages[0])) clicked = k + 1;
  }
  return clicked;
}

void slotWindowLabels(GameState& g, Place window) {
  for (int k = 0; k < kSaveSlots; ++k) {
    const Place b = slotButton(window, k);
    if (slotState(g, k) == SlotDamaged) BlitImage(b.x, b.y, g.damagedSlotImage, 1);
  }
  drawSlotSummaries(g, window);
}

void saveWindowFrame(GameState& g) {
  SetBlend(1, 85);
  BlitImage(0, 0, g.blackImage, 1);
  SetBlend(0, 100);
  BlitImage(kSavePicture.x, kSavePicture.y, g.intermissionPictureImage, 1);
  BlitImage(kSavePanel.x, kSavePanel.y, g.intermissionImage, 1);
  if (g.saveFailedSlot > 0) {
    slotPanel(g, g.saveFailedImage, g.saveFailedSlot);
  } else if (showsClearBonus(g)) {
    BlitImage(kSaveMessage.x, kSaveMessage.y, g.intermissionBonusImage, 1);
    for (int i : {kBonusLife, kBonusGold, kBonusMaterials}) drawNumber(g, kBonusX, kBonusY[i], g.clearBonus[i], i, 0, 0);
  } else if (int slot = savedSlot(g)) {
    slotPanel(g, g.intermissionSavedImage, slot);
  }
  BlitImage(kSaveCaption.x, kSaveCaption.y, g.saveCaptionImage, 1);
  if (int k = slotWindowFrame(g, kSaveSlotWindow)) {
    // The file is written before anything is heard, so a save that failed never sounds like one that worked.
    if (saveSlot(g, kSlotFiles[k - 1])) {
      PlaySoundHandle(g.sounds[kSoundSaveLoad], 1, 1);  // the click's, together with the written file's
      g.clearBonus[kBonusGold] = k;  // the panel now tells where the game went
      g.saveFailedSlot = 0;
    } else {
      PlaySoundHandle(g.sounds[kSoundError], 1, 1);
      g.saveFailedSlot = k;
    }
  }
  // After the click, so the slot just saved shows what it holds now.
  slotWindowLabels(g, kSaveSlotWindow);
  useBattleFont();
  BlitImage(kSaveTitleButton.x, kSaveTitleButton.y, g.returnTitleButtonImage, 1);
  if (g.clickedOn(kSaveTitleButton.x, kSaveTitleButton.y, g.returnTitleButtonImage)) {
    g.saveFailedSlot = 0;
    newGameReset(g);
  }
  BlitImage(kSaveNextButton.x, kSaveNextButton.y, g.nextButtonImage, 1);
  if (g.clickedOn(kSaveNextButton.x, kSaveNextButton.y, g.nextButtonImage)) {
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
  const int k = slotWindowFrame(g, kBattleLoadWindow);
  slotWindowLabels(g, kBattleLoadWindow);
  useBattleFont();
  if (k) {
    PlaySoundHandle(g.sounds[kSoundSaveLoad], 1, 1);
    StopSoundHandle(g.music[kMusicBattle]);
    loadSlot(g, kSlotFiles[k - 1]);
  }
}
