// A busy battle frame, with the HUD, the selection panel or the battle menu, allocates nothing once running.
#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/stage/HudFixture.h"

namespace {
// Counts calls to the replaced operator new across the whole program, start-up and test framework
// included, so only differences between two readings mean anything.
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t n) {
  ++allocations;
  // malloc(0) may return null, which would look like exhausted memory here.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using HudAllocation = BattleScreen;

TEST_F(HudAllocation, BattleFramesAllocateNothing) {
  // SetUp switched the call log on, and its growth would be counted too.
  headless::SetLogging(false);
  for (int s = 6; s < 16; ++s) own(s, s % 7, 5);
  // Slots 6 to 11 take columns 10 to 15, so cell (10, 5) holds slot 6; slots 12 to 15 stay in
  // reserve.
  for (int s = 6; s < 12; ++s) putOnBoard(s, 4 + s, 5);
  g.obstacles[0].placeObstacle(cellX(6), cellY(9), 0, 3, WoodenFence, 6, 9);
  g.cells[6][9].route = kRouteOccupied;
  recomputeRoutes(g);
  while (g.modeFrameCounter < 130) run.frames(1);
  click(buttons::kNextWaveButton);  // first wave
  run.frames(200);
  ASSERT_GT(g.liveMonsters, 0);

  // Clicks and mouse moves stay outside the measured span.
  auto framesAllocate = [&](int n) {
    long before = allocations.load();
    run.frames(n);
    return allocations.load() - before;
  };
  run.move(cellX(10), cellY(5));
  EXPECT_EQ(framesAllocate(60), 0) << "battle with the HUD";
  clickCell(10, 5);
  ASSERT_EQ(g.selectedIndex, 6);
  EXPECT_EQ(framesAllocate(60), 0) << "with the selection panel";
  rightClick(cellX(9), cellY(8));  // closes the panel
  openMenu();
  run.move(rosterX(13), rosterY(13));
  EXPECT_EQ(framesAllocate(60), 0) << "with the battle menu";
}

}  // namespace
