#pragma once
// What the battle screen shows beyond its numbers, so a player sees what he needs: each placed fighter's level, a
// "no" over a cell that cannot take what is being placed, how many of each coming wave's kind come, the boss's
// life, the seconds' and the price's units only beside a number, what the player has while the battle menu is open, and what a
// removal gives back. Places: assets/Layout.h. Pictures are loaded the first time one is drawn.
struct GameState;

void drawLevelBadge(GameState& game, int x0, int y0, int level);  // over a placed fighter centred at (x0, y0)
void drawNoMark(GameState& game);                                 // after the scene, while placing
void drawNextFoes(GameState& game);
void drawWaveUnit(GameState& game);
void drawPriceUnit(GameState& game);  // the recruit price's "G"
void drawBossBar(GameState& game);  // after the scene, while a boss is on the board
void drawWallet(GameState& game);   // over the battle menu
void drawRefund(GameState& game);   // beside the selection panel's Remove button

// The cell under (mx, my) could not take the fighter or building being placed: off the columns that take
// clicks, terrain, taken, a monster in it, or the village's last way in.
bool placementRefusedAt(const GameState& game, int mx, int my);
// Index of the boss life shown, or -1: the first boss on the board that is still alive.
int shownBoss(const GameState& game);
