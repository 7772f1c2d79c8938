#pragma once
// The inputs the rest of the game leaves unused, read once per drawn frame at the start of the dispatch: F cycles
// the battle speed, A toggles the story's auto-advance, F12 takes a screenshot, and Page Up, Page Down and the
// mouse wheel work the story's backlog.
struct GameState;

enum ExtraKey {
  kExtraKeyF = 1,
  kExtraKeyA = 2,
  kExtraKeyF12 = 4,
  kExtraKeyPageUp = 8,
  kExtraKeyPageDown = 16,
};

void readExtraInput(GameState& game);
