#pragma once
// The help card: F1 in a battle, or the side panel's "?", shows every control over the game in the player's
// edition; asked for with the game pad, it shows the pad's page. The game stands still under it (nothing moves,
// nothing takes input); any new click, key or pad button closes it, and that press does nothing else.
struct GameState;

void openHelpCard(GameState& game);
// A frame while the card is open: the battle as it stands, the card over it; closes on a click, a key or a pad
// button.
void helpCardFrame(GameState& game);
