#pragma once
// Where the windows and buttons sit on the 800 × 600 screen, in window pixels, for every part that draws them,
// clicks them or paints their pictures: the game, the asset generator, the tests and their bots.

// The battle menu's load window: its frame's top-left corner. The menu keeps clicks on it from what lies under it.
constexpr int kBattleLoadX = 150;
constexpr int kBattleLoadY = 170;
