#pragma once
// The help card: F1 in a battle, or the side panel's "?", shows every control over the game in the player's
// edition. The game stands still under it (nothing moves, nothing takes input); any new click or key closes it,
// and that click or key does nothing else.
struct GameState;

void openHelpCard(GameState& game);
// A frame while the card is open: the battle as it stands, the card over it; closes on a click or a key.
void helpCardFrame(GameState& game);
