/*
 * Lays out the waves that the battle looks up by stage and index. Each block has the waiting slot
 * at entry 0 and its list from entry 1; the first entry of -1 after it marks the end. Spawning
 * counts entries down and overwrites placeholder kinds in place, so a stage reset has to call
 * buildWaveTables again to get the full lists back. waveLevelBonus picks its waves by position in
 * these same lists, so the two must change together.
 */
#include "stage/WaveTables.h"

namespace {

struct Wave {
  int kind, count;
};

// Wave 1 first. 28 is any common monster, 29 a rare one, resolved when the wave spawns.
constexpr Wave kStage0[] = {{12, 10}, {15, 8}, {14, 12}, {12, 10}, {15, 8}, {13, 7}, {14, 12},
                            {12, 10}, {16, 3}, {15, 8}, {13, 7}, {14, 12}, {16, 3}};
constexpr Wave kStage1[] = {{12, 10}, {17, 8}, {18, 5}, {15, 8}, {16, 3}, {18, 5}, {19, 7}, {17, 8},
                            {20, 1},  {17, 8}, {12, 10}, {15, 8}, {13, 7}, {17, 8}, {14, 12}, {18, 5},
                            {13, 7},  {19, 7}, {12, 10}, {20, 1}, {17, 8}, {20, 1}};
constexpr Wave kStage2[] = {{17, 8},  {21, 14}, {19, 7},  {13, 7},  {22, 17}, {12, 10}, {17, 8},  {23, 19},
                            {14, 12}, {15, 8},  {21, 14}, {23, 19}, {22, 17}, {15, 8},  {13, 7},  {14, 12},
                            {21, 14}, {16, 3},  {19, 7},  {22, 17}, {13, 7},  {23, 19}, {17, 8},  {22, 17},
                            {21, 14}, {20, 1},  {22, 17}, {23, 19}, {22, 17}, {21, 14}, {23, 22}};
constexpr Wave kStage3[] = {{21, 14}, {24, 6}, {25, 5},  {17, 8},  {15, 8},  {25, 5},  {18, 5},  {24, 6},
                            {13, 7},  {19, 7}, {24, 6},  {21, 14}, {16, 3},  {25, 5},  {24, 6},  {26, 4},
                            {12, 10}, {14, 12}, {18, 5}, {24, 6},  {13, 7},  {24, 6},  {21, 14}, {17, 8},
                            {21, 14}, {14, 12}, {22, 17}, {20, 1}, {24, 6},  {26, 4},  {21, 14}, {18, 7},
                            {25, 5},  {12, 10}, {21, 14}, {24, 6}, {25, 5},  {24, 6},  {26, 4}};
constexpr Wave kStage4[] = {{12, 10}, {17, 8},  {21, 14}, {24, 6},  {15, 8},  {14, 12}, {28, 7},  {18, 5},
                            {25, 5},  {19, 6},  {23, 19}, {17, 8},  {16, 3},  {24, 6},  {12, 10}, {22, 17},
                            {13, 7},  {28, 7},  {26, 4},  {12, 6},  {21, 14}, {22, 17}, {14, 12}, {20, 1},
                            {24, 6},  {17, 8},  {15, 8},  {12, 10}, {13, 7},  {21, 14}, {29, 2},  {17, 7},
                            {25, 5},  {14, 12}, {21, 14}, {15, 8},  {13, 7},  {22, 17}, {24, 6},  {28, 7},
                            {12, 10}, {14, 12}, {13, 7},  {15, 8},  {12, 10}, {28, 7},  {29, 2}};
// The count beside a 28 is not final. When it resolves to kind 17 to 19 the wave becomes 6 strong,
// for 21 or 22 it becomes 16, and other kinds keep the 7. Time attack runs as stage 8, so there
// the same entries give 9 and 20.
constexpr Wave kStage5[] = {{24, 6}, {15, 8}, {17, 8}, {28, 7}, {15, 8}, {17, 8}, {28, 7},
                            {28, 7}, {28, 7}, {28, 7}, {28, 7}, {28, 7}, {24, 1}};
// A {29, 4} here keeps its 4 as kind 16 or 26, but turns into 2 of kind 20 or 17 of kind 23.
constexpr Wave kStage6[] = {{16, 4},  {21, 21}, {28, 10}, {28, 10}, {26, 6},  {23, 20}, {28, 10}, {18, 8},
                            {20, 2},  {19, 10}, {15, 11}, {21, 21}, {16, 4},  {17, 17}, {29, 4},  {28, 10},
                            {28, 10}, {28, 10}, {21, 21}, {16, 4},  {21, 21}, {29, 4},  {15, 11}, {20, 2},
                            {24, 9},  {17, 17}, {15, 11}, {28, 10}, {28, 10}, {21, 21}, {29, 4},  {17, 17},
                            {26, 7},  {14, 18}, {21, 21}, {13, 20}, {16, 4},  {22, 22}, {25, 11}, {28, 10},
                            {15, 11}, {28, 10}, {15, 11}, {28, 10}, {15, 11}, {28, 10}, {28, 10}, {28, 10},
                            {28, 10}, {28, 10}, {29, 4},  {28, 10}, {28, 10}, {28, 10}, {28, 10}, {28, 10},
                            {21, 21}, {28, 10}, {28, 10}, {14, 12}, {23, 20}, {16, 5},  {26, 7},  {20, 2},
                            {29, 4},  {29, 4},  {29, 4},  {17, 1}};
constexpr Wave kStage7[] = {{27, 1}};
constexpr Wave kEnduranceStart[] = {{12, 10}, {15, 8}, {14, 12}, {13, 7}, {17, 8}, {18, 5}, {19, 7}};

// The lengths are pinned because waveLevelBonus holds literal positions. One more wave in the
// first list would move the time-attack boss from 165 to 166 and hand its bonus to the wave before
// it.
static_assert(sizeof kStage0 / sizeof(Wave) == 13);
static_assert(sizeof kStage1 / sizeof(Wave) == 22);
static_assert(sizeof kStage2 / sizeof(Wave) == 31);
static_assert(sizeof kStage3 / sizeof(Wave) == 39);
static_assert(sizeof kStage4 / sizeof(Wave) == 47);
static_assert(sizeof kStage5 / sizeof(Wave) == 13);
static_assert(sizeof kStage6 / sizeof(Wave) == 68);
static_assert(sizeof kStage7 / sizeof(Wave) == 1);

struct List {
  const Wave* waves;
  int count;
};
template <int N> constexpr List list(const Wave (&w)[N]) { return {w, N}; }

constexpr List kCampaign[8] = {list(kStage0), list(kStage1), list(kStage2), list(kStage3),
                               list(kStage4), list(kStage5), list(kStage6), list(kStage7)};

// Writes the waves from entry `first` on; returns the entry after the last.
int writeWaves(WaveEntry* block, int first, const List& waves) {
  // There is no bounds check: first plus the count must stay within kWaveSlots. The longest run,
  // time attack, fills entries 1 to 234 of 256.
  for (int i = 0; i < waves.count; ++i) block[first + i] = {waves.waves[i].kind, waves.waves[i].count};
  return first + waves.count;
}

}  // namespace

