// Images and drawing on the headless back buffer, checked by pixels.
#include <cmath>
#include <functional>

#include "tests/platform/PlatformFixture.h"

TEST_F(PlatformTest, BadHandlesDrawNothingAndHaveNoSize) {
  int sheet = LoadImageFile(sheetPath.c_str(), 0);
  int freed = CutSubImage(0, 0, 2, 2, sheet);
  FreeImage(freed, 0);
  int sound = LoadSound(sheetPath.c_str(), 3, -1);  // any existing file is a sound headless
  EXPECT_EQ(LoadImageFile(file("missing.png").c_str(), 0), -1);
  EXPECT_EQ(LoadImageFile(nullptr, 0), -1);
  // These are the ways a handle can be bad: negative, zero, never given out, freed, and naming a
  // resource of another kind.
  for (int handle : {-1, 0, 99999, freed, sound}) {
    SCOPED_TRACE(handle);
    BlitImage(0, 0, handle, 1);
    BlitImage(10, 10, handle, 0);
    BlitImageMirrored(20, 20, handle, 1);
    BlitImageRotated(100, 100, 2.0, 1.0, handle, 0, 1);
    EXPECT_EQ(CutSubImage(0, 0, 2, 2, handle), -1);
    // The sizes start at 7 so that the zeros below prove a failed query writes to both of them
    // instead of leaving them alone.
    int w = 7, h = 7;
    EXPECT_EQ(QueryImageSize(handle, &w, &h), -1);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
  }
  // The screen is not cleared between handles, so one check at the end catches a stray pixel from
  // any of the blits above.
  EXPECT_TRUE(allPixels(kBlack));
}

TEST_F(PlatformTest, HandlesStartAtOneAndNameOneResource) {
  // Images and sounds draw their numbers from one counter, so the sound gets 2 and an image's
  // handle can never be played as a sound.
  int image = CreateBlankImage(2, 2, 0);
  int sound = LoadSound(sheetPath.c_str(), 3, -1);
  EXPECT_EQ(image, 1);
  EXPECT_EQ(sound, 2);
  EXPECT_EQ(PlaySoundHandle(image, 1, 1), -1);
  EXPECT_EQ(headless::HandleSource(image), "blank");
  // A new start forgets every handle.
  LibShutdown();
  ASSERT_EQ(LibInitialize(), 0);
  int w, h;
  // After the restart 1 names nothing until the next image is made, and that image gets 1 again. A
  // handle kept across a restart could therefore silently name a different picture.
  EXPECT_EQ(QueryImageSize(image, &w, &h), -1);
  EXPECT_EQ(CreateBlankImage(3, 3, 0), 1);
}

