#pragma once
// The chosen choice of a row in the options and reading windows is drawn lit over the window's own plate: cut from
// the window's twin picture, which has every choice's plate lit (gold, with a 4-px glow round it), in the edition
// in use.
struct GameState;

enum LitWindow { kLitOptions, kLitReading };

// Lights the choice whose click area is (x, y, w, h); `choice` numbers the window's choices (below 28), so each is
// cut from the twin once.
void drawLitChoice(GameState& game, LitWindow window, int choice, int x, int y, int w, int h);
