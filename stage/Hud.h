#pragma once
// The battle HUD: cell marker, range circles, wave panel, grid toggle, side panel and the selection panel of a
// placed fighter or building; the side panel hands board clicks to stage/BoardPlacement.h.
#include "assets/Sounds.h"  // the sounds the HUD and the battle menu play

struct GameState;

void hoverMarker(GameState& game);
void rangeCircles(GameState& game);
void wavePanelFrame(GameState& game);
void hexFrameToggle(GameState& game);
// What those two draw, with none of their rules: the frames in which the battle is held.
void drawWavePanel(GameState& game);
void drawHexFrameToggle(GameState& game);
// The seconds to the next wave are shown: a wave has come and another follows.
bool countdownShown(const GameState& game);
// While the battle menu is open it runs the menu and its windows; the load window is menus/'s, so the caller
// hands it in.
void sidePanelFrame(GameState& game, void (*loadWindowFrame)(GameState&));
// Nothing selected, nothing being placed, no popup, no hovered cell, the battle menu and its windows closed.
void resetHudState(GameState& game);

// The panel of the selected fighter or building: level-up and withdraw buttons.
void selectionPopup(GameState& game);

constexpr int kMaxUnitLevel = 99;

// 0xAARRGGBB literal as the int the drawing calls take.
constexpr int argb(unsigned value) { return static_cast<int>(value); }