TEST_F(PlatformTest, CutsDrawTheirRectangleOfTheSheet) {
  int sheet = LoadImageFile(sheetPath.c_str(), 0);
  ASSERT_GT(sheet, 0);
  // The sheet's top left 4 by 4 pixels are four 2 by 2 blocks: red and green above, blue and white
  // below. The cut at (1, 1) straddles all four, so its first pixel is red and its last is white.
  struct Case {
    int x, y, w, h;
    uint32_t topLeft, bottomRight;
  } cases[] = {
      {0, 0, 2, 2, kRed, kRed},   {2, 0, 2, 2, kGreen, kGreen}, {0, 2, 2, 2, kBlue, kBlue},
      {1, 1, 2, 2, kRed, kWhite}, {0, 0, 4, 4, kRed, kWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    ClearScreen();
    int cut = CutSubImage(c.x, c.y, c.w, c.h, sheet);
    BlitImage(100, 100, cut, 1);
    EXPECT_EQ(at(100, 100), c.topLeft);
    EXPECT_EQ(at(100 + c.w - 1, 100 + c.h - 1), c.bottomRight);
    // The neighbours just past the right, left and lower edges must stay black, or the cut would
    // be showing more of the sheet than was asked for.
    EXPECT_EQ(at(100 + c.w, 100), kBlack);
    EXPECT_EQ(at(99, 100), kBlack);
    EXPECT_EQ(at(100, 100 + c.h), kBlack);
  }
  // A cut of a cut is relative to it; a rectangle partly outside is clipped, wholly outside fails.
  int right = CutSubImage(2, 0, 2, 4, sheet);
  // The cut at (0, 2) is taken inside one that begins at (2, 0), so it lands on (2, 2) of the
  // sheet, the white block.
  int white = CutSubImage(0, 2, 2, 2, right);
  ClearScreen();
  BlitImage(0, 0, white, 1);
  EXPECT_EQ(at(0, 0), kWhite);
  EXPECT_EQ(at(1, 1), kWhite);
  // The source name adds one rectangle for each cut, in the coordinates that were passed in, not
  // in those of the sheet.
  EXPECT_EQ(headless::HandleSource(white), sheetPath + "@2,0,2,4@0,2,2,2");
  int w = 0, h = 0;
  // The sheet is 800 by 600, so from (796, 598) only 4 columns and 2 rows are left of the 10 asked
  // for.
  EXPECT_EQ(QueryImageSize(CutSubImage(796, 598, 10, 10, sheet), &w, &h), 0);
  EXPECT_EQ(w, 4);
  EXPECT_EQ(h, 2);
  // Clipping goes by the cut's own 2 by 2 size, not by the sheet, which has plenty of pixels
  // further on.
  EXPECT_EQ(QueryImageSize(CutSubImage(1, 1, 10, 10, white), &w, &h), 0);
  EXPECT_EQ(w, 1);
  EXPECT_EQ(h, 1);
  EXPECT_EQ(CutSubImage(800, 0, 4, 4, sheet), -1);
  EXPECT_EQ(CutSubImage(0, 0, 0, 4, sheet), -1);
  // Freeing the sheet keeps its cuts drawable.
  FreeImage(sheet, 0);
  // Both the sheet and the cut in between are freed, so the last cut has to keep the pixels alive
  // by itself.
  FreeImage(right, 0);
  ClearScreen();
  BlitImage(5, 5, white, 1);
  EXPECT_EQ(at(5, 5), kWhite);
}

TEST_F(PlatformTest, MirroredAndRotatedBlits) {
  int sheet = LoadImageFile(sheetPath.c_str(), 0);
  int strip = CutSubImage(0, 0, 4, 2, sheet);  // red red green green
  BlitImageMirrored(10, 10, strip, 1);
  EXPECT_EQ(at(10, 10), kGreen);
  EXPECT_EQ(at(13, 11), kRed);
  EXPECT_EQ(at(14, 10), kBlack);

  ClearScreen();
  // The 4 by 2 strip centred on (300, 300) covers columns 298 to 301 and rows 299 to 300.
  BlitImageRotated(300, 300, 1.0, 0.0, strip, 1, 0);  // centred
  EXPECT_EQ(at(298, 299), kRed);
  EXPECT_EQ(at(301, 300), kGreen);
  EXPECT_EQ(at(297, 299), kBlack);

  ClearScreen();
  // Scaled by 4 it covers columns 292 to 307 and rows 296 to 303. The probes sit just inside
  // opposite corners and just outside the left and lower edges.
  BlitImageRotated(300, 300, 4.0, 0.0, strip, 1, 1);  // 16 × 8, mirrored
  EXPECT_EQ(at(293, 297), kGreen);
  EXPECT_EQ(at(306, 302), kRed);
  EXPECT_EQ(at(291, 300), kBlack);
  EXPECT_EQ(at(300, 305), kBlack);

  // A quarter turn clockwise on screen: the left end goes to the top.
  ClearScreen();
  // Turned, the 16 by 8 picture stands 8 wide and 16 high, over columns 296 to 303 and rows 292 to
  // 307. Column 290 would be covered only if it had not turned.
  BlitImageRotated(300, 300, 4.0, M_PI / 2, strip, 1, 0);
  EXPECT_EQ(at(300, 293), kRed);
  EXPECT_EQ(at(300, 306), kGreen);
  EXPECT_EQ(at(290, 300), kBlack);
}

// An odd-sized picture does not jump when it starts to turn: its centre lies on (cx, cy) at every angle.
TEST_F(PlatformTest, AnOddSizedPictureLandsOnTheSamePixelsTurnedOrNot) {
  int sheet = LoadImageFile(sheetPath.c_str(), 0);
  int odd = CutSubImage(0, 0, 3, 3, sheet);  // red red green, twice, over blue blue white
  // Returns the 11 by 11 pixels around the centre, row by row, which leaves a margin on every side
  // where a shifted picture would show.
  auto picture = [&](double angle) {
    ClearScreen();
    BlitImageRotated(300, 300, 1.0, angle, odd, 1, 0);
    std::vector<uint32_t> pixels;
    for (int y = 295; y < 306; ++y)
      for (int x = 295; x < 306; ++x) pixels.push_back(at(x, y));
    return pixels;
  };
  const std::vector<uint32_t> still = picture(0.0);
  // An angle this small moves no corner visibly but is not zero, so any difference would come from
  // rounding turned pictures differently from still ones. Both signs are tried because such an
  // error could lean one way.
  EXPECT_EQ(picture(1e-9), still);
  EXPECT_EQ(picture(-1e-9), still);
  // Turns screen coordinates into an index of the row by row list: (300, 299) becomes 4 * 11 + 5 =
  // 49.
  auto stillAt = [&](int x, int y) { return still[static_cast<size_t>((y - 295) * 11 + (x - 295))]; };
  // Centred on (300, 300) it covers 298.5 to 301.5, rounded to 298..300 both ways.
  EXPECT_EQ(stillAt(298, 298), kRed);
  EXPECT_EQ(stillAt(300, 299), kGreen);
  EXPECT_EQ(stillAt(300, 300), kWhite);
  EXPECT_EQ(stillAt(301, 300), kBlack);
}

TEST_F(PlatformTest, TransparentFlagHonoursOrIgnoresAlpha) {
  // A blank image is fully transparent black, so the flag alone decides whether it leaves the
  // white background or covers it.
  int blank = CreateBlankImage(4, 4, 0);
  int w = 0, h = 0;
  QueryImageSize(blank, &w, &h);
  EXPECT_EQ(w, 4);
  EXPECT_EQ(h, 4);
  fill(MakeColor(255, 255, 255));
  BlitImage(10, 10, blank, 1);
  EXPECT_EQ(at(10, 10), kWhite);
  BlitImage(10, 10, blank, 0);  // drawn as its colour, black
  EXPECT_EQ(at(10, 10), kBlack);
  EXPECT_EQ(at(13, 13), kBlack);
  EXPECT_EQ(at(14, 14), kWhite);
  BlitImageMirrored(20, 20, blank, 0);
  BlitImageRotated(32, 32, 1.0, 0.5, blank, 0, 0);
  EXPECT_EQ(at(21, 21), kBlack);
  // The centre of a rotated picture stays in place at any angle, so this pixel is covered whatever
  // the 0.5 turn does to the corners.
  EXPECT_EQ(at(32, 32), kBlack);
}

// Draws a red source over a blue background in every blend mode, with a shape and with an image.
TEST_F(PlatformTest, BlendModesApplyToShapesImagesAndText) {
  int sheet = LoadImageFile(sheetPath.c_str(), 0);
  int red = CutSubImage(0, 0, 2, 2, sheet);
  // Whatever a drawer paints, it has to cover pixel (50, 50), the only one that is checked.
  const std::function<void()> drawers[] = {
      [] { DrawRectangle(50, 50, 52, 52, MakeColor(255, 0, 0), 1); },
      [&] { BlitImage(50, 50, red, 1); },
      [&] { BlitImage(50, 50, red, 0); },
      [] { DrawCircleShape(51, 51, 1, MakeColor(255, 0, 0), 1); },
      [] { DrawLineSegment(40, 50, 60, 50, MakeColor(255, 0, 0), 1); },
      [] { DrawLineSegment(40, 50, 60, 50, MakeColor(255, 0, 0), 3); },
      [] {
        // At size 32 the glyph's box starts at (34, 34), which puts (50, 50) in its middle.
        SetTextSize(32);
        DrawTextAt(34, 34, "\x81\xa1", MakeColor(255, 0, 0), 0);  // a filled square
      },
  };
  // Mode 0 ignores the value. Mode 1 mixes: at 128 the red is 0x80 and 127/255 of the blue
  // remains, 0x7F. Mode 2 adds the scaled red and leaves the blue at 0xFF, so at 255 the result is
  // magenta.
  struct Case {
    int mode, value;
    uint32_t expected;
  } cases[] = {
      {0, 0, 0xFFFF0000u},   {0, 77, 0xFFFF0000u},  {1, 255, 0xFFFF0000u}, {1, 128, 0xFF80007Fu},
      {1, 0, 0xFF0000FFu},   {2, 255, 0xFFFF00FFu}, {2, 128, 0xFF8000FFu}, {2, 0, 0xFF0000FFu},
  };
  for (size_t d = 0; d < std::size(drawers); ++d) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "drawer " << d << " mode " << c.mode << " value " << c.value);
      // The blend state outlasts a case, and the fill obeys it too. Without this reset, a fill
      // after mode 1 with value 0 would leave the previous picture in place.
      SetBlend(0, 0);
      fill(MakeColor(0, 0, 255));
      SetBlend(c.mode, c.value);
      drawers[d]();
      EXPECT_TRUE(near(at(50, 50), c.expected));
    }
  }
  SetBlend(0, 0);
}

