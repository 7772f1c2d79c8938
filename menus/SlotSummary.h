#pragma once
// What a save slot holds, written on its button in the three slot windows: the stage cleared (its number as the
// player counts, from 1, and a short name), the difficulty and when it was saved (the file's time, local, as the
// edition writes dates); "Empty" for no file, and for a file the game cannot load that it is damaged.
#include <string>

#include "app/GameState.h"

struct SlotSummary {
  int rows;             // 1 (empty or damaged) to 3
  std::string text[3];  // UTF-8
};

SlotSummary slotSummary(Language language, const GameState::SlotFile& file);
// Day and time of a file time, local: "2025/01/04 14:30" in Japanese, "04/01/2025 14:30" in English.
std::string savedAtText(Language language, long long seconds);
// The rows joined by newlines, as the scenario runner reports them; "" for a slot not looked at yet.
std::string slotSummaryText(Language language, const GameState::SlotFile& file);

// Writes each slot's summary on the buttons of the slot window at `window` (assets/Layout.h), in the game's font;
// the caller puts its own font back afterwards.
void drawSlotSummaries(GameState& game, layout::Place window);
