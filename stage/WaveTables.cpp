/*
 * Holds the fixed wave lists as constants and copies them into game.waveTable, where the battle
 * uses them up. The copies are needed because spawning counts an entry down and turns a pick into
 * a real kind in place. Entry 0 of a block is a waiting slot, the waves follow from entry 1, and
 * {-1, -1} marks the end. The lists' lengths, their kinds and the next-wave labels are checked
 * while compiling, and waveLevelBonus() relies on those lengths for its wave numbers.
 */
#include "stage/WaveTables.h"

namespace {

struct Wave {
  // kind is a plain int because it holds either a monster kind or a pick. A count larger than the
  // number of free monster slots is not lost: spawnWave() places what fits and the rest follows at
  // later checks.
  int kind, count;
};

// Wave 1 first. A pick (AnyCommonMonster, AnyRareMonster) becomes a kind when its wave first spawns.
constexpr Wave kStage0[] = {{BlueSlime, 10}, {YellowSlime, 8}, {GreenSlime, 12}, {BlueSlime, 10}, {YellowSlime, 8},
                            {OrangeSlime, 7}, {GreenSlime, 12}, {BlueSlime, 10}, {WhiteSlime, 3}, {YellowSlime, 8},
                            {OrangeSlime, 7}, {GreenSlime, 12}, {WhiteSlime, 3}};
constexpr Wave kStage1[] = {{BlueSlime, 10}, {YellowGolem, 8}, {RedGolem, 5}, {YellowSlime, 8}, {WhiteSlime, 3},
                            {RedGolem, 5}, {BlueGolem, 7}, {YellowGolem, 8}, {LargeGolem, 1}, {YellowGolem, 8},
                            {BlueSlime, 10}, {YellowSlime, 8}, {OrangeSlime, 7}, {YellowGolem, 8}, {GreenSlime, 12},
                            {RedGolem, 5}, {OrangeSlime, 7}, {BlueGolem, 7}, {BlueSlime, 10}, {LargeGolem, 1},
                            {YellowGolem, 8}, {LargeGolem, 1}};
constexpr Wave kStage2[] = {{YellowGolem, 8}, {BlackBird, 14}, {BlueGolem, 7}, {OrangeSlime, 7}, {PurpleBird, 17},
                            {BlueSlime, 10}, {YellowGolem, 8}, {RedBird, 19}, {GreenSlime, 12}, {YellowSlime, 8},
                            {BlackBird, 14}, {RedBird, 19}, {PurpleBird, 17}, {YellowSlime, 8}, {OrangeSlime, 7},
                            {GreenSlime, 12}, {BlackBird, 14}, {WhiteSlime, 3}, {BlueGolem, 7}, {PurpleBird, 17},
                            {OrangeSlime, 7}, {RedBird, 19}, {YellowGolem, 8}, {PurpleBird, 17}, {BlackBird, 14},
                            {LargeGolem, 1}, {PurpleBird, 17}, {RedBird, 19}, {PurpleBird, 17}, {BlackBird, 14},
                            {RedBird, 22}};
constexpr Wave kStage3[] = {{BlackBird, 14}, {YellowWisp, 6}, {GreenWisp, 5}, {YellowGolem, 8}, {YellowSlime, 8},
                            {GreenWisp, 5}, {RedGolem, 5}, {YellowWisp, 6}, {OrangeSlime, 7}, {BlueGolem, 7},
                            {YellowWisp, 6}, {BlackBird, 14}, {WhiteSlime, 3}, {GreenWisp, 5}, {YellowWisp, 6},
                            {BlueWisp, 4}, {BlueSlime, 10}, {GreenSlime, 12}, {RedGolem, 5}, {YellowWisp, 6},
                            {OrangeSlime, 7}, {YellowWisp, 6}, {BlackBird, 14}, {YellowGolem, 8}, {BlackBird, 14},
                            {GreenSlime, 12}, {PurpleBird, 17}, {LargeGolem, 1}, {YellowWisp, 6}, {BlueWisp, 4},
                            {BlackBird, 14}, {RedGolem, 7}, {GreenWisp, 5}, {BlueSlime, 10}, {BlackBird, 14},
                            {YellowWisp, 6}, {GreenWisp, 5}, {YellowWisp, 6}, {BlueWisp, 4}};
// A pick's count holds only for kinds without a count of their own. The 7 here stays 7 for a
// BlueSlime, but YellowGolem makes it 6 in this stage and 9 in time attack, which counts as late.
constexpr Wave kStage4[] = {{BlueSlime, 10}, {YellowGolem, 8}, {BlackBird, 14}, {YellowWisp, 6}, {YellowSlime, 8},
                            {GreenSlime, 12}, {AnyCommonMonster, 7}, {RedGolem, 5}, {GreenWisp, 5}, {BlueGolem, 6},
                            {RedBird, 19}, {YellowGolem, 8}, {WhiteSlime, 3}, {YellowWisp, 6}, {BlueSlime, 10},
                            {PurpleBird, 17}, {OrangeSlime, 7}, {AnyCommonMonster, 7}, {BlueWisp, 4}, {BlueSlime, 6},
                            {BlackBird, 14}, {PurpleBird, 17}, {GreenSlime, 12}, {LargeGolem, 1}, {YellowWisp, 6},
                            {YellowGolem, 8}, {YellowSlime, 8}, {BlueSlime, 10}, {OrangeSlime, 7}, {BlackBird, 14},
                            {AnyRareMonster, 2}, {YellowGolem, 7}, {GreenWisp, 5}, {GreenSlime, 12}, {BlackBird, 14},
                            {YellowSlime, 8}, {OrangeSlime, 7}, {PurpleBird, 17}, {YellowWisp, 6},
                            {AnyCommonMonster, 7}, {BlueSlime, 10}, {GreenSlime, 12}, {OrangeSlime, 7},
                            {YellowSlime, 8}, {BlueSlime, 10}, {AnyCommonMonster, 7}, {AnyRareMonster, 2}};
// The single YellowWisp at the end is wave 13, which waveLevelBonus() raises by 3000 levels.
constexpr Wave kStage5[] = {{YellowWisp, 6}, {YellowSlime, 8}, {YellowGolem, 8}, {AnyCommonMonster, 7},
                            {YellowSlime, 8}, {YellowGolem, 8}, {AnyCommonMonster, 7}, {AnyCommonMonster, 7},
                            {AnyCommonMonster, 7}, {AnyCommonMonster, 7}, {AnyCommonMonster, 7},
                            {AnyCommonMonster, 7}, {YellowWisp, 1}};
// From this stage on the picks use their late counts: AnyRareMonster with 4 sends 4 WhiteSlime,
// but 2 LargeGolem or 17 RedBird. The single YellowGolem at the end is wave 68, raised by 2500
// levels.
constexpr Wave kStage6[] = {{WhiteSlime, 4}, {BlackBird, 21}, {AnyCommonMonster, 10}, {AnyCommonMonster, 10},
                            {BlueWisp, 6}, {RedBird, 20}, {AnyCommonMonster, 10}, {RedGolem, 8}, {LargeGolem, 2},
                            {BlueGolem, 10}, {YellowSlime, 11}, {BlackBird, 21}, {WhiteSlime, 4}, {YellowGolem, 17},
                            {AnyRareMonster, 4}, {AnyCommonMonster, 10}, {AnyCommonMonster, 10},
                            {AnyCommonMonster, 10}, {BlackBird, 21}, {WhiteSlime, 4}, {BlackBird, 21},
                            {AnyRareMonster, 4}, {YellowSlime, 11}, {LargeGolem, 2}, {YellowWisp, 9},
                            {YellowGolem, 17}, {YellowSlime, 11}, {AnyCommonMonster, 10}, {AnyCommonMonster, 10},
                            {BlackBird, 21}, {AnyRareMonster, 4}, {YellowGolem, 17}, {BlueWisp, 7}, {GreenSlime, 18},
                            {BlackBird, 21}, {OrangeSlime, 20}, {WhiteSlime, 4}, {PurpleBird, 22}, {GreenWisp, 11},
                            {AnyCommonMonster, 10}, {YellowSlime, 11}, {AnyCommonMonster, 10}, {YellowSlime, 11},
                            {AnyCommonMonster, 10}, {YellowSlime, 11}, {AnyCommonMonster, 10}, {AnyCommonMonster, 10},
                            {AnyCommonMonster, 10}, {AnyCommonMonster, 10}, {AnyCommonMonster, 10},
                            {AnyRareMonster, 4}, {AnyCommonMonster, 10}, {AnyCommonMonster, 10},
                            {AnyCommonMonster, 10}, {AnyCommonMonster, 10}, {AnyCommonMonster, 10}, {BlackBird, 21},
                            {AnyCommonMonster, 10}, {AnyCommonMonster, 10}, {GreenSlime, 12}, {RedBird, 20},
                            {WhiteSlime, 5}, {BlueWisp, 7}, {LargeGolem, 2}, {AnyRareMonster, 4}, {AnyRareMonster, 4},
                            {AnyRareMonster, 4}, {YellowGolem, 1}};
constexpr Wave kStage7[] = {{RogueKyouka, 1}};
// Just the opening of the endurance queue; refillEnduranceQueue() shifts the entries down and
// draws a random wave for the far end.
constexpr Wave kEnduranceStart[] = {{BlueSlime, 10}, {YellowSlime, 8}, {GreenSlime, 12}, {OrangeSlime, 7},
                                    {YellowGolem, 8}, {RedGolem, 5}, {BlueGolem, 7}};

// waveLevelBonus() names waves by number, so a changed length has to be carried over there. The
// first six lists add up to 165 and the seventh brings the sum to 233, which are the two
// time-attack numbers it tests.
static_assert(sizeof kStage0 / sizeof(Wave) == 13);
static_assert(sizeof kStage1 / sizeof(Wave) == 22);
static_assert(sizeof kStage2 / sizeof(Wave) == 31);
static_assert(sizeof kStage3 / sizeof(Wave) == 39);
static_assert(sizeof kStage4 / sizeof(Wave) == 47);
static_assert(sizeof kStage5 / sizeof(Wave) == 13);
static_assert(sizeof kStage6 / sizeof(Wave) == 68);
static_assert(sizeof kStage7 / sizeof(Wave) == 1);

// Every wave sends monsters: a monster kind or a pick, never a fighter's number.
template <int N> constexpr bool sendsMonsters(const Wave (&waves)[N]) {
  // Tests the kind alone, not the count.
  for (const Wave& w : waves)
    if (!isMonsterKind(w.kind) && w.kind != AnyCommonMonster && w.kind != AnyRareMonster) return false;
  return true;
}
static_assert(sendsMonsters(kStage0) && sendsMonsters(kStage1) && sendsMonsters(kStage2) && sendsMonsters(kStage3) &&
              sendsMonsters(kStage4) && sendsMonsters(kStage5) && sendsMonsters(kStage6) && sendsMonsters(kStage7) &&
              sendsMonsters(kEnduranceStart));

// Each monster and each pick has a label of its own, and every label is one's.
constexpr bool tagsOnce() {
  int seen[kWaveTags] = {};
  for (const MonsterKind& m : kMonsterKinds) {
    // The range is tested before the label is used as an index into seen.
    if (m.waveTag < 0 || m.waveTag >= kWaveTags) return false;
    ++seen[m.waveTag];
  }
  ++seen[kAnyCommonMonsterTag];
  ++seen[kAnyRareMonsterTag];
  // A label used twice counts 2 and one left out counts 0, so demanding exactly 1 catches both.
  for (int n : seen)
    if (n != 1) return false;
  return true;
}
static_assert(tagsOnce());

struct List {
  const Wave* waves;
  int count;
};
// Takes the length from the array's type, so it cannot disagree with the list. The pointer stays
// valid because the lists live as long as the program.
template <int N> constexpr List list(const Wave (&w)[N]) { return {w, N}; }

// The position is the stage number, and time attack joins the lists in this same order.
constexpr List kCampaign[8] = {list(kStage0), list(kStage1), list(kStage2), list(kStage3),
                               list(kStage4), list(kStage5), list(kStage6), list(kStage7)};

// Writes the waves from entry `first` on; returns the entry after the last.
int writeWaves(WaveEntry* block, int first, const List& waves) {
  // No bound is tested here: time attack writes up to entry 234, so kWaveSlots must be at least
  // 235.
  for (int i = 0; i < waves.count; ++i) block[first + i] = {waves.waves[i].kind, waves.waves[i].count};
  return first + waves.count;
}

}  // namespace

