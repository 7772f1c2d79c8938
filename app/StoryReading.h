#pragma once
// One frame of a story scene with the reader's additions: A toggles auto-advance, the wheel and Page Up/Down open and
// work the backlog. While the backlog is open the scene stands still: the player does not run, so nothing types,
// no timed step counts and no click reaches it; its picture is drawn as it was.
struct GameState;

// Returns the story player's running flag, as its runFrame does.
bool storyReadingFrame(GameState& game);
