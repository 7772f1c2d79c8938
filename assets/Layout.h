#pragma once
// Where the windows and buttons sit on the 800 × 600 screen, in window pixels, for every part that draws them,
// clicks them or paints their pictures: the game, the asset generator, the tests and their bots.

// The battle menu's load window: its frame's top-left corner. The menu keeps clicks on it from what lies under it.
constexpr int kBattleLoadX = 150;
constexpr int kBattleLoadY = 170;

// What a slot holds is written on its button, in the dark inset right of the slot's medallion: up to three rows of
// the game's font, their tops this far below the button's top.
constexpr int kSlotInsetX = 54, kSlotInsetY = 4, kSlotInsetW = 146, kSlotInsetH = 52;  // on the button
constexpr int kSlotTextX = 58;                     // the rows' left edge on the button
constexpr int kSlotTextWidth = 138;                // the widest a row may be
constexpr int kSlotTextRows[3] = {7, 22, 37};
constexpr int kSlotTextOnlyRow = 21;               // a one-row text ("Empty"), centred in the inset
constexpr int kSlotTextSize = 12;
