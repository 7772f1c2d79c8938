// The interface pictures fit the places the game draws and hit-tests them: pictures tested with another
// picture's size match it, opaque pictures have no holes, and the parts other pictures overlap stay clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "assets/Layout.h"
#include "tests/assets/Png.h"
#include "assets/Layout.h"
#include "tools/assetgen/SpriteCuts.h"

namespace {
using namespace layout;
}  // namespace

namespace {

// Pictures are read from the generated date/ folder of the working directory; those of the English edition from
// date/en/ where it has its own, as the game loads them. Every check holds for both editions.
bool english = false;
std::string data(const char* name) {
  const std::string own = std::string("date/en/") + name;
  if (english && std::filesystem::exists(own)) return own;
  return std::string("date/") + name;
}

class InterfacePictures : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { english = GetParam(); }
  void TearDown() override { english = false; }
};
INSTANTIATE_TEST_SUITE_P(Editions, InterfacePictures, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "English" : "Japanese"; });

struct SameSize { const char* picture; const char* reference; bool widthMayBeSmaller; };

TEST_P(InterfacePictures, PicturesHitTestedWithAnotherPicturesSizeMatchIt) {
  const SameSize pairs[] = {
      {"load_title.png", "start_title.png", true},   {"option_title.png", "start_title.png", false},
      {"tittle_kaasoru.png", "start_title.png", false}, {"start_taikyu.png", "start_timeattack.png", false},
      {"tittle_kaasoruB.png", "start_timeattack.png", false}, {"hex/hex_off.png", "hex/hex_on.png", false},
      {"savedata2botan.png", "savedata1botan.png", false}, {"savedata3botan.png", "savedata1botan.png", false},
      {"retry_mado.png", "return_title_mado.png", false}, {"load_mado.png", "return_title_mado.png", false},
      {"mado/abayo_no.png", "mado/abayo_yes.png", false}, {"option/meter_nai.png", "option/meter_aru.png", false},
      {"intermission/intermission_saved.png", "intermission/intermission_bonus.png", false},
      // Drawn in the saved panel's place, with the slot digit at the same point; laid over a slot button.
      {"intermission/intermission_failed.png", "intermission/intermission_saved.png", false},
      {"savedata_damaged.png", "savedata1botan.png", false},
  };
  for (const SameSize& p : pairs) {
    Png a(data(p.picture)), b(data(p.reference));
    ASSERT_TRUE(a.s && b.s) << p.picture;
    EXPECT_EQ(a.h(), b.h()) << p.picture;
    if (p.widthMayBeSmaller) EXPECT_LE(a.w(), b.w()) << p.picture;
    else EXPECT_EQ(a.w(), b.w()) << p.picture;
  }
}

struct Bounds { const char* picture; int minW, minH, maxW, maxH; };

TEST_P(InterfacePictures, SizesStayWithinTheScreenLayout) {
  const Bounds bounds[] = {
      {"hex/hex_on.png", 1, 1, 120, 30},          // toggle at (680, 440), clock text at y 470
      {"start_title.png", 1, 1, 256, 70},         // buttons 70 apart, centred on x 400
      {"start_timeattack.png", 1, 1, 158, 50},    // endurance button at x 415, records at y 560
      {"option/yokobou.png", 1, 1, 116, 5},       // inside the difficulty areas
      {"event/boueikaisi.png", 1, 1, 1000, 550},  // fully off-screen at x -1000
      {"event/boueiseikou.png", 1, 1, 1000, 550},
      {"savedata_mado.png", 237, 250, 270, 330},  // at (530, 250) with slots at +33, +190
      {"savedata1botan.png", 1, 1, 237, 80},
      {"intermission/intermission_bonus.png", 140, 119, 180, 130},
      {"intermission/intermission_saved.png", 75, 52, 180, 130},
      {"intermission/seve_suru.png", 1, 1, 540, 80},
      {"intermission/next_intermission.png", 1, 1, 190, 215},
      {"char_botan_dodai.png", 85, 105, 123, 200},
      {"char_botan_lv.png", 77, 50, 77, 50},      // fixed hit areas
      {"char_botan_sell.png", 77, 25, 77, 25},
      {"next.png", 32, 32, 32, 32},
      {"return_title_mado.png", 1, 1, 100, 50},
      {"mado/abayo_yes.png", 1, 1, 103, 250},
      {"unit_setumei/sensi.png", 1, 1, 250, 345},
      {"unit_setumei/teto.png", 1, 1, 250, 345},
  };
  for (const Bounds& b : bounds) {
    Png p(data(b.picture));
    ASSERT_TRUE(p.s) << b.picture;
    EXPECT_GE(p.w(), b.minW) << b.picture;
    EXPECT_GE(p.h(), b.minH) << b.picture;
    EXPECT_LE(p.w(), b.maxW) << b.picture;
    EXPECT_LE(p.h(), b.maxH) << b.picture;
  }
}