TEST_F(PlatformTest, RectanglesCoverUpToButNotIncludingTheSecondCorner) {
  DrawRectangle(10, 20, 15, 24, MakeColor(255, 255, 255), 1);
  EXPECT_EQ(at(10, 20), kWhite);
  EXPECT_EQ(at(14, 23), kWhite);
  EXPECT_EQ(at(15, 23), kBlack);
  EXPECT_EQ(at(14, 24), kBlack);
  EXPECT_EQ(at(9, 20), kBlack);
  EXPECT_EQ(at(10, 19), kBlack);

  ClearScreen();
  // The outline keeps to the same extent as the filled rectangle: its right side is column 14, not
  // 15.
  DrawRectangle(10, 20, 15, 24, MakeColor(255, 255, 255), 0);
  EXPECT_EQ(at(10, 20), kWhite);
  EXPECT_EQ(at(14, 23), kWhite);
  EXPECT_EQ(at(12, 22), kBlack);
  EXPECT_EQ(at(15, 22), kBlack);

  // White is -1, and the top byte of a colour is not an opacity.
  EXPECT_EQ(MakeColor(255, 255, 255), -1);
  ClearScreen();
  // The top byte is 0 here, yet the pixel comes out as solid red.
  DrawRectangle(0, 0, 1, 1, 0x00FF0000, 1);
  EXPECT_EQ(at(0, 0), kRed);
}

