#pragma once
// The wave lists of every stage block: the campaign's stages, time attack and endurance.
#include "app/GameState.h"

using WaveEntry = GameState::WaveEntry;

// kStageBlocks and kWaveSlots, the table's size, are the record's (app/GameState.h).
constexpr int kTimeAttackStage = 8;
constexpr int kEnduranceStage = 9;

// Wave entries that name a draw instead of a kind, made when the wave first spawns (stage/Waves.cpp): any common
// monster, or a rare one. Their numbers stand in the entries (and the dumps) beside the monsters' kinds; that the
// buildings have the same numbers means nothing to a wave.
enum WavePick : int {
  AnyCommonMonster = 28,
  AnyRareMonster = 29,
};
// Their labels among the next-wave tags, after the monsters'.
constexpr int kAnyCommonMonsterTag = kMonsterKindCount;
constexpr int kAnyRareMonsterTag = kMonsterKindCount + 1;

// All ten blocks from the fixed lists; entry 0 of each is the waiting slot.
void buildWaveTables(GameState& game);
// Extra level of the four boss waves, 0 for every other wave.
int waveLevelBonus(int stage, int waveIndex);
// The next-wave tag (the row of tugi_teki.png) of what an entry names: a monster kind or a pick; -1 for anything else.
int waveTag(int kind);
