#pragma once
// A headless platform started for each test, with a scratch folder and a small test sheet on disk.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/Platform.h"
#include "platform/PlatformHeadless.h"

// 0xAARRGGBB
constexpr uint32_t kBlack = 0xFF000000u, kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu,
                   kWhite = 0xFFFFFFFFu;

class PlatformTest : public testing::Test {
 protected:
  static std::filesystem::path dir;
  static std::string sheetPath;  // 800 × 600; its 4 × 4 corner: red | green over blue | white

  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  static std::string file(const char* name) { return (dir / name).string(); }
  static uint32_t at(int x, int y) { return headless::BackBufferPixel(x, y); }
  // Every pixel of the back buffer is `colour`.
  static bool allPixels(uint32_t colour);
  static void fill(int colour) { DrawRectangle(0, 0, 800, 600, colour, 1); }
};

// Components within `tolerance` of each other.
testing::AssertionResult near(uint32_t actual, uint32_t expected, int tolerance = 2);
