// Muted drawing, which the battle's fast frames use for their game frames that are not shown: nothing reaches the
// back buffer or the call log until drawing is unmuted, and the blend state set meanwhile still holds.
#include "tests/platform/PlatformFixture.h"

TEST_F(PlatformTest, MutedDrawingDrawsAndLogsNothing) {
  const int sheet = LoadImageFile(sheetPath.c_str(), 0);
  auto drawEverything = [&] {
    BlitImage(0, 0, sheet, 0);
    BlitImageMirrored(0, 0, sheet, 1);
    BlitImageRotated(400, 300, 1.5, 0.5, sheet, 0, 1);
    DrawLineSegment(0, 0, 799, 599, MakeColor(255, 255, 255), 3);
    DrawRectangle(10, 10, 100, 100, MakeColor(0, 255, 0), 1);
    DrawCircleShape(400, 300, 50, MakeColor(0, 0, 255), 1);
    DrawTextAt(20, 20, "Kelmora", MakeColor(255, 255, 255), 0);
    DrawTextFormat(20, 60, MakeColor(255, 255, 255), "%d", 42);
  };
  headless::SetLogging(true);
  headless::ClearCalls();
  SetDrawingMuted(1);
  SetBlend(1, 128);
  drawEverything();
  ASSERT_EQ(headless::Calls().size(), 1u);  // only the blend
  EXPECT_EQ(headless::Calls()[0].op, headless::Op::Blend);
  EXPECT_TRUE(allPixels(kBlack));
  SetDrawingMuted(0);
  SetBlend(0, 255);
  drawEverything();
  headless::SetLogging(false);
  EXPECT_EQ(headless::Calls().size(), 10u);
  EXPECT_FALSE(allPixels(kBlack));
}