void buildWaveTables(GameState& game) {
  for (int b = 0; b < kStageBlocks; ++b) {
    // Whatever the lists do not overwrite stays an end mark. Stage 0 fills entries 1 to 13, so
    // during wave 13 the next entry has count -1 and waveStep() heads for the stage clear.
    for (int i = 0; i < kWaveSlots; ++i) game.waveTable[b][i] = {-1, -1};
    // Count 0 spawns nothing, and kind 0 fails waveStep()'s test for advancing, so the first wave
    // waits for callNextWave().
    game.waveTable[b][0] = {0, 0};
  }
  for (int s = 0; s < 8; ++s) {
    writeWaves(game.waveTable[s], 1, kCampaign[s]);
    game.stageWaveCount[s] = kCampaign[s].count;
  }
  // Time attack: every campaign wave, end to end.
  int next = 1;
  for (int s = 0; s < 8; ++s) next = writeWaves(game.waveTable[kTimeAttackStage], next, kCampaign[s]);
  // next has moved one past the last wave, from 1 to 235, which leaves 234 waves.
  game.stageWaveCount[kTimeAttackStage] = next - 1;
  // Endurance is an endless queue; it has no count of waves.
  writeWaves(game.waveTable[kEnduranceStage], 1, list(kEnduranceStart));
  // The end marks behind the opening waves are replaced as the queue is refilled.
  game.stageWaveCount[kEnduranceStage] = 0;
}

// spawnWave() adds this to the current monster level: at level 40, wave 13 of stage 5 appears at
// 3040. waveIndex counts from 1, as entry 0 is the waiting slot. Each boss is listed twice, by its
// campaign stage and by its place in time attack: 152 waves come before stage 5, so its wave 13 is
// 165 there.
int waveLevelBonus(int stage, int waveIndex) {
  if ((stage == 5 && waveIndex == 13) || (stage == kTimeAttackStage && waveIndex == 165)) return 3000;
  if ((stage == 6 && waveIndex == 68) || (stage == kTimeAttackStage && waveIndex == 233)) return 2500;
  return 0;
}

// A pick still waiting to be drawn gives its own label; once resolvePlaceholder() has written a
// kind into the entry, the same entry gives that monster's label.
int waveTag(int kind) {
  if (kind == AnyCommonMonster) return kAnyCommonMonsterTag;
  if (kind == AnyRareMonster) return kAnyRareMonsterTag;
  const MonsterKind* m = monsterKind(kind);
  return m ? m->waveTag : -1;
}
