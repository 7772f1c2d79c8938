/*
 * Runs the title screen one frame at a time: music, background, buttons and records first, then
 * input. An open options or load window takes the frame over and returns early, so the buttons
 * behind it do not react. Otherwise a click opens a window or starts a game, and each start clears
 * titleActive and calls makeReady, which loads the sheets on the first start and stops the title
 * music.
 */
#include "menus/Title.h"

#include "assets/Fonts.h"
#include "app/GameState.h"
#include "assets/Catalogue.h"
#include "assets/Layout.h"
#include "assets/Sounds.h"
#include "menus/Options.h"
#include "menus/SaveFile.h"
#include "menus/SaveWindow.h"
#include "menus/SlotSummary.h"
#include "platform/Platform.h"
#include "stage/Lifecycle.h"
#include "stage/Snapshot.h"

namespace {

using namespace layout;

// Sheets are loaded and cut once, by whichever start comes first.
void makeReady(GameState& g) {
  // The flag is kept in the game state, so a later start from the title skips the loading and only
  // stops the music.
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

// Takes the slot number counted from 1, hence k - 1 into the file names. The slot is loaded last,
// after the snapshot and the sheets.
void startLoad(GameState& g, int k) {
  g.titleActive = 0;
  takeSnapshot(g);
  makeReady(g);
  PlaySoundHandle(g.sounds[kSoundSaveLoad], 1, 1);
  loadSlot(g, kSlotFiles[k - 1]);
}

// Sets up a game without the story, at difficulty 2, the hardest, with fixed money, materials and
// village life. The snapshot comes last here, after the stage, these amounts and the two fighters
// are set; the story and load starts take it first.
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
    // Each fighter goes to the home slot its kind names, and the same index is used for the roster
    // and the fighters, so the two stay in step.
    const int slot = fighterKind(kind)->homeSlot;
    g.roster[slot].owned = 1;
    g.roster[slot].inReserve = 1;
    g.roster[slot].ready = 1;
    g.fighters[slot].assignFighterKind(kind);
  }
  takeSnapshot(g);
}

// Any left click closes it; one on a slot loads that slot.
void loadWindow(GameState& g) {
  // The rest of the function still runs after a right click, so the window is handled once more in
  // this frame.
  if (g.rightClicked()) g.loadWindowOpen = 0;
  const int k = slotWindowFrame(g, kTitleLoadWindow);
  slotWindowLabels(g, kTitleLoadWindow);
  useStoryFont(g.language);  // the title's own texts are in the story's font
  if (!g.leftClicked()) return;
  g.loadWindowOpen = 0;
  // Zero means the click was on no slot: the window has closed and nothing is loaded.
  if (k) startLoad(g, k);
}

// The additive glow over a hovered button.
void highlight(int x, int y, int image, int transparent) {
  SetBlend(2, 255);
  BlitImage(x, y, image, transparent);
  // Puts normal drawing back; the blend state is global, so later images would otherwise be added
  // to the screen as well.
  SetBlend(0, 255);
}

} // namespace

void titleFrame(GameState& g) {
  // Checked every frame, so the music also starts again after something has stopped it.
  if (!IsSoundPlaying(g.music[kMusicTitle])) PlaySoundHandle(g.music[kMusicTitle], 3, 1);
  BlitImage(0, 0, g.titleImage, 0);
  BlitImage(kStoryButton.x, kStoryButton.y, g.storyButtonImage, 1);
  BlitImage(kLoadButton.x, kLoadButton.y, g.loadButtonImage, 1);
  BlitImage(kOptionsButton.x, kOptionsButton.y, g.optionsButtonImage, 1);
  if (g.extraModesUnlocked) {
    int yellow = MakeColor(255, 255, 0);
    BlitImage(kTimeAttackButton.x, kTimeAttackButton.y, g.timeAttackButtonImage, 1);
    // bestTime counts frames at 60 a second: 3600 make a minute, and 5/3 turns frames into
    // hundredths. 5000 frames give 1 minute, 83 % 60 = 23 seconds and 8333 % 100 = 33 hundredths,
    // so 1:23:33.
    if (g.language == Language::English) {
      // The Latin face's digits are narrower than the three pieces' fixed places: one clock reading, as in English.
      DrawTextFormat(kBestTimeX[0], kRecordsY, yellow, "%u:%02u:%02u", g.bestTime / 3600u, (g.bestTime / 60u) % 60u,
                     (g.bestTime * 5u / 3u) % 100u);
    } else {
      DrawTextFormat(kBestTimeX[0], kRecordsY, yellow, "%u", g.bestTime / 3600u);
      DrawTextFormat(kBestTimeX[1], kRecordsY, yellow, ":%u", (g.bestTime / 60u) % 60u);
      DrawTextFormat(kBestTimeX[2], kRecordsY, yellow, ":%u", (g.bestTime * 5u / 3u) % 100u);
    }
    BlitImage(kEnduranceButton.x, kEnduranceButton.y, g.enduranceButtonImage, 1);
    if (g.language == Language::English) DrawTextFormat(kBestLevelX, kRecordsY, yellow, "Level %d", g.bestLevel);
    else DrawTextFormat(kBestLevelX, kRecordsY, yellow, "%d\x83\x8c\x83\x78\x83\x8b", g.bestLevel);  // "%dレベル"
  }
  // The options come before the load window: with both flags set, only the options are handled.
  if (g.optionsOpen) {
    optionsFrame(g);
    return;
  }
  if (g.loadWindowOpen) {
    loadWindow(g);
    return;
  }
  // The three are hit-tested with the story button's size, the two extra ones with the time attack's.
  if (g.mouseOver(kStoryButton.x, kStoryButton.y, g.storyButtonImage)) {
    highlight(kStoryButton.x, kStoryButton.y, g.titleHighlightImage, 0);
    if (g.leftClicked()) startStory(g);
  }
  if (g.mouseOver(kLoadButton.x, kLoadButton.y, g.storyButtonImage)) {
    highlight(kLoadGlow.x, kLoadGlow.y, g.titleHighlightImage, 0);
    // The window is first handled on the next frame, because its check has already been passed in
    // this one; the opening click is not also read here as one that closes it.
    if (g.leftClicked()) g.loadWindowOpen = 1;
  }
  if (g.mouseOver(kOptionsButton.x, kOptionsButton.y, g.storyButtonImage)) {
    highlight(kOptionsButton.x, kOptionsButton.y, g.titleHighlightImage, 0);
    if (g.leftClicked()) g.optionsOpen = 1;
  }
  if (g.extraModesUnlocked) {
    if (g.mouseOver(kTimeAttackButton.x, kTimeAttackButton.y, g.timeAttackButtonImage)) {
      highlight(kTimeAttackButton.x, kTimeAttackButton.y, g.titleHighlightSmallImage, 1);
      // Stages count from 0: 8 is the time attack and 9, below, the endurance mode.
      if (g.leftClicked()) startExtraMode(g, 8);
    }
    if (g.mouseOver(kEnduranceButton.x, kEnduranceButton.y, g.timeAttackButtonImage)) {
      highlight(kEnduranceButton.x, kEnduranceButton.y, g.titleHighlightSmallImage, 1);
      if (g.leftClicked()) startExtraMode(g, 9);
    }
  }
}