TEST_P(InterfacePictures, OpaquePicturesHaveNoHoles) {
  // Drawn with the transparent flag off (or meant to hide what lies below): alpha would not show.
  const char* opaque[] = {"back1.png", "event/title.png", "option/option.png", "event/gameover.png", "kuro.png",
                          "option/meter_aru.png", "option/meter_nai.png", "tittle_kaasoru.png",
                          "tittle_kaasoruB.png", "life_botan_dodai.png"};
  for (const char* name : opaque) {
    Png p(data(name));
    ASSERT_TRUE(p.s) << name;
    int lo, hi;
    p.alphaRange(0, 0, p.w(), p.h(), lo, hi);
    EXPECT_EQ(lo, 255) << name;
  }
  Png black(data("kuro.png"));
  ASSERT_TRUE(black.s);
  EXPECT_EQ(black.w(), 800);
  EXPECT_EQ(black.h(), 600);
  for (int y = 0; y < 600; y += 37)
    for (int x = 0; x < 800; x += 41) ASSERT_EQ(black.at(x, y), 0xFF000000u) << x << "," << y;
  // Additive highlights: their corners add nothing, so they must be black there.
  for (const char* name : {"tittle_kaasoru.png", "tittle_kaasoruB.png"}) {
    Png p(data(name));
    ASSERT_TRUE(p.s) << name;
    EXPECT_EQ(p.at(0, 0), 0xFF000000u) << name;
    EXPECT_EQ(p.at(p.w() - 1, p.h() - 1), 0xFF000000u) << name;
  }
}

TEST_P(InterfacePictures, OverlappedPartsStayTransparent) {
  int lo, hi;
  // Purchase buttons sit 75 px apart in 114-px cells: only the left 70 px may show.
  Png shop(data("kounyu_botan.png"));
  ASSERT_TRUE(shop.s);
  shop.alphaRange(70, 0, shop.w(), shop.h(), lo, hi);
  EXPECT_EQ(hi, 0);
  // The next foes' tags lie one under the other: the last row of each is the gap to the next, and the right end
  // is left plain for the count the game writes there.
  Png tags(data("tugi_teki.png"));
  ASSERT_TRUE(tags.s);
  for (int i = 0; i < 18; ++i) {
    tags.alphaRange(0, 14 * i + 13, 146, 14 * i + 14, lo, hi);
    EXPECT_EQ(hi, 0) << "label " << i;
    tags.alphaRange(16, 14 * i + 4, 60, 14 * i + 10, lo, hi);
    EXPECT_GT(hi, 0) << "label " << i << " is empty";
  }
  // The mark over an unreadable slot leaves the slot's number medallion in view.
  Png mark(data("savedata_damaged.png"));
  ASSERT_TRUE(mark.s);
  mark.alphaRange(0, 0, 54, mark.h(), lo, hi);
  EXPECT_EQ(hi, 0);
  mark.alphaRange(60, 10, 190, 50, lo, hi);
  EXPECT_GT(lo, 0) << "the label is veiled";
  // Unit descriptions are windows, not holes.
  Png card(data("unit_setumei/maho.png"));
  ASSERT_TRUE(card.s);
  card.alphaRange(20, 20, card.w() - 20, card.h() - 20, lo, hi);
  EXPECT_EQ(lo, 255);
}

// Colour channels of a pixel, unpremultiplied.
struct Rgba { int r, g, b, a; };
Rgba rgba(const Png& p, int x, int y) {
  const uint32_t v = p.at(x, y);
  const int a = int(v >> 24);
  auto ch = [&](int shift) { return a ? int(((v >> shift) & 0xFF) * 255 / a) : 0; };
  return {ch(16), ch(8), ch(0), a};
}
bool light(const Rgba& c) { return c.a == 255 && c.r >= 170 && c.g >= 170 && c.b >= 170; }
bool dark(const Rgba& c) { return c.a == 255 && c.r + c.g + c.b < 200; }

