#pragma once
// A fighter's hit-point bar, the same wherever it is drawn: over the fighter on the board, on its place in the
// roster and on the side panel while it is being placed.

// Grey from `left` to left + 20 on row y, green over it for the hit points left, in a blue frame.
void drawFighterHitPointBar(int left, int y, double hp, double maxHp);
