// The wave tables, the wave driver and a whole stage run headless through the real tick.
#include <set>

#include "tests/battle/BattleFixture.h"

namespace {

using Waves = TickTest;

// Returns a copy, so an entry read before a wave step or a call keeps the count it had then.
WaveEntry at(const GameState& g, int stage, int i) { return g.waveTable[stage][i]; }

TEST_F(Waves, TablesHoldEveryListWithItsWaitingSlotAndEnd) {
  // Stage 8 holds the sum of stages 0 to 7: 13 + 22 + 31 + 39 + 47 + 13 + 68 + 1 = 234.
  const int counts[10] = {13, 22, 31, 39, 47, 13, 68, 1, 234, 0};
  for (int s = 0; s < 10; ++s) {
    EXPECT_EQ(g.stageWaveCount[s], counts[s]);
    EXPECT_EQ(at(g, s, 0).kind, 0);
    EXPECT_EQ(at(g, s, 0).count, 0);
    // Stage 9 counts 0 waves but still has seven filled entries, so its end mark is at 8 and not
    // at count + 1.
    const int end = s == 9 ? 8 : counts[s] + 1;
    EXPECT_EQ(at(g, s, end).count, -1) << s;
    EXPECT_EQ(at(g, s, end).kind, -1) << s;
    for (int i = 1; i < end; ++i) EXPECT_GT(at(g, s, i).count, 0) << s << ":" << i;
  }
  // Time attack is the campaign end to end.
  int i = 1;
  // i runs on across the stages, so wave w of stage s is found in stage 8 after all waves of the
  // stages before it. Stage 5 ends at 165, stage 6 at 233 and stage 7 at 234.
  for (int s = 0; s < 8; ++s)
    for (int w = 1; w <= counts[s]; ++w, ++i) {
      EXPECT_EQ(at(g, 8, i).kind, at(g, s, w).kind);
      EXPECT_EQ(at(g, 8, i).count, at(g, s, w).count);
    }
  EXPECT_EQ(at(g, 3, 32).kind, 18);
  EXPECT_EQ(at(g, 3, 32).count, 7);
  EXPECT_EQ(at(g, 5, 13).kind, 24);
  EXPECT_EQ(at(g, 5, 13).count, 1);
  EXPECT_EQ(at(g, 8, 165).kind, 24);
  EXPECT_EQ(at(g, 8, 233).kind, 17);
  EXPECT_EQ(at(g, 8, 234).kind, 27);
  EXPECT_EQ(at(g, 9, 7).kind, 19);
  EXPECT_EQ(waveLevelBonus(5, 13), 3000);
  EXPECT_EQ(waveLevelBonus(8, 165), 3000);
  EXPECT_EQ(waveLevelBonus(6, 68), 2500);
  EXPECT_EQ(waveLevelBonus(8, 233), 2500);
  EXPECT_EQ(waveLevelBonus(5, 12), 0);
  // The bonus hangs on stage and index together: 68 earns 2500 in stage 6, but in stage 8 the same
  // wave stands at 233.
  EXPECT_EQ(waveLevelBonus(8, 68), 0);
}

TEST_F(Waves, SecondsToNextWave) {
  // The rest of the 1200-frame period in whole seconds, rounded down: at 61 there are 1139 frames
  // left, which gives 18. The period repeats, so 1200 reads as 0 does.
  const int cases[][2] = {{0, 20}, {60, 19}, {61, 18}, {1199, 0}, {1200, 20}, {11999, 0}};
  for (const auto& c : cases) {
    g.modeFrameCounter = c[0];
    EXPECT_EQ(secondsToNextWave(g), c[1]) << c[0];
  }
}

TEST_F(Waves, SpawnRowsFollowTheirOwnGeneratorFromStateOne) {
  const int rows[10] = {1, 3, 6, 4, 1, 4, 6, 6, 2, 0};
  for (int r : rows) EXPECT_EQ(nextSpawnRow(g), r);
}

TEST_F(Waves, FreshStageWaitsForTheFirstCall) {
  // 3000 frames are two and a half wave periods, so an automatic advance out of entry 0 would
  // show.
  for (int i = 0; i < 3000; ++i) frame();
  EXPECT_EQ(g.waveIndex, 0);
  EXPECT_EQ(g.liveMonsters, 0);
  EXPECT_EQ(g.monsterLevel, 1);
}

TEST_F(Waves, CalledWaveEntersAtTheNextCheckAsAFileRightOfTheBoard) {
  g.modeFrameCounter = 200;
  callNextWave(g);
  EXPECT_EQ(g.waveIndex, 1);
  EXPECT_EQ(g.monsterLevel, 2);
  EXPECT_EQ(g.waveTotal, 1);
  EXPECT_EQ(g.earlyCallSeconds, 16);  // (1200 - 200) / 60
  EXPECT_EQ(g.modeFrameCounter, 0);
  // Steps past counter 0, which is itself a check; the loop then covers counters 1 to 19, where
  // nothing may enter.
  advanceWaveTimer(g);
  for (int i = 1; i < 20; ++i) {
    waveStep(g);
    advanceWaveTimer(g);
  }
  EXPECT_EQ(g.liveMonsters, 0);
  waveStep(g);  // counter 20
  EXPECT_EQ(g.liveMonsters, 10);
  // Spawning uses up the count in the table itself, which keeps the next check from sending the
  // wave again.
  EXPECT_EQ(at(g, 0, 1).count, 0);
  const int rows[10] = {1, 3, 6, 4, 1, 4, 6, 6, 2, 0};
  for (int n = 0; n < 10; ++n) {
    const Actor& m = g.monsters[n];
    EXPECT_TRUE(m.active);
    EXPECT_EQ(m.kind, BlueSlime);
    EXPECT_EQ(m.level, 2);
    EXPECT_EQ(m.x, 32 * (20 + n));
    // Row 0 of the generator is board row 3, whose centre is at 32 * 3 + 34 = 130.
    EXPECT_EQ(m.y, 130 + 32 * rows[n]);
    EXPECT_EQ(m.facing, kLeft);
  }
  EXPECT_EQ(soundsPlayed("syutugen.wav"), 1);
}

TEST_F(Waves, BossWavesSpawnWithTheirLevelBonus) {
  g.stage = 5;
  g.waveIndex = 13;
  g.monsterLevel = 40;
  waveStep(g);
  EXPECT_EQ(g.monsters[0].level, 3040);
  EXPECT_EQ(g.monsters[0].kind, YellowWisp);
}

TEST_F(Waves, YellowGolemsTakeTheRouteFieldWithThem) {
  g.stage = 1;
  g.waveIndex = 2;  // 17 x 8
  // Set by hand without rebuilding the routes, so the value can only reach the snapshots by
  // copying the field as it stands at the spawn.
  cell(9, 5).route = kRouteOccupied;
  waveStep(g);
  // A snapshot is flat, 17 rows to a column: column 9, row 5 is at 9 * 17 + 5 = 158. The eight
  // golems take slots 0 to 7, so the first and the last copy are looked at.
  EXPECT_EQ(g.routeSnapshots[0][9 * 17 + 5], kRouteOccupied);
  EXPECT_EQ(g.routeSnapshots[7][9 * 17 + 6], cell(9, 6).route);
}

// 28 and 29 become a real kind the first time their wave spawns; late stages send more of some.
TEST_F(Waves, PlaceholdersResolveByEarlyAndLateStage) {
  // count is what the table lists and holds for kinds without a number of their own. Index 112 of
  // stage 8 is wave 7 of stage 4 (105 waves come before that stage), yet it counts as late.
  struct Case {
    int stage, index, placeholder, count;
    bool late;
  } cases[] = {{4, 7, 28, 7, false}, {5, 4, 28, 7, false}, {6, 3, 28, 10, true}, {8, 112, 28, 7, true},
               {4, 31, 29, 2, false}, {6, 15, 29, 4, true}};
  for (const Case& c : cases) {
    std::set<int> kinds;
    for (unsigned s = 1; s <= 60; ++s) {
      SCOPED_TRACE(testing::Message() << "stage " << c.stage << " seed " << s);
      seed(s);
      // The spawn overwrites the placeholder in the table, so without a rebuild the next seed
      // would find the kind already settled.
      buildWaveTables(g);
      for (Actor& m : g.monsters) m.withdraw();
      g.liveMonsters = 0;
      g.stage = c.stage;
      g.waveIndex = c.index;
      ASSERT_EQ(at(g, c.stage, c.index).kind, c.placeholder);
      waveStep(g);
      const int kind = g.monsters[0].kind;
      kinds.insert(kind);
      int expected = c.count;
      if (c.placeholder == 28) {
        if (kind >= 17 && kind <= 19) expected = c.late ? 9 : 6;
        else if (kind == 21 || kind == 22) expected = c.late ? 20 : 16;
        else EXPECT_TRUE((kind >= 12 && kind <= 15) || (kind >= 24 && kind <= 26)) << kind;
      } else {
        if (kind == 20) expected = c.late ? 2 : 1;
        else if (kind == 23) expected = c.late ? 17 : 13;
        else EXPECT_TRUE(kind == 16 || kind == 26) << kind;
      }
      EXPECT_EQ(g.liveMonsters, expected);
      EXPECT_EQ(at(g, c.stage, c.index).kind, kind);  // resolved in place
      for (int i = 0; i < expected; ++i) EXPECT_EQ(g.monsters[i].kind, kind);
    }
    // For 28 the outcomes are 12 to 15, 17 to 19, 21, 22 and 24 to 26, twelve in all; for 29 they
    // are 16, 20, 23 and 26.
    EXPECT_EQ(kinds.size(), c.placeholder == 28 ? 12u : 4u);  // every outcome appears
  }
}

TEST_F(Waves, WaveLargerThanTheFreeSlotsEntersOverLaterChecksWithoutRollingAgain) {
  // Fills all but the last four of the 128 slots. Placing the actors directly leaves liveMonsters
  // at 0, so it counts just what the wave adds.
  for (int s = 0; s < 124; ++s) g.monsters[s].placeActor(5000, 130, s, 0, 2, BlueSlime, 0, 0, 1);
  g.stage = 6;
  g.waveIndex = 3;  // 28 x 10
  waveStep(g);
  const int kind = g.monsters[124].kind;
  // The wave's size depends on the kind rolled, so it is taken as what is still waiting plus the
  // four that entered.
  const int total = at(g, 6, 3).count + 4;
  EXPECT_EQ(g.liveMonsters, 4);
  EXPECT_EQ(g.monsters[124].x, 640);
  EXPECT_EQ(g.monsters[127].x, 640 + 3 * 32);
  EXPECT_EQ(soundsPlayed("syutugen.wav"), 1);
  g.modeFrameCounter = 20;
  waveStep(g);  // still full: nothing enters, the sound plays all the same
  EXPECT_EQ(g.liveMonsters, 4);
  EXPECT_EQ(soundsPlayed("syutugen.wav"), 2);
  for (int s = 0; s < 124; ++s) g.monsters[s].withdraw();
  g.modeFrameCounter = 40;
  waveStep(g);
  EXPECT_EQ(g.liveMonsters, total);
  EXPECT_EQ(at(g, 6, 3).count, 0);
  EXPECT_EQ(at(g, 6, 3).kind, kind);
  for (int i = 0; i < total - 4; ++i) {
    EXPECT_EQ(g.monsters[i].kind, kind);
    EXPECT_EQ(g.monsters[i].x, 640 + 32 * i);  // a new file from 640
  }
  EXPECT_EQ(soundsPlayed("syutugen.wav"), 3);
  g.modeFrameCounter = 60;
  waveStep(g);
  EXPECT_EQ(soundsPlayed("syutugen.wav"), 3);  // nothing left to come
}

TEST_F(Waves, LevelRisesOnePerCallAndTwoPerAutomaticEnduranceAdvance) {
  g.stage = 9;
  for (int i = 0; i < 5; ++i) {
    // Each call sets the counter back to 0, so it is put at 300 again to earn (1200 - 300) / 60 =
    // 15 seconds every time.
    g.modeFrameCounter = 300;
    callNextWave(g);
  }
  EXPECT_EQ(g.monsterLevel, 6);
  EXPECT_EQ(g.waveTotal, 5);
  // The endurance queue moves up under a fixed index, so only waveTotal tells how many waves have
  // come.
  EXPECT_EQ(g.waveIndex, 1);
  EXPECT_EQ(g.earlyCallSeconds, 5 * 15);
  // The front wave spawns; each automatic advance adds two levels and one wave.
  while (g.waveTotal < 8) frame();
  // From total 5 to 8 there are three automatic advances, two levels each: 6 + 6 = 12.
  EXPECT_EQ(g.monsterLevel, 6 + 3 * 2);
  EXPECT_EQ(g.waveTotal, 8);
  EXPECT_EQ(g.waveIndex, 1);
}

TEST_F(Waves, LevelAndTotalStopAt32750) {
  g.monsterLevel = 32750;
  g.waveTotal = 32750;
  g.modeFrameCounter = 100;
  callNextWave(g);
  EXPECT_EQ(g.monsterLevel, 32750);
  EXPECT_EQ(g.waveTotal, 32750);
}

TEST_F(Waves, TenAutomaticAdvancesTakeExactly12000Frames) {
  g.modeFrameCounter = 100;
  callNextWave(g);
  // Takes the counter from 0 to 1, so that pass f of the loop runs its wave step f frames after
  // the call.
  advanceWaveTimer(g);
  std::vector<int> advancedAt;
  for (int f = 1; f <= 12000; ++f) {
    const int before = g.waveIndex;
    waveStep(g);
    advanceWaveTimer(g);
    if (g.waveIndex != before) advancedAt.push_back(f);
    for (Actor& m : g.monsters) m.withdraw();  // room for every wave
    g.liveMonsters = 0;
  }
  ASSERT_EQ(advancedAt.size(), 10u);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(advancedAt[k], 1200 * (k + 1));
  EXPECT_EQ(g.waveIndex, 11);
  EXPECT_EQ(g.monsterLevel, 2 + 10);
}

TEST_F(Waves, EndurancePreviewIsAlwaysSixDeep) {
  seed(9);
  g.stage = 9;
  g.modeFrameCounter = 100;
  callNextWave(g);
  EXPECT_EQ(at(g, 9, 1).kind, 15);  // the first wave that spawns is the queue's second
  EXPECT_EQ(at(g, 9, 1).count, 8);
  std::set<int> seen;
  // 200 periods of 1200 frames give the rare waves enough draws to turn up under this fixed seed.
  for (int f = 0; f < 200 * 1200; ++f) {
    const int total = g.waveTotal;
    waveStep(g);
    advanceWaveTimer(g);
    if (g.waveTotal != total) {
      for (int q = 1; q <= 6; ++q) {
        // Entry 1 is the wave now at the front; the six previewed ones are entries 2 to 7, right
        // before the end mark at 8.
        const WaveEntry e = at(g, 9, 1 + q);
        ASSERT_GE(e.kind, 12) << f;
        ASSERT_GT(e.count, 0) << f;
        seen.insert(e.kind);
      }
      ASSERT_EQ(at(g, 9, 8).count, -1);
    }
    for (Actor& m : g.monsters) m.withdraw();
    g.liveMonsters = 0;
  }
  EXPECT_EQ(g.stageWaveCount[9], 0);
  EXPECT_EQ(seen.size(), 15u);  // eleven common and four rare waves
}

TEST_F(Waves, TimeAttackClockRunsFromTheFirstWaveUntilTheBoardIsEmptyAfterTheLast) {
  g.stage = 8;
  for (int i = 0; i < 300; ++i) frame();
  EXPECT_EQ(g.elapsedFrames, 0u);
  callNextWave(g);
  for (int i = 0; i < 50; ++i) frame();
  EXPECT_EQ(g.elapsedFrames, 50u);
  // The last wave is on the board: the clock runs while monsters live.
  for (Actor& m : g.monsters) m.withdraw();
  g.waveIndex = 234;
  // A count of 0 makes the last wave look fully spawned, which leaves the live monster as the only
  // reason for the clock to run.
  g.waveTable[8][234].count = 0;
  g.liveMonsters = 1;
  waveStep(g);
  EXPECT_EQ(g.elapsedFrames, 51u);
  g.liveMonsters = 0;
  // A delay of 5 takes six checks to run out, so 100 outlasts these hundred steps and the stage is
  // not cleared meanwhile.
  g.clearDelay = 100;
  for (int i = 0; i < 100; ++i) waveStep(g);
  EXPECT_EQ(g.elapsedFrames, 51u);
  // Never more than 99 minutes.
  g.waveIndex = 1;
  // One frame short of 99 * 60 * 60 = 356400: the first step reaches the limit and the second must
  // stay on it.
  g.elapsedFrames = 356399;
  waveStep(g);
  waveStep(g);
  EXPECT_EQ(g.elapsedFrames, 356400u);
}

// The clock tests the entry after the current one as it was before the frame's advance: the automatic advance
// onto the last wave, with the board empty, still counts its frame.
TEST_F(Waves, TimeAttackClockCountsTheFrameOfAnAutomaticAdvance) {
  g.stage = 8;
  g.waveIndex = 233;
  // With wave 233 spent and the board empty, only the entry after the current one keeps the clock
  // going. After 233 that is a real wave, after 234 it is the end mark, so a test made after the
  // advance would leave 10.
  g.waveTable[8][233].count = 0;
  g.liveMonsters = 0;
  g.elapsedFrames = 10;
  g.modeFrameCounter = 1200;
  waveStep(g);
  ASSERT_EQ(g.waveIndex, 234);
  EXPECT_EQ(g.elapsedFrames, 11u);
  // The next check spawns the last wave and the clock goes on.
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_EQ(g.elapsedFrames, 31u);
}

TEST_F(Waves, StageIsWonSixChecksAfterTheBoardIsFirstFoundEmpty) {
  g.waveIndex = 13;
  g.waveTable[0][13].count = 0;
  int frames = 0;
  while (!g.clearBannerActive && frames < 1000) {
    waveStep(g);
    advanceWaveTimer(g);
    ++frames;
  }
  // Six checks 20 frames apart span 100 frames, and the frame at counter 0 counts too.
  EXPECT_EQ(frames, 101);  // checks at 0, 20, ... 100
  EXPECT_EQ(g.clearDelay, 5);
}

// Stage 0 from the first call to the clear: waves called as soon as the button allows, monsters
// walking the field past three fighters to the village.
TEST_F(Waves, WholeStageZeroEndsWithConsistentCounts) {
  // High enough that the monsters passing through cannot use up the village before the stage is
  // over.
  g.villageLife = 1000;
  placeFighter(0, Mage, 12, 2, 5);
  placeFighter(1, Archer, 8, 11, 5);
  placeFighter(2, Swordsman, 4, 2, 10);
  // Placing a fighter only marks its cell as occupied; the distances around it are stale until
  // this rebuild.
  recomputeRoutes(g);
  int spawned = 0;
  // Summed before the run, because each spawn sets its entry's count to 0.
  for (int w = 1; w <= 13; ++w) spawned += at(g, 0, w).count;
  double lastX[kMonsterSlots] = {};
  bool wasActive[kMonsterSlots] = {};
  int kills = 0, passes = 0, frames = 0;
  bool countsChecked = false;
  int lifeBeforeClear = 0;
  while (!g.clearBannerActive && frames < 20000) {
    battleTick(g);
    lifeBeforeClear = g.villageLife;  // the clear adds its life bonus
    waveStep(g);
    const WaveEntry e = at(g, 0, g.waveIndex), n = at(g, 0, g.waveIndex + 1);
    // Calls once the current wave has entered in full, at least 61 frames of the period are gone
    // (60 still reads 19) and the next entry is not the end mark. Entry 0 has count 0, so the
    // first call comes the same way.
    if (e.count == 0 && secondsToNextWave(g) <= 18 && n.count >= 0) callNextWave(g);
    advanceWaveTimer(g);
    if (g.routesDirty) {
      recomputeRoutes(g);
      g.routesDirty = 0;
    }
    // wasActive and lastX still hold the frame before. Monsters walk left, so a jump of over 100
    // to the right means a new one in the slot; the old one counts as passed if last seen left of
    // 0, else as killed.
    for (int s = 0; s < kMonsterSlots; ++s) {
      const Actor& m = g.monsters[s];
      // A monster left when its slot went free or was taken by a new one at the right edge.
      if (wasActive[s] && (!m.active || m.x > lastX[s] + 100)) (lastX[s] < 0 ? passes : kills)++;
      wasActive[s] = m.active;
      lastX[s] = m.x;
    }
    // Looks once, in the gap between the last monster leaving and the clear banner, when no
    // reservation may remain on any cell.
    if (!g.clearBannerActive && g.liveMonsters == 0 && n.count < 0 && e.count == 0 && !countsChecked) {
      countsChecked = true;
      for (auto& column : g.cells)
        for (BoardCell& c : column) EXPECT_EQ(c.monsterCount, 0);
    }
    ++frames;
  }
  EXPECT_TRUE(g.clearBannerActive);
  EXPECT_TRUE(countsChecked);
  EXPECT_EQ(g.waveIndex, 13);
  EXPECT_EQ(g.liveMonsters, 0);
  EXPECT_EQ(kills + passes, spawned);
  // Holds only if each monster that passes costs exactly one life, as kinds without a special loss
  // do at these low levels.
  EXPECT_EQ(1000 - lifeBeforeClear, passes);
  EXPECT_GT(kills, 0);
  EXPECT_GT(passes, 0);
  EXPECT_GT(g.gold, 0);
  for (const Actor& m : g.monsters) EXPECT_FALSE(m.active);
}

}  // namespace
