#pragma once
// The game pad, as the game sees it beyond the mouse and keys the platform already turns its buttons into: the
// cursor drawn over the frame while the pad has the pointer, and back, which opens the battle menu.
struct GameState;

constexpr int kPadCursorHotX = 2, kPadCursorHotY = 2;  // the arrow's tip in its picture

void readPadInput(GameState& game);      // once a drawn frame, before the mode runs
void padOpensBattleMenu(GameState& game);  // in a battle frame: back, newly pressed, opens the menu
void drawPadCursor(GameState& game);     // last, over everything the frame drew
// The help card asked for with the pad (its start, or the "?" pressed with its cursor) shows the pad's page.
bool padAskedForHelp(const GameState& game);
int padHelpCardImage(GameState& game);   // that page, in the game's edition