TEST_F(PlatformTest, CirclesFilledAndOutlined) {
  DrawCircleShape(400, 300, 10, MakeColor(255, 255, 255), 1);
  EXPECT_EQ(at(400, 300), kWhite);
  // Unlike a rectangle's second corner, the radius is inclusive: radius 10 reaches column 410.
  EXPECT_EQ(at(410, 300), kWhite);
  EXPECT_EQ(at(400, 290), kWhite);
  EXPECT_EQ(at(411, 300), kBlack);
  // The point is 8 away both ways, and 64 + 64 = 128 is more than 10 * 10.
  EXPECT_EQ(at(408, 308), kBlack);  // outside the disk, inside its box

  ClearScreen();
  DrawCircleShape(400, 300, 10, MakeColor(255, 255, 255), 0);
  EXPECT_EQ(at(400, 300), kBlack);
  EXPECT_EQ(at(410, 300), kWhite);
  EXPECT_EQ(at(390, 300), kWhite);
  EXPECT_EQ(at(400, 310), kWhite);
  EXPECT_EQ(at(405, 300), kBlack);

  // Off-screen and huge circles are cheap and safe.
  DrawCircleShape(-100000, 300, 5, -1, 1);
  // The square of this radius is 4 * 10^18, far beyond a 32-bit int, and walking the circle's
  // whole box would take far too long. The screen must still be filled to its corners.
  DrawCircleShape(400, 300, 2000000000, MakeColor(0, 255, 0), 1);
  EXPECT_EQ(at(0, 0), kGreen);
  EXPECT_EQ(at(799, 599), kGreen);
}

TEST_F(PlatformTest, PresentCopiesTheFrameAndLogsCalls) {
  headless::SetLogging(true);
  DrawRectangle(0, 0, 10, 10, MakeColor(0, 255, 0), 1);
  // Drawing goes to the back buffer, so the presented frame is still black here.
  EXPECT_EQ(headless::PresentedPixel(0, 0), kBlack);
  PresentFrame();
  ClearScreen();
  // Clearing after the present changes only the back buffer; the presented frame is a copy and
  // keeps its green.
  EXPECT_EQ(headless::PresentedPixel(0, 0), kGreen);
  EXPECT_EQ(at(0, 0), kBlack);
  EXPECT_EQ(headless::PresentedFrames(), 1);
  int blank = CreateBlankImage(2, 2, 0);
  BlitImage(3, 4, blank, 1);
  BlitImage(3, 4, 77, 1);  // names nothing: no entry
  PlaySoundHandle(-1, 1, 1);
  // The two entries are the rectangle and the valid blit. Presenting, clearing and creating an
  // image are not logged, nor is a sound that names nothing.
  ASSERT_EQ(headless::Calls().size(), 2u);
  const headless::Call& c = headless::Calls()[1];
  EXPECT_EQ(c.op, headless::Op::Blit);
  // An entry carries the number of frames presented before it, here one.
  EXPECT_EQ(c.frame, 1);
  EXPECT_EQ(c.handle, blank);
  EXPECT_EQ(c.x, 3);
  EXPECT_EQ(c.y, 4);
  headless::ClearCalls();
  EXPECT_TRUE(headless::Calls().empty());
}
