#pragma once
// The top of the house: the only code that calls into every subsystem. The record (app/GameState.h) sits at the
// bottom and knows none of them; the program (app/Program.h) calls these two.
struct GameState;

// The game's start-up state, run once after allocate: cursor, CONFIG.DAT, the stage tables, the new-game state,
// the sounds and their volumes.
void initialise(GameState& game);
// One frame: reads the mouse, draws the background, runs exactly one mode (the first of the record's mode flags
// that is set, else the battle) and remembers the buttons for the next frame's click test.
void dispatchFrame(GameState& game);
// Writes the settings file if the story recorded lines read (or a crawl seen) since it was last written and no
// scene is running.
void keepWhatWasRead(GameState& game);
