#pragma once
// The battle HUD: cell marker, range circles, wave panel, grid toggle, side panel.
struct GameState;
void hoverMarker(GameState& game);
void rangeCircles(GameState& game);
void wavePanelFrame(GameState& game);
void hexFrameToggle(GameState& game);
void sidePanelFrame(GameState& game);
// Nothing selected, nothing being placed, no popup, no hovered cell, the battle menu and its windows closed.
void resetHudState(GameState& game);
