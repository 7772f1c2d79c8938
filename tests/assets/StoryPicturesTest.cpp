// The story player's pictures: all generated, at their sizes, and every portrait layer the size of its body so the
// layers stack exactly.
#include <gtest/gtest.h>

#include "tests/support/HeadlessGame.h"

namespace {

struct Size { int w, h; };

Size sizeOf(int handle) {
  Size s{0, 0};
  QueryImageSize(handle, &s.w, &s.h);
  return s;
}

TEST(StoryPictures, EveryPictureLoadsAndLayersMatchTheirBody) {
  HeadlessGame run;
  StoryPlayer& p = run.game().storyPlayer;
  p.loadMissingImages(0);
  struct Fixed { const char* what; int handle, w, h; } fixed[] = {
      {"text window", p.windowImage, 760, 195}, {"black", p.blackImage, 800, 600},
      {"sweat", p.sweatImage, 64, 64},           {"anger", p.angerImage, 64, 64},
      {"wait icon", p.waitIconB, 16, 16},        {"page icon", p.waitIconC, 16, 16},
      {"end icon", p.waitIconE, 16, 16},         {"Sikenhani", p.sikenhaniImage, 485, 700},
      {"Teto", p.tetoImage, 350, 550},
  };
  for (const Fixed& f : fixed) {
    Size s = sizeOf(f.handle);
    EXPECT_EQ(s.w, f.w) << f.what;
    EXPECT_EQ(s.h, f.h) << f.what;
  }
  struct Portrait { const char* who; const int* layers; int count; } portraits[] = {
      {"Kio", p.kioImages, 13}, {"Kyouka", p.kyoukaImages, 13}, {"Ou", p.ouImages, 12},
  };
  for (const Portrait& portrait : portraits) {
    Size body = sizeOf(portrait.layers[0]);
    EXPECT_GE(body.h, 600) << portrait.who << " is drawn large";
    for (int i = 1; i < portrait.count; ++i) {
      if (portrait.layers[i] == p.blankImage) continue;  // a table entry without a picture of its own
      Size s = sizeOf(portrait.layers[i]);
      EXPECT_EQ(s.w, body.w) << portrait.who << " layer " << i;
      EXPECT_EQ(s.h, body.h) << portrait.who << " layer " << i;
    }
  }
  for (const char* crawl : {"date/event/hajimari.png", "date/event/staff_roll.png"}) {
    Size s = sizeOf(LoadImageFile(crawl, 0));
    EXPECT_EQ(s.w, 800) << crawl;
    EXPECT_GT(s.h, 600) << crawl;
  }
}

} // namespace
