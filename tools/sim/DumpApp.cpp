/*
 * Copies input, mode flags, settings and best results straight from a const GameState into the
 * JSON object the caller already has open. It begins and ends no object itself, so it must be
 * called while that object is open, and its keys must stay distinct from those of the other dump
 * functions.
 */
#include "app/GameState.h"
#include "tools/sim/Dump.h"

void dumpApp(JsonWriter& w, const GameState& g) {
  w.field("mouseX", g.mouseX);
  w.field("mouseY", g.mouseY);
  w.field("mouseButtons", g.mouseButtons);
  w.field("prevLeftDown", g.prevLeftDown);
  w.field("prevRightDown", g.prevRightDown);
  w.field("prevMiddleDown", g.prevMiddleDown);
  w.field("titleActive", g.titleActive);
  w.field("storyActive", g.storyActive);
  w.field("endingActive", g.endingActive);
  w.field("startBannerActive", g.startBannerActive);
  w.field("clearBannerActive", g.clearBannerActive);
  w.field("saveWindowActive", g.saveWindowActive);
  w.field("gameOverActive", g.gameOverActive);
  w.field("modeFrameCounter", g.modeFrameCounter);
  w.field("battlePaused", g.battlePaused);
  w.field("routesDirty", g.routesDirty);
  w.field("kindImagesLoaded", g.kindImagesLoaded);
  // Written as text through languageCode, while the fields around it pass their stored values
  // unchanged.
  w.fieldText("language", languageCode(g.language));
  w.field("musicVolume", g.musicVolume);
  w.field("soundVolume", g.soundVolume);
  w.field("difficulty", g.difficulty);
  w.field("middleClickRemove", g.middleClickRemove);
  w.field("showHexFrame", g.showHexFrame);
  w.field("extraModesUnlocked", g.extraModesUnlocked);
  w.field("bestTime", g.bestTime);
  w.field("bestLevel", g.bestLevel);
}