// Heights of the groups of light pixels (4-connected) inside a rectangle.
std::vector<int> lightGroupHeights(const Png& p, int x0, int y0, int x1, int y1) {
  std::vector<int> seen((x1 - x0) * (y1 - y0), 0), heights;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      if (seen[(y - y0) * (x1 - x0) + x - x0] || !light(rgba(p, x, y))) continue;
      int top = y, bottom = y;
      std::vector<std::pair<int, int>> stack{{x, y}};
      seen[(y - y0) * (x1 - x0) + x - x0] = 1;
      while (!stack.empty()) {
        auto [cx, cy] = stack.back();
        stack.pop_back();
        top = std::min(top, cy);
        bottom = std::max(bottom, cy);
        const int nx[4] = {cx + 1, cx - 1, cx, cx}, ny[4] = {cy, cy, cy + 1, cy - 1};
        for (int k = 0; k < 4; ++k) {
          if (nx[k] < x0 || nx[k] >= x1 || ny[k] < y0 || ny[k] >= y1) continue;
          int& mark = seen[(ny[k] - y0) * (x1 - x0) + nx[k] - x0];
          if (mark || !light(rgba(p, nx[k], ny[k]))) continue;
          mark = 1;
          stack.push_back({nx[k], ny[k]});
        }
      }
      heights.push_back(bottom - top + 1);
    }
  return heights;
}

// The purchase buttons print their prices (10 and 1, 100 and 2, 550 and 7) below the name: every digit is a light
// figure at least 11 pixels tall, so the prices read at 800 x 600.
TEST_P(InterfacePictures, PurchasePricesAreTallEnoughToRead) {
  Png shop(data("kounyu_botan.png"));
  ASSERT_TRUE(shop.s);
  const int digits[3] = {3, 4, 4};
  for (int p = 0; p < 3; ++p) {
    int tall = 0;
    for (int h : lightGroupHeights(shop, 0, 35 * p + 16, 70, 35 * p + 35)) tall += h >= 11;
    EXPECT_EQ(tall, digits[p]) << "button " << p;
  }
}

// The roster's level label (set 6 digits after the set-5 "Lv") is drawn across a standing fighter at his face's
// height: its glyphs keep the upper half of their cells clear and are light figures on a dark outline.
TEST_P(InterfacePictures, RosterLevelGlyphsLeaveTheFaceClearAndStandOut) {
  Png sheet(data("suuji/suuji_l.png"));
  ASSERT_TRUE(sheet.s);
  for (const cuts::Cut& c : cuts::digitCuts()) {
    const bool level = (c.sheet == cuts::kSuujiL && c.kind == 6) || (c.kind == 5 && c.frame == 10);
    if (!level) continue;
    int lo, hi;
    sheet.alphaRange(c.r.x, c.r.y, c.r.x + c.r.w, c.r.y + 9, lo, hi);
    EXPECT_EQ(hi, 0) << "set " << c.kind << " glyph " << c.frame << " reaches into the face rows";
    int lightPixels = 0, darkPixels = 0;
    for (int y = c.r.y + 9; y < c.r.y + c.r.h; ++y)
      for (int x = c.r.x; x < c.r.x + c.r.w; ++x) {
        lightPixels += light(rgba(sheet, x, y));
        darkPixels += dark(rgba(sheet, x, y));
      }
    EXPECT_GE(lightPixels, 6) << "set " << c.kind << " glyph " << c.frame;
    EXPECT_GE(darkPixels, lightPixels) << "set " << c.kind << " glyph " << c.frame << " has no dark outline";
  }
}

