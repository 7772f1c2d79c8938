#pragma once
// The settings file CONFIG.DAT: eight decimal lines, CR LF.
struct GameState;

void readConfig(GameState& game, const char* path);
void writeConfig(const GameState& game, const char* path);
void applyMusicVolume(GameState& game, int percent);
void applySoundVolume(GameState& game, int percent);

// Writes bytes to path through a temporary file in the same folder, flushed and renamed over the old file, so a
// failed or interrupted write never destroys what was there. Returns false on failure (the old file is untouched).
bool replaceFileAtomically(const char* path, const char* data, unsigned long size);
