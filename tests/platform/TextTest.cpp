// Text in Shift-JIS: drawing, the render cache, measuring, faces and malformed bytes.
#include "tests/platform/PlatformFixture.h"

namespace {

const char* const kGameStart = "\x83\x51\x81\x5b\x83\x80\x8a\x4a\x8e\x6e";  // ゲーム開始
const char* const kGothic = "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e";
const char* const kPGothic = "\x82\x6c\x82\x72\x20\x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e";

int lit(int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (headless::BackBufferPixel(x, y) != 0xFF000000u) ++n;
  return n;
}

} // namespace

TEST_F(PlatformTest, ShiftJisTextDrawsAndIsRenderedOnce) {
  for (int style : {0, 2}) {
    SCOPED_TRACE(style);
    ClearScreen();
    SetTextStyle(style);
    int before = headless::TextRenders();
    DrawTextAt(100, 100, kGameStart, MakeColor(255, 255, 255), 0);
    EXPECT_GT(lit(100, 100, 200, 120), 20);
    EXPECT_EQ(lit(0, 0, 800, 99), 0);  // top-left at 100, 100
    EXPECT_EQ(lit(0, 0, 99, 600), 0);
    DrawTextAt(100, 300, kGameStart, MakeColor(255, 255, 255), 0);
    EXPECT_EQ(headless::TextRenders(), before + 1);
    DrawTextAt(100, 300, kGameStart, MakeColor(255, 0, 0), 0);  // another colour is another picture
    EXPECT_EQ(headless::TextRenders(), before + 2);
  }
  // The cache is bounded: many strings later the first is rendered again.
  SetTextStyle(0);
  int before = headless::TextRenders();
  for (int i = 0; i < 600; ++i) DrawTextFormat(0, 0, -1, "%d", i);
  DrawTextFormat(0, 0, -1, "%d", 0);
  EXPECT_EQ(headless::TextRenders(), before + 601);
}

TEST_F(PlatformTest, MeasureTextGrowsWithThePrefix) {
  const char* text = "Kelmora\x82\xa0";  // ends with a two-byte character
  int previous = 0;
  for (int n = 1; n <= 9; ++n) {
    int w = MeasureText(text, n);
    EXPECT_GE(w, previous) << n;
    previous = w;
  }
  EXPECT_GT(MeasureText(text, 1), 0);
  EXPECT_EQ(MeasureText(text, 8), MeasureText(text, 7));  // half a character adds nothing
  EXPECT_GT(MeasureText(text, 9), MeasureText(text, 7));
  EXPECT_EQ(MeasureText(text, 100), MeasureText(text, 9));  // never past the end
  EXPECT_EQ(MeasureText(text, 0), 0);
  SetTextSize(30);
  EXPECT_GT(MeasureText(text, 9), previous);
}

TEST_F(PlatformTest, MalformedShiftJisIsSkipped) {
  struct Case {
    const char* bad;
    const char* clean;
  } cases[] = {
      {"AB\x83", "AB"},        // lone lead byte at the end
      {"A\xff" "B", "AB"},     // a byte that is no character
      {"\x83", ""},
      {"\x82\xa0\x82", "\x82\xa0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clean);
    EXPECT_EQ(MeasureText(c.bad, 100), MeasureText(c.clean, 100));
    DrawTextAt(0, 0, c.bad, -1, 0);
    DrawTextAt(0, 0, c.bad, -1, -1);
  }
  SetWindowTitle("Kelmora\x83");
  DrawTextAt(0, 0, nullptr, -1, 0);
  EXPECT_EQ(MeasureText(nullptr, 5), 0);
}

TEST_F(PlatformTest, FaceNamesChooseFixedOrProportionalGothic) {
  SetTextSize(16);
  int fixed = MeasureText("iiii", 4);  // the default face
  SetTextFace(kPGothic, -1);
  int proportional = MeasureText("iiii", 4);
  SetTextFace(kGothic, -1);
  EXPECT_EQ(MeasureText("iiii", 4), fixed);
  SetTextFace("Arial", -1);
  EXPECT_EQ(MeasureText("iiii", 4), fixed);
  EXPECT_EQ(fixed, 32);  // half-width characters of a 16 px fixed face
  EXPECT_LT(proportional, fixed);
}
