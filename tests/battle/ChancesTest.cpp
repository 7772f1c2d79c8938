// The battle's chances, checked draw by draw: the same seeded generator, replayed, says which draw each roll gets,
// so a chance off by one value (3 in 100 against 4 in 100, or a draw from 0..100 instead of 0..99) shows at once.
// Also which draws creating a monster and its step decisions take from the shared stream, in order.
#include <vector>

#include "battle/MonsterSteps.h"
#include "tests/battle/BattleFixture.h"

namespace {

using Chances = TickTest;
using RandomDraws = BattleBoard;

// The first n draws of RandomUpTo(bound) after seeding with `value`.
std::vector<int> draws(unsigned value, int bound, int n) {
  TickTest::seed(value);
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(RandomUpTo(bound));
  TickTest::seed(value);
  return out;
}

bool holds(const std::vector<int>& v, int x) {
  for (int d : v)
    if (d == x) return true;
  return false;
}

// Each of the Thief's strikes on a monster draws RandomUpTo(99) and triples its damage below 3.
TEST_F(Chances, ThiefTriplesExactlyThreeDrawsInAHundred) {
  placeFighter(0, Thief, 6, 6);  // attack 35
  Actor& m = spawn(0, BlueSlime, centreX(7), centreY(6));
  hold(m);
  m.maxHp = m.hp = 1e9;
  const std::vector<int> expected = draws(11, 99, 800);
  ASSERT_TRUE(holds(expected, 2) && holds(expected, 3));  // the values either side of the threshold come up
  std::vector<double> hits;
  while (hits.size() < expected.size()) {
    const double before = m.hp;
    tick();
    if (m.hp != before) hits.push_back(before - m.hp);
  }
  int tripled = 0;
  for (size_t i = 0; i < hits.size(); ++i) {
    ASSERT_EQ(hits[i], expected[i] < 3 ? 105 : 35) << "strike " << i << ", draw " << expected[i];
    tripled += hits[i] == 105;
  }
  EXPECT_GT(tripled, 0);
}

// A purple bird in front of an occupied cell draws RandomUpTo(100) at each decision and attacks at 9 or less.
TEST_F(Chances, PurpleBirdAttacksABlockerTenDrawsInAHundredAndOne) {
  placeFighter(0, ShieldBearer, 9, 6);
  Actor& bird = spawn(0, PurpleBird, centreX(10) + 1, centreY(6));
  const std::vector<int> expected = draws(7, 100, 1000);
  ASSERT_TRUE(holds(expected, 9) && holds(expected, 10));
  for (size_t i = 0; i < expected.size(); ++i) {
    bird.setState(0);
    decideStep(g, bird);
    ASSERT_EQ(bird.state == 1, expected[i] <= 9) << "decision " << i << ", draw " << expected[i];
  }
}

// Endurance queues a rare wave when RandomUpTo(99) gives 90 or more (one time in ten), picked by RandomUpTo(3);
// otherwise a common one, picked by RandomUpTo(10).
TEST_F(Chances, EnduranceQueuesARareWaveOneTimeInTen) {
  const WaveEntry rare[4] = {{16, 3}, {20, 1}, {23, 19}, {26, 4}};
  const WaveEntry common[11] = {{12, 10}, {14, 12}, {13, 7}, {15, 8}, {17, 8}, {18, 5},
                                {19, 7},  {21, 14}, {22, 17}, {24, 6}, {25, 5}};
  seed(4);
  std::vector<int> rolls;
  std::vector<WaveEntry> expected;
  for (int i = 0; i < 600; ++i) {
    const int roll = RandomUpTo(99);
    rolls.push_back(roll);
    expected.push_back(roll >= 90 ? rare[RandomUpTo(3)] : common[RandomUpTo(10)]);
  }
  ASSERT_TRUE(holds(rolls, 89) && holds(rolls, 90));
  seed(4);
  g.stage = 9;
  g.waveIndex = 1;
  for (size_t i = 0; i < expected.size(); ++i) {
    refillEnduranceQueue(g);
    const WaveEntry got = g.waveTable[9][1 + 6];
    ASSERT_EQ(got.kind, expected[i].kind) << "refill " << i << ", roll " << rolls[i];
    ASSERT_EQ(got.count, expected[i].count) << "refill " << i;
  }
}

// Which draws a step decision or a creation takes from the shared stream, in order. A wrong count
// shifts every later draw of the battle.
TEST_F(RandomDraws, OfCreationAndStepDecisionsComeInTheirOrder) {
  struct Case {
    const char* name;
    int kind, col;
    bool create;  // the draws of placeActor instead of decideStep
    std::vector<int> draws;
  } cases[] = {
      {"slime created", BlueSlime, 0, true, {10}},
      {"large golem created", LargeGolem, 0, true, {5}},
      {"rogue created", RogueKyouka, 0, true, {10}},
      {"slime steps", BlueSlime, 10, false, {}},
      {"yellow golem steps", YellowGolem, 10, false, {}},
      {"red golem steps", RedGolem, 10, false, {}},
      {"large golem steps", LargeGolem, 10, false, {}},
      {"black bird steps", BlackBird, 10, false, {}},
      {"purple bird steps", PurpleBird, 10, false, {100}},
      {"purple bird off the board", PurpleBird, 19, false, {100}},
      {"red bird steps", RedBird, 10, false, {100, 100}},
      {"red bird off the board", RedBird, 18, false, {100, 100}},
      {"rogue steps", RogueKyouka, 10, false, {20}},
      {"rogue off the board", RogueKyouka, 19, false, {}},
  };
  for (const Case& k : cases) {
    for (unsigned s = 1; s <= 6; ++s) {
      seed(s);
      for (int n : k.draws) RandomUpTo(n);
      int probe = RandomUpTo(1000000);
      seed(s);
      if (k.create) {
        spawn(0, k.kind, 1, 640, 5);
      } else {
        Actor& m = g.monsters[0];
        m = Actor{};
        m.placeActor(32 * k.col + 18, 32 * 5 + 34, 0, 0, 2, k.kind, 0, 0, 1);  // placing draws too
        seed(s);
        m.col = k.col;
        m.row = 5;
        decideStep(g, m);
        releaseReservation(g, m);
      }
      ASSERT_EQ(RandomUpTo(1000000), probe) << k.name << " seed " << s;
    }
  }
  EXPECT_TRUE(allCountsZero());
}

}  // namespace
