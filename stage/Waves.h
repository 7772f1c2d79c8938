#pragma once
// The wave driver: it spawns the waves of the stage's list, calls the next wave and notices a won stage.
#include "stage/WaveTables.h"

constexpr int kWavePeriod = 1200;      // frames between automatic advances
constexpr int kWaveTimerWrap = 12000;  // the wave timer counts 0..11999
constexpr int kMaxMonsterLevel = 32750;
constexpr int kMaxWaveTotal = 32750;
constexpr double kMaxEarlyCallSeconds = 1000000000.0;
constexpr unsigned int kMaxElapsedFrames = 356400;  // 99 minutes
constexpr int kEnduranceQueueDepth = 6;

// 20 right after a wave started, counting down to 0.
int secondsToNextWave(const GameState& game);
// The driver's work for one battle frame.
void waveStep(GameState& game);
// Starts the next wave now; the caller checks that one may be called.
void callNextWave(GameState& game);
// Endurance only: drops the front wave and queues a new random one behind the six waiting.
void refillEnduranceQueue(GameState& game);
void advanceWaveTimer(GameState& game);

// Next row 0..7 of the entry band for a spawned monster, from the spawner's own generator.
int nextSpawnRow(GameState& game);
