#pragma once
// The first stage's guide. The first time a story game is started (until the guide has run to its end, kept in
// SETTINGS.DAT), stage 0 shows short hints, each pointing at what it speaks of at the moment it is needed: open
// the battle menu, recruit, pick the recruit under Troops, place it, call the first wave, level a fighter up,
// speed up, and the wave timer. A hint goes when the player has done what it says, or on a click on its close
// mark; the next follows. A hint never pauses the battle, takes no click meant for the game and changes nothing
// of the battle's state; the close mark's click is the guide's alone.
#include "assets/Layout.h"

struct GameState;

enum GuideHint {
  kHintMenu,
  kHintRecruit,
  kHintPick,
  kHintPlace,
  kHintWave,
  kHintLevelUp,
  kHintSpeed,
  kHintTimer,
  kGuideHints,
};

// The hint's name, as its picture is named ("menu", "recruit", ...); "" for none.
const char* guideHintName(int hint);

// A story game has just left the title: it shows the guide unless the guide has run to its end.
void startGuideForNewGame(GameState& game);
// In a battle frame before the HUD: a click on the close mark of the hint on screen closes it, and no other part
// of the game sees that click.
void guideTakesClick(GameState& game);
// After the HUD: the guide moves on past what the player has done, and the hint now due is drawn.
void guideFrame(GameState& game);
// Draws the hint on screen as it stands (a held battle, the help card).
void drawGuide(GameState& game);
// What the hint on screen points at (empty when none).
layout::ScreenBox guideTarget(const GameState& game);
