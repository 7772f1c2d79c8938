/*
 * Sets up the game state once, then turns each drawn frame into input, one mode and a record of
 * the buttons. dispatchFrame goes down the mode flags in order and falls through to battleMode,
 * which picks the help card, the hold or the running battle. The last goes through
 * runBattleAtSpeed, which may call battleFrame several times in one drawn frame. Modes hand over
 * by changing their flags, so another mode takes over at the next dispatch.
 */
#include "app/Dispatch.h"

#include "app/BattlePause.h"
#include "app/BattleSpeed.h"
#include "app/ExtraInput.h"
#include "app/GameState.h"
#include "app/Guide.h"
#include "app/HelpCard.h"
#include "app/HudButtons.h"
#include "app/PadInput.h"
#include "app/StoryReading.h"
#include "assets/Catalogue.h"
#include "assets/Sounds.h"
#include "battle/Routing.h"
#include "battle/Tick.h"
#include "menus/Config.h"
#include "menus/SaveWindow.h"
#include "menus/Settings.h"
#include "menus/Title.h"
#include "platform/Platform.h"
#include "stage/Hud.h"
#include "stage/HudExtras.h"
#include "stage/Lifecycle.h"
#include "stage/Render.h"

void initialise(GameState& game) {
  readSettings(game, kSettingsFile);
  game.language = chosenLanguage(game.settings.language);
  game.storyPlayer.language = game.language;
  SetCursorVisible(1);
  game.settingsWriter = [](GameState& g) { writeConfig(g, "CONFIG.DAT"); };
  readConfig(game, "CONFIG.DAT");
  resetStage(game);
  newGameReset(game);
  game.kindImagesLoaded = 0;
  game.storyPlayer.forgetImages();
  loadSounds(game);
  // Volumes are scaled by ten, so 7 is passed as 70, and are applied once the sounds are loaded.
  applyMusicVolume(game, game.musicVolume * 10);
  applySoundVolume(game, game.soundVolume * 10);
}

// The lines read reach the settings file when a scene ends (and when the program stops), not at every line.
void keepWhatWasRead(GameState& game) {
  if (game.settings.story.unsaved && !game.storyPlayer.running) writeSettings(game, kSettingsFile);
}

namespace {

void battleFrame(GameState& game) {
  if (!IsSoundPlaying(game.music[kMusicBattle])) PlaySoundHandle(game.music[kMusicBattle], 3, 1);
  // Comes before the other input: a click on a hint's close box sets prevLeftDown, so leftClicked
  // is false for everything below.
  guideTakesClick(game);
  if (!game.battlePaused) {
    hoverMarker(game);
    rangeCircles(game);
    battleTick(game);
  }
  drawBattleScene(game);
  drawSpeedPlate(game);
  if (!game.battlePaused) {
    drawNoMark(game);
    drawBossBar(game);
    wavePanelFrame(game);
    hexFrameToggle(game);
    drawHudButtons(game);
    hudButtonsInput(game);
  }
  // Noted before sidePanelFrame so that a click closing the menu there is not also given to
  // menuButtonInput in the same frame.
  const bool menuWasOpen = game.battlePaused;
  sidePanelFrame(game, battleLoadWindowFrame);
  if (!menuWasOpen) menuButtonInput(game);
  if (game.routesDirty) {
    recomputeRoutes(game);
    game.routesDirty = 0;
  }
  // Setting gameOverActive makes battleLeft end the fast loop, so the sound starts once even at
  // 3×.
  if (game.villageLife <= 0) {
    game.gameOverActive = 1;
    PlaySoundHandle(game.sounds[kSoundGameOver], 1, 1);
  }
  guideFrame(game);
}

// The battle with what holds it: the help card (F1 or "?") over a still game, the pause (P or Space, with the menu
// closed), or the battle at its speed.
void battleMode(GameState& game) {
  // Counts drawn frames, not game frames, so the guide's arrow bobs at the same pace at 3× and
  // during a hold.
  ++game.guideFrames;
  if (!game.helpOpen && (game.extraKeysPressed & kExtraKeyF1)) openHelpCard(game);
  if (game.helpOpen) {
    helpCardFrame(game);
    return;
  }
  if (game.extraKeysPressed & (kExtraKeyP | kExtraKeySpace)) toggleBattlePause(game);
  if (game.battleHeld) {
    heldBattleFrame(game);
    return;
  }
  padOpensBattleMenu(game);
  runBattleAtSpeed(game, battleFrame);
}

void endingFrame(GameState& game) {
  // 0 means the scene is not started yet; the counter returns to 0 when the scene ends, so a later
  // ending starts it again.
  if (game.modeFrameCounter == 0) {
    game.storyPlayer.startScene(9);
    game.modeFrameCounter = 1;
  }
  if (!game.storyPlayer.runFrame()) {
    keepWhatWasRead(game);
    game.endingActive = 0;
    StopSoundHandle(game.music[kMusicEnding]);
    newGameReset(game);
    game.modeFrameCounter = 0;
  }
}

}  // namespace

void dispatchFrame(GameState& game) {
  ReadMousePosition(&game.mouseX, &game.mouseY);
  game.mouseButtons = ReadMouseButtons();
  readExtraInput(game);
  readPadInput(game);
  BlitImage(0, 0, game.backgroundImage, 1);
  if (game.showHexFrame == 1) BlitImage(0, 0, game.hexFrameImage, 1);

  if (game.titleActive) {
    titleFrame(game);
    // The guide starts only when the title gives way to the story, not when it leads straight
    // elsewhere.
    if (!game.titleActive && game.storyActive) startGuideForNewGame(game);
  } else if (game.storyActive) {
    drawBattleScene(game);
    game.storyActive = storyReadingFrame(game) ? 1 : 0;
    keepWhatWasRead(game);
  } else if (game.endingActive) {
    endingFrame(game);
  } else if (game.startBannerActive) {
    // Every stage starts at 1×, running.
    game.battleSpeed = 1;
    game.battleHeld = 0;
    game.helpOpen = 0;
    drawBattleScene(game);
    bannerFrame(game, game.startBannerImage, 0);
  } else if (game.clearBannerActive) {
    drawBattleScene(game);
    bannerFrame(game, game.clearBannerImage, 1);
  } else if (game.saveWindowActive) {
    drawBattleScene(game);
    saveWindowFrame(game);
  } else if (game.gameOverActive) {
    drawBattleScene(game);
    gameOverFrame(game);
  } else {
    battleMode(game);
  }

  // Stored after the mode has run, so a button still held next frame is no new click, even if
  // another mode is then active.
  game.prevLeftDown = (game.mouseButtons & 1) ? 1 : 0;
  game.prevRightDown = (game.mouseButtons & 2) ? 1 : 0;
  game.prevMiddleDown = (game.mouseButtons & 4) ? 1 : 0;
}
