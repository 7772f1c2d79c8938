// Window points to picture points at the sizes a window and a fullscreen desktop take, bars included, and the
// choice between sharp and smooth scaling.
#include <gtest/gtest.h>

#include "platform/PlatformHeadless.h"

namespace {

// One row of the mapping table: the window's size in its own coordinates, the drawable's size in
// pixels, a point in the window, and the picture point it must give. The two sizes differ only on
// a high-density screen. The expected point may lie outside 0 to 799 and 0 to 599, which is how a
// point on a bar shows.
struct MapCase {
  int windowW, windowH, drawableW, drawableH;
  int wx, wy;
  int gx, gy;
};

// The expected values fit taking the middle of the window pixel, undoing offset and scale, and
// rounding down. At 1100 × 750 the scale is 1.25, so y 412 gives 412.5 / 1.25 = 330, where 412 /
// 1.25 = 329.6 would end at 329. Rounding down rather than towards zero matters on the left bar: x
// 49 gives -0.5 / 1.25 = -0.4, which must become -1, not the picture's column 0.
TEST(MouseMapping, WindowPointsLandOnThePixelUnderTheCursorAndBarsLandOutside) {
  const MapCase cases[] = {
      // The plain window: one to one.
      {800, 600, 800, 600, 0, 0, 0, 0},
      {800, 600, 800, 600, 799, 599, 799, 599},
      {800, 600, 800, 600, 400, 330, 400, 330},
      // Twice the size: both window pixels of a picture pixel give that pixel.
      {1600, 1200, 1600, 1200, 800, 660, 400, 330},
      {1600, 1200, 1600, 1200, 801, 661, 400, 330},
      {1600, 1200, 1600, 1200, 1599, 1199, 799, 599},
      // 1100 × 750: the picture 1000 × 750 at x 50, bars of 50 on either side.
      {1100, 750, 1100, 750, 550, 412, 400, 330},
      {1100, 750, 1100, 750, 50, 0, 0, 0},
      {1100, 750, 1100, 750, 49, 300, -1, 240},
      {1100, 750, 1100, 750, 0, 300, -40, 240},
      {1100, 750, 1100, 750, 1049, 749, 799, 599},
      {1100, 750, 1100, 750, 1050, 300, 800, 240},
      {1100, 750, 1100, 750, 1099, 300, 839, 240},
      // A 1920 × 1080 desktop: the picture 1440 × 1080 at x 240.
      {1920, 1080, 1920, 1080, 240, 0, 0, 0},
      {1920, 1080, 1920, 1080, 239, 540, -1, 300},
      {1920, 1080, 1920, 1080, 0, 540, -134, 300},
      {1920, 1080, 1920, 1080, 1679, 1079, 799, 599},
      {1920, 1080, 1920, 1080, 1680, 540, 800, 300},
      {1920, 1080, 1920, 1080, 1919, 540, 933, 300},
      {1920, 1080, 1920, 1080, 960, 540, 400, 300},
      // Taller than 4:3: bars above and below.
      {800, 1000, 800, 1000, 400, 199, 400, -1},
      {800, 1000, 800, 1000, 400, 200, 400, 0},
      {800, 1000, 800, 1000, 400, 799, 400, 599},
      {800, 1000, 800, 1000, 400, 800, 400, 600},
      {800, 1000, 800, 1000, 400, 999, 400, 799},
      // A high-density screen: window coordinates are half the drawable's pixels.
      {800, 600, 1600, 1200, 400, 330, 400, 330},
      {800, 600, 1600, 1200, 799, 599, 799, 599},
      {960, 540, 1920, 1080, 119, 270, -1, 300},
  };
  for (const MapCase& c : cases) {
    // No row expects 12345, so a call that leaves its outputs unwritten fails here.
    int gx = 12345, gy = 12345;
    headless::MapWindowPoint(c.wx, c.wy, c.windowW, c.windowH, c.drawableW, c.drawableH, gx, gy);
    EXPECT_EQ(gx, c.gx) << c.windowW << "x" << c.windowH << " at " << c.wx << "," << c.wy;
    EXPECT_EQ(gy, c.gy) << c.windowW << "x" << c.windowH << " at " << c.wx << "," << c.wy;
  }
}

// Sweeps one axis at a time, so that an edge off by one pixel shows at any of these sizes, also
// where the picture is shrunk (640 × 480, scale 0.8).
TEST(MouseMapping, EveryWindowPixelOfTheLetterboxMapsIntoThePictureAndOnlyThose) {
  for (auto [w, h] : {std::pair{1100, 750}, {1920, 1080}, {1024, 768}, {1366, 768}, {640, 480}, {800, 1000}}) {
    headless::Box box = headless::Letterbox(w, h);
    for (int wx = 0; wx < w; ++wx) {
      int gx = 0, gy = 0;
      headless::MapWindowPoint(wx, box.y, w, h, w, h, gx, gy);
      // The box is half open: at 1100 wide, x 50 to 1049 is picture and 1050 is already bar.
      bool inBox = wx >= box.x && wx < box.x + box.w;
      bool inPicture = gx >= 0 && gx < 800;
      ASSERT_EQ(inBox, inPicture) << w << "x" << h << " x " << wx << " gives " << gx;
    }
    for (int wy = 0; wy < h; ++wy) {
      int gx = 0, gy = 0;
      headless::MapWindowPoint(box.x, wy, w, h, w, h, gx, gy);
      bool inBox = wy >= box.y && wy < box.y + box.h;
      ASSERT_EQ(inBox, gy >= 0 && gy < 600) << w << "x" << h << " y " << wy << " gives " << gy;
    }
  }
}

// With no size there is no scale to divide by, so the outputs must keep what the caller had in
// them.
TEST(MouseMapping, AWindowWithoutSizeLeavesThePointAsItWas) {
  int gx = 7, gy = 9;
  headless::MapWindowPoint(10, 10, 0, 0, 0, 0, gx, gy);
  EXPECT_EQ(gx, 7);
  EXPECT_EQ(gy, 9);
}

// The smaller of the two scales decides, and the rest is split evenly into bars. For 1600 × 1300
// that is 2 rather than 2.17, so the picture is 1600 × 1200 and y is (1300 - 1200) / 2 = 50.
TEST(MouseMapping, LetterboxKeepsFourByThreeCentred) {
  struct Case {
    int w, h;
    headless::Box box;
  } cases[] = {
      {800, 600, {0, 0, 800, 600}},     {1100, 750, {50, 0, 1000, 750}}, {1920, 1080, {240, 0, 1440, 1080}},
      {800, 1000, {0, 200, 800, 600}},  {1600, 1300, {0, 50, 1600, 1200}}, {2560, 1440, {320, 0, 1920, 1440}},
  };
  for (const Case& c : cases) {
    headless::Box b = headless::Letterbox(c.w, c.h);
    EXPECT_EQ(b.x, c.box.x) << c.w << "x" << c.h;
    EXPECT_EQ(b.y, c.box.y) << c.w << "x" << c.h;
    EXPECT_EQ(b.w, c.box.w) << c.w << "x" << c.h;
    EXPECT_EQ(b.h, c.box.h) << c.w << "x" << c.h;
  }
}

// The picture's scale counts, not the window's shape: 1600 × 1300 is whole at 2 despite its bars,
// while 3840 × 2160 gives 3.6. Scales below one, such as 400 × 300, and an empty window are not
// whole.
TEST(MouseMapping, WholeScalesStaySharpOthersAreSmoothed) {
  struct Case {
    int w, h;
    bool whole;
  } cases[] = {
      {800, 600, true},    {1600, 1200, true},  {2400, 1800, true}, {1600, 1300, true}, {3840, 2160, false},
      {1920, 1080, false}, {1100, 750, false},  {1024, 768, false}, {400, 300, false},  {0, 0, false},
      {3200, 2400, true},  {2560, 1440, false},
  };
  for (const Case& c : cases) EXPECT_EQ(headless::WholeScale(c.w, c.h), c.whole) << c.w << "x" << c.h;
}

}  // namespace
