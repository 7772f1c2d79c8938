// The interface pictures fit the places the game draws and hit-tests them: pictures tested with another
// picture's size match it, opaque pictures have no holes, and the parts other pictures overlap stay clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cairo.h>
#include <cstdint>
#include <string>

namespace {

struct Png {
  cairo_surface_t* s = nullptr;
  explicit Png(const std::string& name) {
    s = cairo_image_surface_create_from_png(("date/" + name).c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(s);
      s = nullptr;
    }
  }
  ~Png() { if (s) cairo_surface_destroy(s); }
  Png(const Png&) = delete;
  Png& operator=(const Png&) = delete;
  int w() const { return s ? cairo_image_surface_get_width(s) : 0; }
  int h() const { return s ? cairo_image_surface_get_height(s) : 0; }
  uint32_t at(int x, int y) const {
    const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const uint32_t*>(row)[x];
  }
  int alpha(int x, int y) const { return int(at(x, y) >> 24); }
  // Smallest and largest alpha over a rectangle.
  void alphaRange(int x0, int y0, int x1, int y1, int& lo, int& hi) const {
    lo = 255;
    hi = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        int a = alpha(x, y);
        lo = std::min(lo, a);
        hi = std::max(hi, a);
      }
  }
};

struct SameSize { const char* picture; const char* reference; bool widthMayBeSmaller; };

TEST(InterfacePictures, PicturesHitTestedWithAnotherPicturesSizeMatchIt) {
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
    Png a(p.picture), b(p.reference);
    ASSERT_TRUE(a.s && b.s) << p.picture;
    EXPECT_EQ(a.h(), b.h()) << p.picture;
    if (p.widthMayBeSmaller) EXPECT_LE(a.w(), b.w()) << p.picture;
    else EXPECT_EQ(a.w(), b.w()) << p.picture;
  }
}

struct Bounds { const char* picture; int minW, minH, maxW, maxH; };

TEST(InterfacePictures, SizesStayWithinTheScreenLayout) {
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
    Png p(b.picture);
    ASSERT_TRUE(p.s) << b.picture;
    EXPECT_GE(p.w(), b.minW) << b.picture;
    EXPECT_GE(p.h(), b.minH) << b.picture;
    EXPECT_LE(p.w(), b.maxW) << b.picture;
    EXPECT_LE(p.h(), b.maxH) << b.picture;
  }
}

TEST(InterfacePictures, OpaquePicturesHaveNoHoles) {
  // Drawn with the transparent flag off (or meant to hide what lies below): alpha would not show.
  const char* opaque[] = {"back1.png", "event/title.png", "option/option.png", "event/gameover.png", "kuro.png",
                          "option/meter_aru.png", "option/meter_nai.png", "tittle_kaasoru.png",
                          "tittle_kaasoruB.png", "life_botan_dodai.png"};
  for (const char* name : opaque) {
    Png p(name);
    ASSERT_TRUE(p.s) << name;
    int lo, hi;
    p.alphaRange(0, 0, p.w(), p.h(), lo, hi);
    EXPECT_EQ(lo, 255) << name;
  }
  Png black("kuro.png");
  ASSERT_TRUE(black.s);
  EXPECT_EQ(black.w(), 800);
  EXPECT_EQ(black.h(), 600);
  for (int y = 0; y < 600; y += 37)
    for (int x = 0; x < 800; x += 41) ASSERT_EQ(black.at(x, y), 0xFF000000u) << x << "," << y;
  // Additive highlights: their corners add nothing, so they must be black there.
  for (const char* name : {"tittle_kaasoru.png", "tittle_kaasoruB.png"}) {
    Png p(name);
    ASSERT_TRUE(p.s) << name;
    EXPECT_EQ(p.at(0, 0), 0xFF000000u) << name;
    EXPECT_EQ(p.at(p.w() - 1, p.h() - 1), 0xFF000000u) << name;
  }
}

TEST(InterfacePictures, OverlappedPartsStayTransparent) {
  int lo, hi;
  // Purchase buttons sit 75 px apart in 114-px cells: only the left 70 px may show.
  Png shop("kounyu_botan.png");
  ASSERT_TRUE(shop.s);
  shop.alphaRange(70, 0, shop.w(), shop.h(), lo, hi);
  EXPECT_EQ(hi, 0);
  // Wave labels are 16 tall on a 15-px pitch: their last row is covered by the next one.
  Png tags("tugi_teki.png");
  ASSERT_TRUE(tags.s);
  for (int i = 0; i < 18; ++i) {
    tags.alphaRange(0, 16 * i + 15, 64, 16 * i + 16, lo, hi);
    EXPECT_EQ(hi, 0) << "label " << i;
    tags.alphaRange(8, 16 * i + 4, 56, 16 * i + 11, lo, hi);
    EXPECT_GT(hi, 0) << "label " << i << " is empty";
  }
  // The mark over an unreadable slot leaves the slot's number medallion in view.
  Png mark("savedata_damaged.png");
  ASSERT_TRUE(mark.s);
  mark.alphaRange(0, 0, 54, mark.h(), lo, hi);
  EXPECT_EQ(hi, 0);
  mark.alphaRange(60, 10, 190, 50, lo, hi);
  EXPECT_GT(lo, 0) << "the label is veiled";
  // Unit descriptions are windows, not holes.
  Png card("unit_setumei/maho.png");
  ASSERT_TRUE(card.s);
  card.alphaRange(20, 20, card.w() - 20, card.h() - 20, lo, hi);
  EXPECT_EQ(lo, 255);
}

} // namespace
