#pragma once
// The battle HUD: cell marker, range circles, wave panel, grid toggle, side panel, and the board input
// (placing fighters and buildings, the selection panel of a placed one).
#include "assets/Sounds.h"  // the sounds the HUD and the battle menu play

struct GameState;

void hoverMarker(GameState& game);
void rangeCircles(GameState& game);
void wavePanelFrame(GameState& game);
void hexFrameToggle(GameState& game);
void sidePanelFrame(GameState& game);
// Nothing selected, nothing being placed, no popup, no hovered cell, the battle menu and its windows closed.
void resetHudState(GameState& game);

// Board input, called from the side panel.
void boardClick(GameState& game);
void selectionPopup(GameState& game);
void withdrawSelected(GameState& game);

// What a building costs (kinds 28..30; 0 for any other kind).
int buildingGoldPrice(int kind);
int buildingMaterialsPrice(int kind);
// Gold to deploy a reserve fighter.
constexpr int kDeployPrice = 100;
constexpr int kMaxUnitLevel = 99;

// 0xAARRGGBB literal as the int the drawing calls take.
constexpr int argb(unsigned value) { return static_cast<int>(value); }
