#pragma once
// The save files SAVEDATA1.DAT..SAVEDATA3.DAT: the stage snapshot, the stage and the difficulty, 4544 lines.
#include <string>

struct GameState;

constexpr int kSaveLines = 4544;
extern const char* const kSlotFiles[3];

void saveSlot(GameState& game, const char* name);
void loadSlot(GameState& game, const char* name);

// The file's text for the current snapshot (what saveSlot writes).
std::string saveText(const GameState& game);
