#pragma once
// The side panel's added buttons: Menu opens the battle menu as a right click on the board does with nothing
// selected or being placed, "?" opens the help card, and the speed button beside ▶▶ cycles 1× → 2× → 3× as F
// does and shows the speed. Places and sizes: assets/Layout.h.
struct GameState;

void drawHudButtons(GameState& game);
// Speed and help, in the battle frame before the side panel (which the same click reaches harmlessly).
void hudButtonsInput(GameState& game);
// Menu, after the side panel, so that the menu opens from the next frame as after a right click.
void menuButtonInput(GameState& game);

// What the buttons do, for any input that does the same.
void openBattleMenuFromButton(GameState& game);
void cycleBattleSpeed(GameState& game);
