// Pictures decoded ahead on a thread: the same pictures as decoded on the spot, with files listed twice, not
// listed or missing loading as before.
#include <string>
#include <vector>

#include "tests/platform/PlatformFixture.h"

namespace {

// The 4 × 4 corner of an image drawn at the origin of a cleared screen.
std::vector<uint32_t> corner(int handle) {
  ClearScreen();
  BlitImage(0, 0, handle, 1);
  std::vector<uint32_t> pixels;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) pixels.push_back(headless::BackBufferPixel(x, y));
  return pixels;
}

TEST_F(PlatformTest, PrefetchedPicturesAreTheOnesDecodedOnTheSpot) {
  const std::vector<uint32_t> onTheSpot = corner(LoadImageFile(sheetPath.c_str(), 0));
  LibShutdown();
  const std::string missing = file("missing.png");
  const char* const list[] = {sheetPath.c_str(), missing.c_str(), sheetPath.c_str()};
  ASSERT_EQ(PrefetchImages(list, 3), 0);
  headless::UseHeadless(headless::Options{});
  ASSERT_EQ(LibInitialize(), 0);
  EXPECT_EQ(LoadImageFile(missing.c_str(), 0), -1);
  const int first = LoadImageFile(sheetPath.c_str(), 0), second = LoadImageFile(sheetPath.c_str(), 0);
  const int third = LoadImageFile(sheetPath.c_str(), 0);  // listed twice only: decoded here
  for (int h : {first, second, third}) {
    ASSERT_GT(h, 0);
    int w = 0, ht = 0;
    QueryImageSize(h, &w, &ht);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(ht, 600);
    EXPECT_EQ(corner(h), onTheSpot);
    EXPECT_EQ(headless::HandleSource(h), sheetPath);
  }
  // A prefetch that is never taken is released with the library.
  ASSERT_EQ(PrefetchImages(list, 3), 0);
}

}  // namespace