void buildWaveTables(GameState& game) {
  for (int b = 0; b < kStageBlocks; ++b) {
    // The whole block is wiped first, so nothing from an earlier game lingers behind a list. A
    // negative count ends the list, while the waiting slot's count of 0 does not.
    for (int i = 0; i < kWaveSlots; ++i) game.waveTable[b][i] = {-1, -1};
    game.waveTable[b][0] = {0, 0};
  }
  for (int s = 0; s < 8; ++s) {
    writeWaves(game.waveTable[s], 1, kCampaign[s]);
    game.stageWaveCount[s] = kCampaign[s].count;
  }
  // Time attack: every campaign wave, end to end.
  int next = 1;
  for (int s = 0; s < 8; ++s) next = writeWaves(game.waveTable[kTimeAttackStage], next, kCampaign[s]);
  // next started at 1 to skip the waiting slot, so it ends at 235 for 234 waves.
  game.stageWaveCount[kTimeAttackStage] = next - 1;
  // Endurance is an endless queue; it has no count of waves.
  writeWaves(game.waveTable[kEnduranceStage], 1, list(kEnduranceStart));
  game.stageWaveCount[kEnduranceStage] = 0;
}

int waveLevelBonus(int stage, int waveIndex) {
  // Positions count from 1. The first six lists hold 13 + 22 + 31 + 39 + 47 + 13 = 165 waves, so
  // stage 5's last wave is also time attack's 165th; 68 more lead to 233.
  if ((stage == 5 && waveIndex == 13) || (stage == kTimeAttackStage && waveIndex == 165)) return 3000;
  if ((stage == 6 && waveIndex == 68) || (stage == kTimeAttackStage && waveIndex == 233)) return 2500;
  return 0;
}
