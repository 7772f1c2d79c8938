#pragma once
// The settings file CONFIG.DAT: eight decimal lines, CR LF.
struct GameState;

void readConfig(GameState& game, const char* path);
void writeConfig(GameState& game, const char* path);
void applyMusicVolume(GameState& game, int percent);
void applySoundVolume(GameState& game, int percent);
