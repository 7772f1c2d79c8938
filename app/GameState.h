#pragma once
// The one record holding all game state, zero-filled at creation and owned by the entry point.
// Each subsystem keeps its own fields in a fragment file included here, so the record stays flat
// (every field is reachable as game.<name>) while each area's fields live beside its rules.
#include <vector>

#include "app/Language.h"
#include "assets/Layout.h"
#include "battle/Records.h"
#include "menus/Settings.h"
#include "story/StoryPlayer.h"

// The record's pools and tables, by size. The kind and frame-table sizes are battle/Kinds.h's, the sounds'
// assets/Sounds.h's, the save slots' and the battle speeds' assets/Layout.h's.
constexpr int kColumns = 19;
constexpr int kRows = 17;
constexpr int kFighterSlots = 36;
constexpr int kMonsterSlots = 128;
constexpr int kObstacleSlots = 320;
constexpr int kHitEffectSlots = 256;
// Every body and every attack picture of the battle at once.
constexpr int kDrawListCapacity = 2 * kFighterSlots + 2 * kMonsterSlots + kObstacleSlots;
constexpr int kRosterSlots = kFighterSlots + 1;  // one per fighter slot, and the battle menu's scratch at the end
constexpr int kRosterScratch = kFighterSlots;
constexpr int kStageBlocks = 10;  // 0..7 campaign, 8 time attack, 9 endurance
constexpr int kWaveSlots = 256;   // entries of a block's wave list
constexpr int kClearBonuses = 3;  // life, gold, materials
constexpr int kSpriteSheets = 38;
constexpr int kGlyphSets = 9;      // digit pictures of nine kinds
constexpr int kGlyphsPerSet = 11;  // digits 0..9 and an affix
constexpr int kUnitInfoImages = kFighterKindCount + 2;  // the fighter kinds' descriptions and two blanks
constexpr int kHitEffectFrames = 4;
constexpr int kWaveTags = kMonsterKindCount + 2;  // the next-wave labels: the monster kinds', then the two picks'

struct GameState {
  // Sub-objects, created by allocate and released by release.
  int sheetImages[kSpriteSheets];
  StoryPlayer storyPlayer;
  BoardCell cells[kColumns][kRows];
  Actor fighters[kFighterSlots];
  Actor monsters[kMonsterSlots];
  Obstacle obstacles[kObstacleSlots];
  HitEffect hitEffects[kHitEffectSlots];
  std::vector<int> drawList;  // order in which the battle's actors are drawn

  // Frame input, written by the dispatch.
  int mouseX, mouseY;
  int mouseButtons;  // held at the start of the frame: bit 0 left, bit 1 right, bit 2 middle
  int prevLeftDown, prevRightDown, prevMiddleDown;
  int queryW, queryH;  // scratch for QueryImageSize

  // Mode flags, tested in this order by the dispatch; the first set one runs.
  int titleActive;
  int storyActive;
  int endingActive;
  int startBannerActive;
  int clearBannerActive;
  int saveWindowActive;
  int gameOverActive;

  int modeFrameCounter;  // frames of the ending mode and the banners; 0 whenever a mode starts
  int battlePaused;      // the battle menu is open
  int routesDirty;       // routes must be recomputed before the next frame
  int kindImagesLoaded;  // sprite sheets loaded and cut
  Language language;     // the edition, chosen once at start-up

#include "assets/GameFields.inc"
#include "battle/GameFields.inc"
#include "stage/WaveFields.inc"
#include "stage/HudFields.inc"
#include "stage/HudExtrasFields.inc"
#include "stage/GameFields.inc"
#include "menus/GameFields.inc"
#include "menus/SettingsFields.inc"
#include "app/ExtrasFields.inc"
#include "app/PadFields.inc"

  // The record's life: allocate right after creation, release before destruction. Starting the game and running
  // its frames belong to the top of the house (app/Dispatch.h), which calls into every subsystem.
  void allocate();
  void release();
  int meterSuppressed() const;

  // Click helpers shared by every window: a button held now and not in the previous frame.
  int leftClicked() const { return (mouseButtons & 1) && !prevLeftDown; }
  int rightClicked() const { return (mouseButtons & 2) && !prevRightDown; }
  int middleClicked() const { return (mouseButtons & 4) && !prevMiddleDown; }
  // Strict hit test of an image drawn at (x, y); writes its size into queryW/queryH.
  int mouseOver(int x, int y, int image);
  int clickedOn(int x, int y, int image) { return leftClicked() && mouseOver(x, y, image); }
};

// Strict rectangle test used by every fixed click area: x1 < mx < x2 and y1 < my < y2.
inline bool insideStrict(int mx, int my, int x1, int y1, int x2, int y2) {
  return x1 < mx && mx < x2 && y1 < my && my < y2;
}
