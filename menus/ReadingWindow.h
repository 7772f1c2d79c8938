#pragma once
// The reading and display window, opened from its button in the options window and closed as that one is (a right
// click, Close): text speed, auto-advance pause, what Ctrl skips, level badges, the frame-rate meter, the first
// stage's guide and the language. Each choice takes effect at once and is written to the settings file.
struct GameState;

// Draws the options window's button that opens it; true when it was clicked (the window is then open).
bool readingButtonFrame(GameState& game);
void readingWindowFrame(GameState& game);
// Brings the game into the edition the player's language choice gives, as at start-up: every picture with words,
// the story's lines and names from the next scene on, and the title's font. Nothing happens when it is the one in
// use already.
void applyLanguageChoice(GameState& game);
