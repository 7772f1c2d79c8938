#include "stage/Hud.h"

void hoverMarker(GameState&) {}
void rangeCircles(GameState&) {}
void wavePanelFrame(GameState&) {}
void hexFrameToggle(GameState&) {}
void sidePanelFrame(GameState&) {}
void resetHudState(GameState&) {}
