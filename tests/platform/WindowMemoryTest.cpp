// The window's own file: what it writes reads back the same, and anything damaged or foreign in it gives the plain
// start, 800 × 600 windowed and centred.
#include <gtest/gtest.h>

#include <string>

#include "platform/WindowMemory.h"
#include "tests/support/ConfigText.h"

namespace {

bool same(const WindowPlacement& a, const WindowPlacement& b) {
  return a.w == b.w && a.h == b.h && a.placed == b.placed && a.fullscreen == b.fullscreen &&
         (!a.placed || (a.x == b.x && a.y == b.y));
}

bool plain(const WindowPlacement& p) { return same(p, defaultWindowPlacement()); }

TEST(WindowMemory, WhatIsWrittenReadsBackTheSame) {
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
  EXPECT_EQ(defaultWindowPlacement().w, 800);
  EXPECT_EQ(defaultWindowPlacement().h, 600);
  EXPECT_FALSE(defaultWindowPlacement().fullscreen);
  EXPECT_FALSE(defaultWindowPlacement().placed);
  // Written on another system, without CRs.
  EXPECT_TRUE(same(parseWindowPlacement("kelmora-window 1\nsize 900 700\nposition 5 6\nfullscreen 1\n"),
                   WindowPlacement{900, 700, true, 5, 6, true}));
}

TEST(WindowMemory, DamagedOrForeignFilesGiveThePlainWindow) {
  const std::string header = "kelmora-window 1\r\n";
  const std::string cases[] = {
      "",
      "garbage",
      std::string("\x89PNG\r\n\x1a\n\0\0\0", 11),
      configText({.musicVolume = 5, .soundVolume = 5, .difficulty = 0}),  // a CONFIG.DAT
      header,
      "kelmora-window 2\r\nsize 800 600\r\nfullscreen 0\r\n",
      "KELMORA-WINDOW 1\r\nsize 800 600\r\nfullscreen 0\r\n",
      header + "size 0 0\r\nfullscreen 0\r\n",
      header + "size 99 600\r\nfullscreen 0\r\n",
      header + "size 800 16385\r\nfullscreen 0\r\n",
      header + "size -800 600\r\nfullscreen 0\r\n",
      header + "size 99999999999999999999 600\r\nfullscreen 0\r\n",
      header + "size 800\r\nfullscreen 0\r\n",
      header + "size 800 600 7\r\nfullscreen 0\r\n",
      header + "size 8e2 600\r\nfullscreen 0\r\n",
      header + "size 800x600\r\nfullscreen 0\r\n",
      header + "size 800 600\r\n",
      header + "size 800 600\r\nfullscreen 2\r\n",
      header + "size 800 600\r\nfullscreen -1\r\n",
      header + "size 800 600\r\nfullscreen yes\r\n",
      header + "size 800 600\r\nposition 10\r\nfullscreen 0\r\n",
      header + "size 800 600\r\nposition 40000 0\r\nfullscreen 0\r\n",
      header + "size 800 600\r\nposition 0 -40000\r\nfullscreen 0\r\n",
      header + "fullscreen 0\r\nsize 800 600\r\n",
      header + "size 1024 768\r\nsize 1024 768\r\nfullscreen 0\r\n",
      header + "size 1024 768\r\nfullscreen 1\r\nmaximised 1\r\n",
      header + "size 1024 768\r\nfullscreen 1\r\n" + std::string("\0\0\0", 3),
      header + "size 1024 768\r\nposition 1 2\r\nposition 1 2\r\nfullscreen 0\r\n",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(testing::PrintToString(text));
    EXPECT_TRUE(plain(parseWindowPlacement(text)));
  }
  // Blank lines at the end are no damage.
  EXPECT_TRUE(same(parseWindowPlacement(header + "size 1024 768\r\nfullscreen 1\r\n\r\n"),
                   WindowPlacement{1024, 768, false, 0, 0, true}));
}

}  // namespace
