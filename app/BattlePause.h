#pragma once
// The pause: P or Space in a battle, with the battle menu closed, holds everything (the battle, the wave timer,
// the clock) under a PAUSE plate without opening the menu; the next press goes on. A key held from the story into
// the battle is no press (app/ExtraInput.h), so it does not hold it.
struct GameState;

void toggleBattlePause(GameState& game);
// A frame of a held battle: drawn as it stands, nothing moves, no click reaches it.
void heldBattleFrame(GameState& game);
// The battle as it stands, drawn without moving anything on and without taking input (the pause, the help card).
void drawStillBattle(GameState& game);
