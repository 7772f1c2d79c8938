#include "stage/Waves.h"

#include <algorithm>

#include "assets/Sounds.h"
#include "battle/Routing.h"
#include "platform/Platform.h"
#include "stage/Lifecycle.h"

namespace {

WaveEntry& entry(GameState& game, int index) { return game.waveTable[game.stage][index]; }

// The entry after the current one; past the table's end it reads as the end of the list.
WaveEntry nextEntry(const GameState& game) {
  if (game.waveIndex + 1 >= kWaveSlots) return {-1, -1};
  return game.waveTable[game.stage][game.waveIndex + 1];
}

// What a pick becomes, by its draw: a kind, and the wave's count before stage 6 and from it on (time attack counts as
// late); 0 keeps the entry's own count.
struct Pick {
  int kind, early, late;
};
// AnyCommonMonster: RandomUpTo(11) chooses.
constexpr Pick kCommonPicks[12] = {
    {BlueSlime, 0, 0},   {OrangeSlime, 0, 0}, {GreenSlime, 0, 0}, {YellowSlime, 0, 0},
    {YellowGolem, 6, 9}, {RedGolem, 6, 9},    {BlueGolem, 6, 9},  {BlackBird, 16, 20},
    {PurpleBird, 16, 20}, {YellowWisp, 0, 0}, {GreenWisp, 0, 0},  {BlueWisp, 0, 0},
};
// AnyRareMonster: RandomUpTo(3) chooses.
constexpr Pick kRarePicks[4] = {{WhiteSlime, 0, 0}, {LargeGolem, 1, 2}, {RedBird, 13, 17}, {BlueWisp, 0, 0}};

// A pick becomes a real kind once, when its wave first spawns; later stages send more of some.
void resolvePlaceholder(const GameState& game, WaveEntry& e) {
  const Pick* pick = nullptr;
  if (e.kind == AnyCommonMonster) pick = &kCommonPicks[RandomUpTo(11)];
  else if (e.kind == AnyRareMonster) pick = &kRarePicks[RandomUpTo(3)];
  if (!pick) return;
  const bool early = game.stage < 6;
  e.kind = pick->kind;
  if (pick->early > 0) e.count = early ? pick->early : pick->late;
}

// Fills free monster slots with the wave as a file 32 px apart, starting just right of the board.
void spawnWave(GameState& game, WaveEntry& e) {
  const int level = game.monsterLevel + waveLevelBonus(game.stage, game.waveIndex);
  int n = 0;
  for (int s = 0; s < kMonsterSlots && e.count > 0; ++s) {
    Actor& m = game.monsters[s];
    if (m.active) continue;
    const int r = nextSpawnRow(game);
    m.placeActor((n + 20) * 32, 130 + 32 * r, s, 0, 2, e.kind, 0, 0, level);
    --e.count;
    ++game.liveMonsters;
    ++n;
    if (e.kind == YellowGolem) takeRouteSnapshot(game, s);  // it keeps the way it sees as it appears
  }
}

void raiseLevelAndTotal(GameState& game, int levels) {
  game.monsterLevel = std::min(game.monsterLevel + levels, kMaxMonsterLevel);
  game.waveTotal = std::min(game.waveTotal + 1, kMaxWaveTotal);
}

}  // namespace

int nextSpawnRow(GameState& game) {
  unsigned int state = game.spawnRowState + 1u;
  state = state * 214013u + 2531011u;
  game.spawnRowState = state - 1u;
  return static_cast<int>(((state >> 16) & 0x7FFFu) % 8u);
}

int secondsToNextWave(const GameState& game) { return (kWavePeriod - game.modeFrameCounter % kWavePeriod) / 60; }

void waveStep(GameState& game) {
  // The entry after the current one, as it was before this frame's advance: the time-attack clock reads it too.
  const WaveEntry next = nextEntry(game);
  if (game.modeFrameCounter % 20 == 0) {
    WaveEntry& e = entry(game, game.waveIndex);
    if (e.count > 0) {
      resolvePlaceholder(game, e);
      spawnWave(game, e);
      PlaySoundHandle(game.sounds[kSoundAppear], 1, 1);
    }
    if (next.count < 0) {
      if (game.liveMonsters == 0) {
        if (game.clearDelay == 0) stageClear(game);
        else --game.clearDelay;
      }
    } else if (game.modeFrameCounter % kWavePeriod == 0 && e.kind > 0 && e.count == 0) {
      // The waiting slot (kind 0) never advances by itself: the first wave is always called.
      if (game.stage < kEnduranceStage) {
        raiseLevelAndTotal(game, 1);
        ++game.waveIndex;
      } else {
        raiseLevelAndTotal(game, 2);  // endurance stays on its entry and climbs two levels a wave
      }
      refillEnduranceQueue(game);
    }
  }
  if (game.stage == kTimeAttackStage) {
    if (game.waveIndex != 0 && (next.count >= 0 || game.liveMonsters > 0)) ++game.elapsedFrames;
    game.elapsedFrames = std::min(game.elapsedFrames, kMaxElapsedFrames);
  }
}

void callNextWave(GameState& game) {
  const int seconds = secondsToNextWave(game);
  game.modeFrameCounter = 0;
  raiseLevelAndTotal(game, 1);
  if (game.stage < kEnduranceStage || game.waveIndex == 0) {
    if (game.waveIndex + 1 < kWaveSlots) ++game.waveIndex;
  }
  refillEnduranceQueue(game);
  game.earlyCallSeconds = std::min(game.earlyCallSeconds + seconds, kMaxEarlyCallSeconds);
}

void refillEnduranceQueue(GameState& game) {
  if (game.stage != kEnduranceStage) return;
  static constexpr WaveEntry kRare[4] = {{WhiteSlime, 3}, {LargeGolem, 1}, {RedBird, 19}, {BlueWisp, 4}};
  static constexpr WaveEntry kCommon[11] = {{BlueSlime, 10},  {GreenSlime, 12}, {OrangeSlime, 7}, {YellowSlime, 8},
                                            {YellowGolem, 8}, {RedGolem, 5},    {BlueGolem, 7},   {BlackBird, 14},
                                            {PurpleBird, 17}, {YellowWisp, 6},  {GreenWisp, 5}};
  const int w = game.waveIndex;
  WaveEntry* queue = game.waveTable[kEnduranceStage];
  for (int q = 0; q < kEnduranceQueueDepth; ++q) queue[w + q] = queue[w + q + 1];
  queue[w + kEnduranceQueueDepth] = RandomUpTo(99) >= 90 ? kRare[RandomUpTo(3)] : kCommon[RandomUpTo(10)];
}

void advanceWaveTimer(GameState& game) { game.modeFrameCounter = (game.modeFrameCounter + 1) % kWaveTimerWrap; }