// The chosen choice of the options and reading windows is drawn lit, cut from the window's twin (every plate lit,
// 4 px of glow round it, nothing else): each lit plate is gold where the window's is parchment, plain at a glance,
// with the same word in the same place, and the twin is clear away from the plates.
TEST_P(InterfacePictures, TheChosenChoicesPlatesAreLitOverTheWindowsOwn) {
  struct Area { int x, y, w, h; };
  std::vector<Area> options = {{403, 282, 125, 48}, {534, 282, 125, 48}, {665, 282, 125, 48}};
  for (int y : {362, 437})
    for (int x : {426, 574}) options.push_back({x, y, 131, 50});
  std::vector<Area> reading;
  for (int r = 0; r < layout::kReadingRows; ++r)
    for (int i = 0; i < layout::kReadingChoices[r]; ++i) {
      const layout::ScreenBox b = layout::readingChoiceBox(r, i);
      reading.push_back({b.x, b.y, b.w, b.h});
    }
  const struct { const char* window; const char* twin; const std::vector<Area>& areas; } windows[] = {
      {"option/option.png", "option/sentaku.png", options},
      {"option/reading.png", "option/reading_lit.png", reading},
  };
  for (const auto& w : windows) {
    Png window(data(w.window)), lit(data(w.twin));
    ASSERT_TRUE(window.s && lit.s) << w.twin;
    ASSERT_EQ(lit.w(), window.w());
    ASSERT_EQ(lit.h(), window.h());
    std::vector<char> plate(size_t(lit.w()) * lit.h(), 0);
    for (const Area& a : w.areas) {
      SCOPED_TRACE(testing::Message() << w.twin << " at " << a.x << ", " << a.y);
      for (int y = a.y - 1; y < a.y + a.h - 5; ++y)
        for (int x = a.x; x < a.x + a.w; ++x) plate[size_t(y) * lit.w() + x] = 1;
      // The face's warmth (red over blue) along its upper rows, above the word.
      auto warmth = [&](const Png& p) {
        double sum = 0;
        int n = 0;
        for (int y = a.y + 8; y < a.y + 11; ++y)
          for (int x = a.x + 16; x < a.x + a.w - 16; ++x, ++n) sum += rgba(p, x, y).r - rgba(p, x, y).b;
        return sum / n;
      };
      EXPECT_GT(warmth(lit), warmth(window) + 60) << "the lit plate does not stand out";
      int same = 0, letters = 0;
      for (int y = a.y + 8; y < a.y + a.h - 10; ++y)
        for (int x = a.x + 6; x < a.x + a.w - 6; ++x) {
          const bool inWindow = dark(rgba(window, x, y)), inLit = dark(rgba(lit, x, y));
          letters += inWindow;
          same += inWindow && inLit;
        }
      // (The language row's two names are the game's, written over both.)
      if (letters > 20) {
        EXPECT_GE(same, letters * 8 / 10) << "the lit word moved";
      }
    }
    int hi = 0;
    for (int y = 0; y < lit.h(); ++y)
      for (int x = 0; x < lit.w(); ++x)
        if (!plate[size_t(y) * lit.w() + x]) hi = std::max(hi, lit.alpha(x, y));
    EXPECT_EQ(hi, 0) << w.twin << " has more than its plates";
  }
}

} // namespace

namespace {

// The skin of the fighters' faces, as the generator paints it, and its shade.
bool skin(const Png& p, int x, int y) {
  const Rgba c = rgba(p, x, y);
  auto near = [&](int r, int g, int b) { return c.a >= 200 && std::abs(c.r - r) + std::abs(c.g - g) + std::abs(c.b - b) < 60; };
  return near(0xF7, 0xD2, 0xB0) || near(0xE3, 0xB0, 0x8C);
}

// A placed fighter's level badge lies under its hit-point bar and beside its head: in no frame of any fighter
// (mirrored too, for the two drawn so when facing left) does it cover a face, and its own pictures show a figure.
TEST_P(InterfacePictures, LevelBadgesLeaveEveryFaceAndTheHitPointBarClear) {
  EXPECT_GT(hud::kBadgeDY, -38) << "the bar's frame ends at y - 38";
  for (const cuts::Cut& c : cuts::frameCuts()) {
    if (c.kind > 9) continue;
    Png sheet(data(cuts::sheets[c.sheet].file));
    ASSERT_TRUE(sheet.s) << cuts::sheets[c.sheet].file;
    for (bool mirrored : {false, true}) {
      if (mirrored && c.kind != 6 && c.kind != 7) continue;
      int covered = 0;
      // The frame is drawn at (x - w / 2, y - 48) for a fighter centred at (x, y).
      for (int y = hud::kBadgeDY; y < hud::kBadgeDY + hud::kBadgeH; ++y)
        for (int x = hud::kBadgeDX; x < hud::kBadgeDX + hud::kBadgeW; ++x) {
          int fx = x + c.r.w / 2, fy = y + 48;
          if (mirrored) fx = c.r.w - 1 - fx;
          if (fx >= 0 && fy >= 0 && fx < c.r.w && fy < c.r.h) covered += skin(sheet, c.r.x + fx, c.r.y + fy);
        }
      EXPECT_EQ(covered, 0) << "kind " << c.kind << " frame " << c.frame << (mirrored ? " mirrored" : "");
    }
  }
  Png badges(data("hud/level_badges.png"));
  ASSERT_TRUE(badges.s);
  EXPECT_EQ(badges.w(), hud::kBadgeW * 10);
  for (int level = 1; level <= 99; level += 7) {
    const int x0 = hud::kBadgeW * ((level - 1) % 10), y0 = hud::kBadgeH * ((level - 1) / 10);
    int lightPixels = 0;
    for (int y = y0; y < y0 + hud::kBadgeH; ++y)
      for (int x = x0; x < x0 + hud::kBadgeW; ++x) lightPixels += light(rgba(badges, x, y));
    EXPECT_GE(lightPixels, 4) << "level " << level;
  }
}

} // namespace
