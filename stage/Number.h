#pragma once
// Numbers painted with digit pictures.
struct GameState;

// Paints value with glyph set `set` (0..8). align 0: x is the right end; 1: x is the left end; 2: x is the centre.
// affix 1, 2, 4: a suffix glyph (of sets 3, 4, 7); affix 3: a prefix glyph (of set 5); 0: none.
void drawNumber(GameState& game, int x, int y, int value, int set, int align, int affix);
// A level with set 3's "Lv" sign, ending at x: the sign after the number in Japanese ("12 Lv"), before it in English
// ("Lv 12", as the roster reads).
void drawLevel(GameState& game, int x, int y, int level);
