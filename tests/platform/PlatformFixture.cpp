/*
 * Prepares what the platform tests share: a scratch folder and a sheet image, made once per suite
 * by running the library, drawing, saving and shutting it down. Each test then gets its own
 * library start with a cleared screen, and a shutdown afterwards. The pixel helpers compare
 * colours exactly or within a tolerance.
 */
#include "tests/platform/PlatformFixture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

std::filesystem::path PlatformTest::dir;
std::string PlatformTest::sheetPath;

void PlatformTest::SetUpTestSuite() {
  dir = std::filesystem::temp_directory_path() / ("kelmora-platform-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  // Needs dir set first, since file() joins the name to it.
  sheetPath = file("sheet.png");
  // The sheet is drawn with the platform itself and saved as the presented frame.
  headless::UseHeadless(headless::Options{});
  ASSERT_EQ(LibInitialize(), 0);
  ClearScreen();
  DrawRectangle(0, 0, 2, 2, MakeColor(255, 0, 0), 1);
  DrawRectangle(2, 0, 4, 2, MakeColor(0, 255, 0), 1);
  DrawRectangle(0, 2, 2, 4, MakeColor(0, 0, 255), 1);
  DrawRectangle(2, 2, 4, 4, MakeColor(255, 255, 255), 1);
  PresentFrame();
  ASSERT_TRUE(headless::SavePresentedPng(sheetPath.c_str()));
  LibShutdown();
}

void PlatformTest::TearDownTestSuite() {
  // With an error code, a failed removal does not throw out of the teardown.
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

void PlatformTest::SetUp() {
  headless::UseHeadless(headless::Options{});
  ASSERT_EQ(LibInitialize(), 0);
  ClearScreen();
}

void PlatformTest::TearDown() { LibShutdown(); }

bool PlatformTest::allPixels(uint32_t colour) {
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x)
      if (at(x, y) != colour) return false;
  return true;
}

// Compares the low three bytes, blue, green and red, and ignores alpha. A difference equal to the
// tolerance still passes.
testing::AssertionResult near(uint32_t actual, uint32_t expected, int tolerance) {
  for (int shift = 0; shift < 24; shift += 8) {
    int a = static_cast<int>(actual >> shift & 0xFF), e = static_cast<int>(expected >> shift & 0xFF);
    if (std::abs(a - e) > tolerance) {
      char text[64];
      std::snprintf(text, sizeof text, "pixel %08X, expected %08X", actual, expected);
      return testing::AssertionFailure() << text;
    }
  }
  return testing::AssertionSuccess();
}
