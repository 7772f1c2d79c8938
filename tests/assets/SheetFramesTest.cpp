// Every sprite and digit sheet holds its frames where the game cuts them: the sheet has its size, every cut
// lies inside it and has the size the game's own cutting gives, and every frame an animation can show
// (and every digit glyph) holds a visible picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "assets/Catalogue.h"
#include "tests/assets/Png.h"
#include "tests/support/HeadlessGame.h"
#include "tools/assetgen/SpriteCuts.h"

namespace {

std::string dataDir() {
#ifdef KELMORA_DATA_DIR
  return KELMORA_DATA_DIR;
#else
  const char* env = std::getenv("KELMORA_DATA_DIR");
  return env ? env : "";
#endif
}

// A picture counts as visible when a few of its pixels are more than faintly covered.
bool visible(const Png& png, const cuts::Rect& r) {
  int n = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) n += png.alpha(x, y) >= 24;
  return n >= 8;
}

struct SheetCase {
  std::string file;
  int w, h;
  std::vector<cuts::Cut> cells;
  bool frames;  // cut into the frame table (sizes checked against the game's cutting)
};

std::vector<SheetCase> sheetCases() {
  std::vector<SheetCase> v;
  const std::vector<cuts::Cut> frames = cuts::frameCuts(), glyphs = cuts::digitCuts();
  for (int s = 0; s < 38; ++s) {
    SheetCase c{cuts::sheets[s].file, cuts::sheets[s].w, cuts::sheets[s].h, {}, s < cuts::kSuuji};
    for (const cuts::Cut& cut : c.frames ? frames : glyphs)
      if (cut.sheet == s && (!c.frames || cuts::frameUsed(cut.kind, cut.frame))) c.cells.push_back(cut);
    if (s == cuts::kKentiku) {
      // Loaded but never cut: the picture as a whole.
      c.cells.push_back({s, -1, 0, {0, 0, c.w, c.h}});
      c.frames = false;
    }
    v.push_back(c);
  }
  SheetCase hit{"hit_effect.png", 128, 32, {}, false};
  for (int i = 0; i < 4; ++i) hit.cells.push_back({-1, 0, i, {32 * i, 0, 32, 32}});
  v.push_back(hit);
  SheetCase slot{"intermission/intermission_suuji.png", 39, 19, {}, false};
  for (int i = 0; i < 3; ++i) slot.cells.push_back({-1, 0, i + 1, {13 * i, 0, 13, 19}});
  v.push_back(slot);
  return v;
}

void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.file; }

class SheetFrames : public ::testing::TestWithParam<SheetCase> {
 protected:
  // One headless game whose catalogue has cut the generated sheets, shared by all sheets.
  static void SetUpTestSuite() {
    if (dataDir().empty()) return;
    run_ = new HeadlessGame();
    loadSheets(run_->game());
    cutSheets(run_->game());
  }
  static void TearDownTestSuite() {
    delete run_;
    run_ = nullptr;
  }
  static HeadlessGame* run_;
};

HeadlessGame* SheetFrames::run_ = nullptr;

TEST_P(SheetFrames, CutsLieInsideAndShownFramesAreVisible) {
  if (dataDir().empty()) GTEST_SKIP() << "KELMORA_DATA_DIR not set";
  const SheetCase& c = GetParam();
  Png png(dataDir() + "/" + c.file);
  ASSERT_NE(png.s, nullptr) << c.file;
  EXPECT_EQ(png.w(), c.w) << c.file;
  EXPECT_EQ(png.h(), c.h) << c.file;
  ASSERT_FALSE(c.cells.empty());
  for (const cuts::Cut& cut : c.cells) {
    const cuts::Rect& r = cut.r;
    std::string where = c.file + " row " + std::to_string(cut.kind) + " frame " + std::to_string(cut.frame);
    ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= png.w() && r.y + r.h <= png.h()) << where;
    EXPECT_TRUE(visible(png, r)) << where << " is empty";
    if (c.frames) {
      int w = 0, h = 0;
      GameState& g = run_->game();
      QueryImageSize(g.frameTable[cut.kind][cut.frame], &w, &h);
      EXPECT_EQ(w, r.w) << where << ": the game cuts another size";
      EXPECT_EQ(h, r.h) << where << ": the game cuts another size";
    }
  }
  if (c.frames) {
    // The game loads this sheet from the same path.
    bool listed = false;
    for (const char* path : kSheetFiles) listed = listed || std::string(path) == "date/" + c.file;
    EXPECT_TRUE(listed) << c.file;
  }
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetFrames, ::testing::ValuesIn(sheetCases()),
                         [](const ::testing::TestParamInfo<SheetCase>& info) {
                           std::string n = info.param.file.substr(0, info.param.file.size() - 4);
                           for (char& ch : n)
                             if (ch == '/') ch = '_';
                           return n;
                         });

} // namespace
