/*
 * Gives the game record its life cycle and its frame. allocate puts the sub-objects into their
 * starting state, initialise then loads the settings, stage and sounds, dispatchFrame runs once
 * per drawn frame, and release lets go of what the actors and the story player hold. The mode
 * flags in the record decide which branch of dispatchFrame runs, and the mode functions change
 * them to pass control on.
 */
#include "app/GameState.h"

#include "app/BattleSpeed.h"
#include "app/ExtraInput.h"
#include "app/StoryReading.h"
#include "assets/Catalogue.h"
#include "battle/Routing.h"
#include "battle/Tick.h"
#include "menus/Config.h"
#include "menus/SaveWindow.h"
#include "menus/Title.h"
#include "platform/Platform.h"
#include "stage/Hud.h"
#include "stage/Lifecycle.h"
#include "stage/Render.h"

void GameState::allocate() {
  // The record was zero-filled when created; the story player's large message store is left as it is.
  for (int& h : sheetImages) h = 0;
  for (Actor& a : fighters) initActor(a);
  for (Actor& a : monsters) initActor(a);
  for (Obstacle& o : obstacles) o.startFresh();
  for (HitEffect& h : hitEffects) h.startFresh();
  for (int c = 0; c < kColumns; ++c) {
    for (int r = 0; r < kRows; ++r) {
      cells[c][r] = BoardCell{};
      // Set after the assignment above, which clears the whole cell. Cells are 32 pixels apart and
      // the board starts 18 pixels down: column 3, row 2 lies at (96, 82).
      cells[c][r].x = 32 * c;
      cells[c][r].y = 32 * r + 18;
      resetCell(cells[c][r]);
    }
  }
  // Room for every actor and obstacle, so sorting the draw order never allocates during play.
  drawList.reserve(kDrawListCapacity);
}

void GameState::release() {
  storyPlayer.release();
  for (int& h : sheetImages) h = 0;
  for (Actor& a : monsters) releaseActor(a);
  for (Actor& a : fighters) releaseActor(a);
}

void GameState::initialise() {
  language = languageFromEnvironment();
  // The story player keeps its own copy of the language, so both must be set.
  storyPlayer.language = language;
  SetCursorVisible(1);
  readConfig(*this, "CONFIG.DAT");
  resetStage(*this);
  newGameReset(*this);
  kindImagesLoaded = 0;
  storyPlayer.forgetImages();
  loadSounds(*this);
  applyMusicVolume(*this, musicVolume * 10);
  applySoundVolume(*this, soundVolume * 10);
}

int GameState::meterSuppressed() const {
  if (endingActive || saveWindowActive) return 1;
  return storyActive;
}

// The image's edge pixels do not count: one 10 pixels wide drawn at x = 100 is hit from 101 to
// 109. Each call overwrites queryW and queryH.
int GameState::mouseOver(int x, int y, int image) {
  QueryImageSize(image, &queryW, &queryH);
  return insideStrict(mouseX, mouseY, x, y, x + queryW, y + queryH);
}

static void battleFrame(GameState& game) {
  if (!IsSoundPlaying(game.music[0])) PlaySoundHandle(game.music[0], 3, 1);
  if (!game.battlePaused) {
    hoverMarker(game);
    rangeCircles(game);
    battleTick(game);
  }
  // Drawn after the tick, so the picture shows this game frame's result; while paused the same
  // scene is drawn without a tick.
  drawBattleScene(game);
  drawSpeedPlate(game);
  if (!game.battlePaused) {
    wavePanelFrame(game);
    hexFrameToggle(game);
  }
  sidePanelFrame(game);
  if (game.routesDirty) {
    recomputeRoutes(game);
    game.routesDirty = 0;
  }
  if (game.villageLife <= 0) {
    game.gameOverActive = 1;
    PlaySoundHandle(game.sounds[8], 1, 1);
  }
}

static void endingFrame(GameState& game) {
  // A counter of 0 marks the ending's first frame, so the scene starts once; it returns to 0 below
  // for the next mode that counts from it.
  if (game.modeFrameCounter == 0) {
    game.storyPlayer.startScene(9);
    game.modeFrameCounter = 1;
  }
  if (!game.storyPlayer.runFrame()) {
    game.endingActive = 0;
    StopSoundHandle(game.music[2]);
    newGameReset(game);
    game.modeFrameCounter = 0;
  }
}

void GameState::dispatchFrame() {
  ReadMousePosition(&mouseX, &mouseY);
  mouseButtons = ReadMouseButtons();
  readExtraInput(*this);
  BlitImage(0, 0, backgroundImage, 1);
  if (showHexFrame == 1) BlitImage(0, 0, hexFrameImage, 1);

  if (titleActive) {
    titleFrame(*this);
  } else if (storyActive) {
    drawBattleScene(*this);
    storyActive = storyReadingFrame(*this) ? 1 : 0;
  } else if (endingActive) {
    endingFrame(*this);
  } else if (startBannerActive) {
    battleSpeed = 1;  // every stage starts at 1×
    drawBattleScene(*this);
    bannerFrame(*this, startBannerImage, 0);
  } else if (clearBannerActive) {
    drawBattleScene(*this);
    bannerFrame(*this, clearBannerImage, 1);
  } else if (saveWindowActive) {
    drawBattleScene(*this);
    saveWindowFrame(*this);
  } else if (gameOverActive) {
    drawBattleScene(*this);
    gameOverFrame(*this);
  } else {
    runBattleAtSpeed(*this, battleFrame);
  }

  // Stored only after the mode has run, because leftClicked and its siblings compare the current
  // buttons with the previous frame's.
  prevLeftDown = (mouseButtons & 1) ? 1 : 0;
  prevRightDown = (mouseButtons & 2) ? 1 : 0;
  prevMiddleDown = (mouseButtons & 4) ? 1 : 0;
}
