#pragma once
// The save files SAVEDATA1.DAT..SAVEDATA3.DAT: the stage snapshot, the stage and the difficulty, 4544 lines.
#include <string>

#include "assets/Layout.h"

struct GameState;

constexpr int kSaveLines = 4544;
extern const char* const kSlotFiles[layout::kSaveSlots];

// False when the file could not be written (the old one is then untouched and no sound plays).
bool saveSlot(GameState& game, const char* name);
void loadSlot(GameState& game, const char* name);

// The file's text for the current snapshot (what saveSlot writes).
std::string saveText(const GameState& game);
