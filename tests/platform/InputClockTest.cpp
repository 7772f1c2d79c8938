// Injected input, the closing window, the random generator, the virtual clock and the file test.
#include <set>
#include <vector>

#include "tests/platform/PlatformFixture.h"

TEST_F(PlatformTest, InjectedInputIsWhatTheGameReads) {
  EXPECT_EQ(AnyInputDown(7), 0);
  headless::SetMouse(123, 456);
  headless::SetMouseButton(1, true);
  headless::SetMouseButton(2, true);
  int x = 0, y = 0;
  ReadMousePosition(&x, &y);
  EXPECT_EQ(x, 123);
  EXPECT_EQ(y, 456);
  EXPECT_EQ(ReadMouseButtons(), 6);
  EXPECT_NE(AnyInputDown(7), 0);
  EXPECT_EQ(AnyInputDown(1), 0);  // keys only
  headless::ReleaseAll();
  EXPECT_EQ(ReadMouseButtons(), 0);

  headless::SetKey(KEY_SPACE, true);
  EXPECT_NE(IsKeyDown(KEY_SPACE), 0);
  EXPECT_EQ(IsKeyDown(KEY_ESCAPE), 0);
  EXPECT_NE(AnyInputDown(1), 0);
  EXPECT_EQ(IsKeyDown(-1), 0);
  EXPECT_EQ(IsKeyDown(100000), 0);
  headless::SetKey(KEY_SPACE, false);
  EXPECT_EQ(AnyInputDown(7), 0);

  EXPECT_EQ(PumpMessages(), 0);
  headless::RequestClose();
  EXPECT_NE(PumpMessages(), 0);
  EXPECT_NE(PumpMessages(), 0);
  LibShutdown();
  headless::UseHeadless(headless::Options{});
  ASSERT_EQ(LibInitialize(), 0);
  EXPECT_EQ(PumpMessages(), 0);
}

TEST_F(PlatformTest, RandomUpToIsInRangeAndFollowsTheSeed) {
  std::vector<int> first;
  for (int i = 0; i < 8; ++i) first.push_back(RandomUpTo(99));
  // Pinned so the sequence stays the same on every machine and in every build.
  EXPECT_EQ(first, (std::vector<int>{77, 40, 59, 44, 82, 47, 56, 97}));

  struct Case {
    int n, low, high;
  } cases[] = {{-7, 0, 0}, {0, 0, 0}, {1, 0, 1}, {6, 0, 6}, {2147483647, 0, 2147483647}};
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      int r = RandomUpTo(c.n);
      ASSERT_GE(r, c.low) << c.n;
      ASSERT_LE(r, c.high) << c.n;
      seen.insert(r);
    }
    if (c.n >= 1 && c.n <= 6) {
      EXPECT_EQ(seen.size(), static_cast<size_t>(c.n + 1)) << c.n;
    }
  }

  // The same seed gives the same numbers after a new start; another seed others.
  LibShutdown();
  headless::UseHeadless(headless::Options{});
  ASSERT_EQ(LibInitialize(), 0);
  std::vector<int> again;
  for (int i = 0; i < 8; ++i) again.push_back(RandomUpTo(99));
  EXPECT_EQ(again, first);
  LibShutdown();
  headless::Options two;
  two.seed = 2;
  headless::UseHeadless(two);
  ASSERT_EQ(LibInitialize(), 0);
  std::vector<int> other;
  for (int i = 0; i < 8; ++i) other.push_back(RandomUpTo(99));
  EXPECT_NE(other, first);
}

TEST_F(PlatformTest, VirtualClockMovesOnlyBySleeps) {
  // The clock reads like a machine's uptime, so a start is well past zero.
  const int start = MillisecondClock();
  EXPECT_GT(start, 1000000);
  int sheet = LoadImageFile(sheetPath.c_str(), 0);
  for (int i = 0; i < 50; ++i) {
    ClearScreen();
    BlitImage(0, 0, sheet, 1);
    DrawTextAt(0, 0, "clock", -1, 0);
    PresentFrame();
  }
  EXPECT_EQ(MillisecondClock(), start);
  SleepMilliseconds(17);
  SleepMilliseconds(-5);
  EXPECT_EQ(MillisecondClock(), start + 17);
  headless::Advance(3);
  EXPECT_EQ(headless::Now(), start + 20);
  // A new start counts from the same point again.
  LibShutdown();
  headless::UseHeadless(headless::Options{});
  ASSERT_EQ(LibInitialize(), 0);
  EXPECT_EQ(MillisecondClock(), start);

  // Real time on request: sleeps really wait, and the clock follows the machine's.
  LibShutdown();
  headless::Options realtime;
  realtime.realtime = true;
  headless::UseHeadless(realtime);
  ASSERT_EQ(LibInitialize(), 0);
  int realStart = MillisecondClock();
  SleepMilliseconds(20);
  headless::Advance(100000);
  EXPECT_GE(MillisecondClock() - realStart, 20);
  EXPECT_LT(MillisecondClock() - realStart, 100000);
}

TEST_F(PlatformTest, FileExistsForFilesOnly) {
  EXPECT_EQ(FileExists(sheetPath.c_str()), 1);
  EXPECT_EQ(FileExists(file("missing.png").c_str()), 0);
  EXPECT_EQ(FileExists(dir.string().c_str()), 0);
  EXPECT_EQ(FileExists(nullptr), 0);
}
