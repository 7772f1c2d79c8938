// Once warmed up, whole frames allocate nothing: a battle at full load (tick, drawing, HUD) and a story scene
// waiting with its window and portraits shown. The replaced operator new serves the whole binary; only the
// frames inside the measured window are counted.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "assets/Catalogue.h"
#include "bench/FullLoad.h"
#include "story/StoryPlayer.h"
#include "tests/support/HeadlessGame.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t n) {
  ++allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

long allocationsOver(HeadlessGame& run, int frames, void (*between)(GameState&) = nullptr) {
  const long before = allocations.load();
  for (int i = 0; i < frames; ++i) {
    run.frames(1);
    if (between) between(run.game());
  }
  return allocations.load() - before;
}

TEST(FrameAllocation, CounterSeesAllocations) {
  const long before = allocations.load();
  int* volatile p = new int(3);  // volatile: the pair may not be elided
  delete p;
  EXPECT_EQ(allocations.load() - before, 1);
}

TEST(FrameAllocation, FullBattleFramesAllocateNothing) {
  HeadlessGame run;
  ASSERT_TRUE(run.running);
  GameState& g = run.game();
  g.titleActive = g.storyActive = g.startBannerActive = 0;
  loadSheets(g);
  cutSheets(g);
  g.kindImagesLoaded = 1;
  fullload::fill(g);
  run.move(320, 200);
  allocationsOver(run, 3000, fullload::keepFull);
  int monsters = 0;
  for (const Actor& m : g.monsters) monsters += m.active;
  ASSERT_GT(monsters, 64);
  EXPECT_EQ(allocationsOver(run, 600, fullload::keepFull), 0);
  EXPECT_EQ(g.gameOverActive, 0);
}

TEST(FrameAllocation, WaitingStoryFramesAllocateNothing) {
  HeadlessGame run;
  ASSERT_TRUE(run.running);
  GameState& g = run.game();
  StoryPlayer& p = g.storyPlayer;
  g.titleActive = 0;
  g.storyActive = 1;
  p.startScene(1);
  for (int i = 0; i < 2000 && !p.waiting; ++i) run.frames(1);
  ASSERT_TRUE(p.waiting);
  if (!p.imagesLoaded) p.loadMissingImages();
  p.showKioLeft(0, kKioEyesFront, kKioBrowsNormal, kKioMouthOpen);
  p.showKyoukaRight(0, kKyoukaEyesSmiling, kKyoukaBrowsNormal, kKyoukaMouthClosed);
  p.showTetoCentre();
  p.centreVisible = true;
  run.frames(60);
  EXPECT_EQ(allocationsOver(run, 120), 0);
  EXPECT_TRUE(p.waiting);
}

}  // namespace
