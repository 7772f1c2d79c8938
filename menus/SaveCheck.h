#pragma once
// Which save files are games: only a file exactly as saveSlot writes it (4544 lines ending in CR LF, each a number
// of its line's type, every value one the game can reach) is one. Anything else is refused whole.
#include <string>

#include "app/GameState.h"

enum SlotState {
  SlotUnknown = 0,  // not looked at yet
  SlotEmpty,        // no file (or not a regular file)
  SlotGame,
  SlotDamaged,      // a file that is not a save the game wrote
};

// Parses the text of a whole save file; false (and the outputs unusable) for anything saveSlot could not have written.
bool parseSave(const std::string& text, GameState::StageSnapshot& snapshot, int& stage, int& difficulty);

// Reads the save file at path; the outputs are filled only for SlotGame.
SlotState readSave(const char* path, GameState::StageSnapshot& snapshot, int& stage, int& difficulty);

// What slot k (0..2) holds, looked at again only when its file changed since the last look.
SlotState slotState(GameState& game, int k);
