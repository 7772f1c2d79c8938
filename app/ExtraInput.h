#pragma once
// The inputs the rest of the game leaves unused, read once per drawn frame at the start of the dispatch: F cycles
// the battle speed, P and Space hold the battle, F1 shows the help card, A toggles the story's auto-advance, F12
// takes a screenshot, and Page Up, Page Down and the mouse wheel work the story's backlog. A key counts as pressed
// in the frame it goes down: one held from the story into the battle is not a press there.
struct GameState;

enum ExtraKey {
  kExtraKeyF = 1,
  kExtraKeyA = 2,
  kExtraKeyF12 = 4,
  kExtraKeyPageUp = 8,
  kExtraKeyPageDown = 16,
  kExtraKeyP = 32,
  kExtraKeySpace = 64,
  kExtraKeyF1 = 128,
};

void readExtraInput(GameState& game);
