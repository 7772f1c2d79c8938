#include "menus/Title.h"

#include "assets/Fonts.h"
#include "app/GameState.h"
#include "assets/Catalogue.h"
#include "assets/Sounds.h"
#include "menus/Options.h"
#include "menus/SaveFile.h"
#include "menus/SaveWindow.h"
#include "menus/SlotSummary.h"
#include "platform/Platform.h"
#include "stage/Lifecycle.h"
#include "stage/Snapshot.h"

namespace {

// Sheets are loaded and cut once, by whichever start comes first.
void makeReady(GameState& g) {
  if (!g.kindImagesLoaded) {
    loadSheets(g);
    cutSheets(g);
    g.kindImagesLoaded = 1;
  }
  StopSoundHandle(g.music[kMusicTitle]);
}

void startStory(GameState& g) {
  g.titleActive = 0;
  takeSnapshot(g);
  makeReady(g);
  PlaySoundHandle(g.sounds[kSoundGoToNext], 1, 1);
}

void startLoad(GameState& g, int k) {
  g.titleActive = 0;
  takeSnapshot(g);
  makeReady(g);
  PlaySoundHandle(g.sounds[kSoundSaveLoad], 1, 1);
  loadSlot(g, kSlotFiles[k - 1]);
}

void startExtraMode(GameState& g, int stage) {
  g.titleActive = 0;
  g.storyActive = 0;
  g.stage = stage;
  g.difficulty = 2;
  makeReady(g);
  PlaySoundHandle(g.sounds[kSoundGoToNext], 1, 1);
  useBattleFont();
  g.villageLife = 25;
  g.gold = 10000;
  g.materials = 80;
  g.monsterLevel = 1;
  g.elapsedFrames = 0;
  g.waveTotal = 0;
  for (int kind : {Sikenhani, Teto}) {
    const int slot = fighterKind(kind)->homeSlot;
    g.roster[slot].owned = 1;
    g.roster[slot].inReserve = 1;
    g.roster[slot].ready = 1;
    g.fighters[slot].assignFighterKind(kind);
  }
  takeSnapshot(g);
}

void loadWindow(GameState& g) {
  if (g.rightClicked()) g.loadWindowOpen = 0;
  BlitImage(530, 250, g.saveFrameImage, 1);
  for (int k = 0; k < 3; ++k) BlitImage(563, 280 + 80 * k, g.slotButtonImages[k], 1);
  markDamagedSlots(g, 563, 280);
  drawSlotSummaries(g, 563, 280);
  useStoryFont(g.language);  // the title's own texts are in the story's font
  if (!g.leftClicked()) return;
  g.loadWindowOpen = 0;
  for (int k = 0; k < 3; ++k) {
    if (g.mouseOver(563, 280 + 80 * k, g.slotButtonImages[0])) {
      startLoad(g, k + 1);
      return;
    }
  }
}

// The additive glow over a hovered button.
void highlight(int x, int y, int image, int transparent) {
  SetBlend(2, 255);
  BlitImage(x, y, image, transparent);
  SetBlend(0, 255);
}

} // namespace

void titleFrame(GameState& g) {
  if (!IsSoundPlaying(g.music[kMusicTitle])) PlaySoundHandle(g.music[kMusicTitle], 3, 1);
  BlitImage(0, 0, g.titleImage, 0);
  BlitImage(272, 300, g.storyButtonImage, 1);
  BlitImage(277, 370, g.loadButtonImage, 1);
  BlitImage(272, 440, g.optionsButtonImage, 1);
  if (g.extraModesUnlocked) {
    int yellow = MakeColor(255, 255, 0);
    BlitImage(257, 510, g.timeAttackButtonImage, 1);
    if (g.language == Language::English) {
      // The Latin face's digits are narrower than the three pieces' fixed places: one clock reading, as in English.
      DrawTextFormat(267, 560, yellow, "%u:%02u:%02u", g.bestTime / 3600u, (g.bestTime / 60u) % 60u,
                     (g.bestTime * 5u / 3u) % 100u);
    } else {
      DrawTextFormat(267, 560, yellow, "%u", g.bestTime / 3600u);
      DrawTextFormat(302, 560, yellow, ":%u", (g.bestTime / 60u) % 60u);
      DrawTextFormat(337, 560, yellow, ":%u", (g.bestTime * 5u / 3u) % 100u);
    }
    BlitImage(415, 510, g.enduranceButtonImage, 1);
    if (g.language == Language::English) DrawTextFormat(425, 560, yellow, "Level %d", g.bestLevel);
    else DrawTextFormat(425, 560, yellow, "%d\x83\x8c\x83\x78\x83\x8b", g.bestLevel);  // "%dレベル"
  }
  if (g.optionsOpen) {
    optionsFrame(g);
    return;
  }
  if (g.loadWindowOpen) {
    loadWindow(g);
    return;
  }
  if (g.mouseOver(272, 300, g.storyButtonImage)) {
    highlight(272, 300, g.titleHighlightImage, 0);
    if (g.leftClicked()) startStory(g);
  }
  if (g.mouseOver(277, 370, g.storyButtonImage)) {
    highlight(272, 370, g.titleHighlightImage, 0);
    if (g.leftClicked()) g.loadWindowOpen = 1;
  }
  if (g.mouseOver(272, 440, g.storyButtonImage)) {
    highlight(272, 440, g.titleHighlightImage, 0);
    if (g.leftClicked()) g.optionsOpen = 1;
  }
  if (g.extraModesUnlocked) {
    if (g.mouseOver(257, 510, g.timeAttackButtonImage)) {
      highlight(257, 510, g.titleHighlightSmallImage, 1);
      if (g.leftClicked()) startExtraMode(g, 8);
    }
    if (g.mouseOver(415, 510, g.timeAttackButtonImage)) {
      highlight(415, 510, g.titleHighlightSmallImage, 1);
      if (g.leftClicked()) startExtraMode(g, 9);
    }
  }
}
