// The window's own file: what it writes reads back the same, and anything damaged or foreign in it gives the plain
// start, 800 × 600 windowed and centred.
#include <gtest/gtest.h>

#include <string>

#include "platform/WindowMemory.h"
#include "tests/support/ConfigText.h"

namespace {

// Equality as the tests need it: size and both flags must match, while x and y count only for a
// placed window. Testing a.placed alone is enough there, since the line before has already
// required b.placed to be equal.
bool same(const WindowPlacement& a, const WindowPlacement& b) {
  return a.w == b.w && a.h == b.h && a.placed == b.placed && a.fullscreen == b.fullscreen &&
         (!a.placed || (a.x == b.x && a.y == b.y));
}

// Compares with what defaultWindowPlacement() returns, so it follows that function; the figures
// themselves are pinned by the first test.
bool plain(const WindowPlacement& p) { return same(p, defaultWindowPlacement()); }

TEST(WindowMemory, WhatIsWrittenReadsBackTheSame) {
  // The sizes 100 and 16384 and the positions 32768 and -32768 must survive the round trip. The
  // damaged files below hold the other side of the size limits: 99 and 16385 are refused.
  const WindowPlacement placements[] = {
      {800, 600, false, 0, 0, false},      {1024, 768, true, 100, 50, false},  {1920, 1080, true, -1200, 30, true},
      {100, 100, true, 0, 0, false},       {16384, 16384, true, 32768, -32768, true},
      {1280, 960, false, 0, 0, true},  // fullscreen, its windowed place never known
  };
  for (const WindowPlacement& p : placements) {
    const std::string text = formatWindowPlacement(p);
    SCOPED_TRACE(text);
    EXPECT_TRUE(same(parseWindowPlacement(text), p));
    EXPECT_NE(text.find("\r\n"), std::string::npos);  // CR LF, as the game's other files
  }
  EXPECT_TRUE(plain(defaultWindowPlacement()));
  // Written out as numbers because plain() would go on passing if the default itself changed.
  EXPECT_EQ(defaultWindowPlacement().w, 800);
  EXPECT_EQ(defaultWindowPlacement().h, 600);
  EXPECT_FALSE(defaultWindowPlacement().fullscreen);
  EXPECT_FALSE(defaultWindowPlacement().placed);
  // Written on another system, without CRs.
  EXPECT_TRUE(same(parseWindowPlacement("kelmora-window 1\nsize 900 700\nposition 5 6\nfullscreen 1\n"),
                   WindowPlacement{900, 700, true, 5, 6, true}));
}

// Each damaged file names a size other than the plain window's, so one taken by mistake shows.
TEST(WindowMemory, DamagedOrForeignFilesGiveThePlainWindow) {
  // A first line the parser accepts, so a case built on it is refused for what follows it.
  const std::string header = "kelmora-window 1\r\n";
  // Strings with explicit lengths keep the NUL bytes that a C string would end at. One bad line
  // spoils the whole file: a good "size 1024 768" is dropped when fullscreen is 2, when the lines
  // are out of order or when one is repeated. A position may be missing, as the last check of this
  // test shows, but one that is there needs both numbers in range.
  const std::string cases[] = {
      "",
      "garbage",
      std::string("\x89PNG\r\n\x1a\n\0\0\0", 11),
      configText({.musicVolume = 5, .soundVolume = 5, .difficulty = 0}),  // a CONFIG.DAT
      header,
      "kelmora-window 2\r\nsize 1024 768\r\nfullscreen 0\r\n",
      "KELMORA-WINDOW 1\r\nsize 1024 768\r\nfullscreen 0\r\n",
      header + "size 0 0\r\nfullscreen 0\r\n",
      header + "size 99 768\r\nfullscreen 0\r\n",
      header + "size 1024 16385\r\nfullscreen 0\r\n",
      header + "size -1024 768\r\nfullscreen 0\r\n",
      header + "size 99999999999999999999 768\r\nfullscreen 0\r\n",
      header + "size 1024\r\nfullscreen 0\r\n",
      header + "size 1024 768 7\r\nfullscreen 0\r\n",
      header + "size 1e3 768\r\nfullscreen 0\r\n",
      header + "size 1024x768\r\nfullscreen 0\r\n",
      header + "size 1024 768\r\n",
      header + "size 1024 768\r\nfullscreen 2\r\n",
      header + "size 1024 768\r\nfullscreen -1\r\n",
      header + "size 1024 768\r\nfullscreen yes\r\n",
      header + "size 1024 768\r\nposition 10\r\nfullscreen 0\r\n",
      header + "size 1024 768\r\nposition 40000 0\r\nfullscreen 0\r\n",
      header + "size 1024 768\r\nposition 0 -40000\r\nfullscreen 0\r\n",
      header + "fullscreen 0\r\nsize 1024 768\r\n",
      header + "size 1024 768\r\nsize 1024 768\r\nfullscreen 0\r\n",
      header + "size 1024 768\r\nfullscreen 1\r\nmaximised 1\r\n",
      header + "size 1024 768\r\nfullscreen 1\r\n" + std::string("\0\0\0", 3),
      header + "size 1024 768\r\nposition 1 2\r\nposition 1 2\r\nfullscreen 0\r\n",
  };
  for (const std::string& text : cases) {
    // PrintToString escapes CR, LF and NUL, so a failing case can be read in the output.
    SCOPED_TRACE(testing::PrintToString(text));
    EXPECT_TRUE(plain(parseWindowPlacement(text)));
  }
  // Blank lines at the end are no damage.
  EXPECT_TRUE(same(parseWindowPlacement(header + "size 1024 768\r\nfullscreen 1\r\n\r\n"),
                   WindowPlacement{1024, 768, false, 0, 0, true}));
}

// The remembered place on the displays there are now: wholly on one that holds the window, moved as little as
// that needs; a window no display holds opens plain.
TEST(WindowMemory, ARememberedWindowOpensWhollyOnADisplayThatHoldsIt) {
  const DisplayArea one[] = {{0, 0, 1920, 1080}};
  // Areas are x, y, width, height: the second display runs from 1920 to 3200.
  const DisplayArea two[] = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  const DisplayArea smallFirst[] = {{0, 0, 1024, 768}, {1024, 0, 1920, 1200}};
  // A window hanging over an edge is pushed back just far enough: 700 × 500 on 1920 × 1080 stops
  // at 1920 - 700 = 1220 and 1080 - 500 = 580. Across two displays the larger share decides: 1000
  // wide at x 1700 has 220 on the first and 780 on the second, so it moves to 1920; at 1300 the
  // shares are 620 and 380, and it moves to 920.
  struct Case {
    const char* what;
    const DisplayArea* displays;
    // With a count of 0 the remembered placement comes back unchanged, even at 5000, 5000.
    int count;
    // A centred window that only the second display holds becomes a placed one: 1024 + (1920 -
    // 1600) / 2 = 1184 across and (1200 - 1000) / 2 = 100 down. One too large for every display
    // loses its size and place but keeps its fullscreen flag.
    WindowPlacement remembered, opened;
  } cases[] = {
      {"wholly on the display", one, 1, {1000, 750, true, 300, 100, false}, {1000, 750, true, 300, 100, false}},
      {"the display's own size", one, 1, {1920, 1080, true, 0, 0, true}, {1920, 1080, true, 0, 0, true}},
      {"only a corner on the display", one, 1, {700, 500, true, 1856, 1048, false},
       {700, 500, true, 1220, 580, false}},
      {"above and left of it", one, 1, {1000, 750, true, -900, -700, false}, {1000, 750, true, 0, 0, false}},
      {"on a display that is gone", one, 1, {800, 600, true, 2500, 100, false}, {800, 600, true, 1120, 100, false}},
      {"off the second display's right edge", two, 2, {1000, 750, true, 2900, 200, false},
       {1000, 750, true, 2200, 200, false}},
      {"across two, mostly on the second", two, 2, {1000, 700, true, 1700, 100, false},
       {1000, 700, true, 1920, 100, false}},
      {"across two, mostly on the first", two, 2, {1000, 700, true, 1300, 100, false},
       {1000, 700, true, 920, 100, false}},
      {"larger than every display", two, 2, {16384, 16384, true, 0, 0, true}, {800, 600, false, 0, 0, true}},
      {"as wide as none", one, 1, {1921, 600, true, 0, 0, false}, {800, 600, false, 0, 0, false}},
      {"as tall as none", one, 1, {1000, 1100, false, 0, 0, false}, {800, 600, false, 0, 0, false}},
      {"centred, and the first display holds it", one, 1, {1000, 750, false, 0, 0, false},
       {1000, 750, false, 0, 0, false}},
      {"centred, but only the second display holds it", smallFirst, 2, {1600, 1000, false, 0, 0, false},
       {1600, 1000, true, 1184, 100, false}},
      {"too tall for the first display it lies on", smallFirst, 2, {900, 900, true, 100, 0, false},
       {900, 900, true, 1024, 0, false}},
      {"no displays to go by", one, 0, {1000, 750, true, 5000, 5000, false}, {1000, 750, true, 5000, 5000, false}},
  };
  for (const Case& c : cases) {
    const WindowPlacement p = fitToDisplays(c.remembered, c.displays, c.count);
    EXPECT_TRUE(same(p, c.opened)) << c.what << ": " << formatWindowPlacement(p);
  }
}

}  // namespace
