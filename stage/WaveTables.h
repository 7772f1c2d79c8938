#pragma once
// The wave lists of every stage block: the campaign's stages, time attack and endurance.
#include "app/GameState.h"

using WaveEntry = GameState::WaveEntry;

constexpr int kStageBlocks = 10;       // 0..7 campaign, 8 time attack, 9 endurance
constexpr int kWaveSlots = 256;
constexpr int kTimeAttackStage = 8;
constexpr int kEnduranceStage = 9;

// All ten blocks from the fixed lists; entry 0 of each is the waiting slot.
void buildWaveTables(GameState& game);
// Extra level of the four boss waves, 0 for every other wave.
int waveLevelBonus(int stage, int waveIndex);
