// Every handle of the catalogue checked against where it must come from: each frame, glyph, tag and button by its
// sheet and rectangle, each picture and sound by its file.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>

#include "assets/Catalogue.h"
#include "tests/support/HeadlessGame.h"

namespace {

// The expected source of every cut, written out from the cutting tables.
struct Cuts {
  // A pair that is absent is a statement too: the frame test then expects 0, or the blank image in
  // slot 128.
  std::map<std::pair<int, int>, std::string> frames;  // (kind, frame) -> "date/<sheet>@x,y,w,h"

  // Must produce exactly the text headless::HandleSource reports for a cut, since the two are
  // compared as strings. For example ("hit_effect", 32, 0, 32, 32) gives
  // "date/hit_effect.png@32,0,32,32". It is static so that the glyph test can use it without
  // building the whole table.
  static std::string rect(const std::string& sheet, int x, int y, int w, int h) {
    return "date/" + sheet + ".png@" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(w) + "," +
           std::to_string(h);
  }
  // Returns void because a fatal assertion needs that, which is also why the check sits here and
  // not in the constructor. On a duplicate only this call is left: the first entry stays, the
  // failure is recorded and the table goes on filling. Only the key must be unique; several frames
  // may share one rectangle.
  void at(int kind, int frame, const std::string& sheet, int x, int y, int w, int h) {
    ASSERT_EQ(frames.count({kind, frame}), 0u) << "kind " << kind << " frame " << frame << " listed twice";
    frames[{kind, frame}] = rect(sheet, x, y, w, h);
  }
  // n cells side by side at y, the first at x = 0; returns the frame after the last.
  int row(int kind, int first, const std::string& sheet, int w, int h, int n, int y) {
    // Cells touch each other, so cell i starts at w * i. For kind 0 the first row, 8 cells of 32,
    // covers frames 0 to 7 at x = 0 to 224 and returns 8.
    for (int i = 0; i < n; ++i) at(kind, first + i, sheet, w * i, y, w, h);
    return first + n;
  }
  // Frame numbers run on from one strip to the next in the order the y values are given. Six cells
  // at {0, 64} starting from frame 0 give 0 to 5 on the first strip and 6 to 11 on the second, and
  // return 12.
  int rows(int kind, int first, const std::string& sheet, int w, int h, int n, std::initializer_list<int> ys) {
    for (int y : ys) first = row(kind, first, sheet, w, h, n, y);
    return first;
  }

  // Where a call is nested as the first-frame argument, the inner one runs first and its result is
  // where the outer one continues. Kind 0 takes 8 narrow frames, then four strips of 7 wide ones,
  // which makes frames 8 to 35.
  Cuts() {
    rows(0, row(0, 0, "unit/sensi", 32, 64, 8, 0), "unit/sensi", 64, 64, 7, {64, 128, 192, 256});
    rows(1, 0, "unit/tate", 32, 64, 5, {0, 64});
    rows(2, row(2, 0, "unit/yumi", 32, 64, 8, 0), "unit/yumi", 32, 64, 6, {64, 128});
    row(3, 0, "unit/maho", 32, 64, 6, 0);
    row(3, 6, "unit/maho", 42, 64, 12, 64);
    row(3, 18, "unit/maho", 32, 64, 4, 128);
    // Starts again at x = 0 on the strip frames 18 to 21 were cut from, with cells of 40 instead
    // of 32 pixels, so these rectangles overlap the earlier ones.
    row(3, 22, "unit/maho", 40, 64, 2, 128);
    row(4, rows(4, 0, "unit/touzoku", 32, 64, 12, {0, 64}), "unit/touzoku", 32, 64, 2, 128);
    row(5, row(5, 0, "unit/piero", 32, 64, 6, 0), "unit/piero", 32, 64, 2, 64);
    // Here the first frames are written as numbers, and each must equal the previous first plus
    // the cells in between: 16 plus three strips of 4 gives 28, and 32 plus two strips of 5 gives
    // 42. The fourteen strips end at frame 69.
    const std::string j = "unit/juujin";
    row(6, 0, j, 32, 64, 7, 0);
    row(6, 7, j, 64, 64, 5, 64);
    row(6, 12, j, 64, 64, 4, 128);
    rows(6, 16, j, 82, 64, 4, {192, 256, 320});
    row(6, 28, j, 32, 64, 4, 384);
    rows(6, 32, j, 64, 64, 5, {448, 512});
    row(6, 42, j, 32, 64, 7, 576);
    row(6, 49, j, 32, 64, 4, 640);
    rows(6, 53, j, 64, 64, 5, {704, 768});
    row(6, 63, j, 32, 64, 7, 832);
    row(7, rows(7, 0, "unit/kyouka", 32, 64, 6, {0, 64}), "unit/kyouka", 32, 64, 3, 128);
    rows(8, 0, "unit/sikenhani", 32, 64, 7, {0, 64});
    row(9, rows(9, 0, "unit/teto", 32, 64, 5, {0, 64, 128}), "unit/teto", 32, 64, 5, 196);

    // The position in this list sets the kind, 12 to 16. It is not the order of the sheet list,
    // where green comes before orange.
    const char* slimes[5] = {"sura_blue", "sura_orange", "sura_green", "sura_yellow", "sura_white"};
    for (int i = 0; i < 5; ++i)
      rows(12 + i, 0, std::string("monster/") + slimes[i], 32, 32, 4, {0, 32, 64, 96, 128, 160, 192});

    // The kind is paired with each name because the numbers are not consecutive: 20 belongs to the
    // big sheet below, so the black one is kind 36. Each has 47 frames: 12 + 8 + 5 + 4 + 2 * 9.
    std::pair<int, const char*> golems[4] = {{17, "sano_yellow"}, {18, "sano_red"}, {19, "sano_blue"}, {36, "sano_black"}};
    for (auto [k, name] : golems) {
      std::string s = std::string("monster/") + name;
      row(k, 0, s, 32, 64, 12, 0);
      row(k, 12, s, 32, 64, 8, 64);
      row(k, 20, s, 64, 64, 5, 128);
      row(k, 25, s, 64, 64, 4, 192);
      rows(k, 29, s, 32, 64, 9, {256, 320});
    }
    // The same 47 frames in the same order as the four kinds above, with each width, height and y
    // doubled.
    row(20, 0, "monster/sano_big", 64, 128, 12, 0);
    row(20, 12, "monster/sano_big", 64, 128, 8, 128);
    row(20, 20, "monster/sano_big", 128, 128, 5, 256);
    row(20, 25, "monster/sano_big", 128, 128, 4, 384);
    rows(20, 29, "monster/sano_big", 64, 128, 9, {512, 640});

    std::pair<int, const char*> birds[3] = {{21, "tori_black"}, {22, "tori_purple"}, {23, "tori_red"}};
    // Twelve frames drawn from six cells: each pair of neighbours appears twice in a row, so
    // frames 0 and 2 share the rectangle at x = 0.
    const int birdX[12] = {0, 32, 0, 32, 64, 96, 64, 96, 128, 160, 128, 160};
    for (auto [k, name] : birds) {
      std::string s = std::string("monster/") + name;
      for (int i = 0; i < 12; ++i) at(k, i, s, birdX[i], 0, 32, 96);
      // Continues the same strip after those six cells: x = 192 to 480 in steps of 32 is ten
      // frames, 12 to 21, which is why the next row starts at 22.
      for (int x = 192, f = 12; x <= 480; x += 32, ++f) at(k, f, s, x, 0, 32, 96);
      row(k, 22, s, 64, 96, 10, 96);
      row(k, 32, s, 32, 96, 20, 192);
    }

    // Kind 37 stands apart because 27 is taken by the frames cut from the kyouka sheet below. Each
    // kind has five strips of 4, so 20 frames.
    std::pair<int, const char*> wisps[4] = {
        {24, "wisupu_yellow"}, {25, "wisupu_green"}, {26, "wisupu_blue"}, {37, "wisupu_black"}};
    for (auto [k, name] : wisps) rows(k, 0, std::string("monster/") + name, 32, 64, 4, {0, 64, 128, 192, 256});

    // Shares its sheet with kind 7. Frames 0 to 11 have strips of their own, but from 12 on the
    // rectangles repeat those of kind 7: 12 to 14 are its 3 to 5, 15 to 17 its 12 to 14, and 18 to
    // 23 its 6 to 11.
    rows(27, 0, "unit/kyouka", 32, 64, 6, {192, 256});
    for (int i = 0; i < 3; ++i) at(27, 12 + i, "unit/kyouka", 96 + 32 * i, 0, 32, 64);
    for (int i = 0; i < 3; ++i) at(27, 15 + i, "unit/kyouka", 32 * i, 128, 32, 64);
    row(27, 18, "unit/kyouka", 32, 64, 6, 64);

    row(28, 0, "kentiku/saku", 32, 32, 16, 0);
    row(29, 0, "kentiku/tetusaku", 32, 32, 16, 0);
    row(30, 0, "kentiku/jouheki", 32, 32, 16, 0);

    // Kind 35 gathers frames 0 to 36 from several sheets, partly from space the other kinds leave
    // on theirs. This one starts at x = 192, just right of the six 32-pixel cells kind 2 takes
    // from the strip at y = 64.
    at(35, 0, "unit/yumi", 192, 64, 5, 12);
    rows(35, 1, "unit/maho_efe", 96, 96, 4, {0, 96});
    rows(35, 9, "unit/touzoku", 64, 64, 6, {192, 256});
    row(35, 21, "monster/wisupu_efe", 16, 16, 2, 0);
    row(35, 23, "monster/wisupu_efe2", 96, 96, 4, 0);
    // A block of two by two cells of 144, numbered left to right and then down, starting directly
    // under the 96-pixel row above.
    at(35, 27, "monster/wisupu_efe2", 0, 96, 144, 144);
    at(35, 28, "monster/wisupu_efe2", 144, 96, 144, 144);
    at(35, 29, "monster/wisupu_efe2", 0, 240, 144, 144);
    at(35, 30, "monster/wisupu_efe2", 144, 240, 144, 144);
    // Sits right of the three cells of 32 that end at x = 96 on this strip.
    at(35, 31, "unit/kyouka", 96, 128, 10, 19);
    row(35, 32, "unit/sikenhani", 32, 64, 5, 128);
  }
};

// The order of the members matters: g is bound to the game inside run, so run has to be
// constructed first. Every test gets a fresh fixture and therefore loads and cuts the sheets anew.
// A fatal failure in SetUp keeps the test body from running.
struct Catalogue : ::testing::Test {
  HeadlessGame run;
  GameState& g = run.game();
  void SetUp() override {
    ASSERT_TRUE(run.running);
    loadSheets(g);
    cutSheets(g);
  }
};

TEST_F(Catalogue, EveryFrameIsCutFromItsSheetAtItsRectangle) {
  Cuts cuts;
  // Walks all 38 * 129 slots rather than just the listed ones, so a stray cut is found as well as
  // a missing one. Kinds 10, 11 and 31 to 34 have no entries in Cuts and must be 0 up to frame
  // 127.
  for (int kind = 0; kind < 38; ++kind) {
    for (int frame = 0; frame < 129; ++frame) {
      int h = g.frameTable[kind][frame];
      auto it = cuts.frames.find({kind, frame});
      std::string where = "kind " + std::to_string(kind) + " frame " + std::to_string(frame);
      if (it != cuts.frames.end()) {
        EXPECT_EQ(headless::HandleSource(h), it->second) << where;
      } else if (frame == 128 && kind <= 35) {
        EXPECT_EQ(h, g.blankImage) << where;
      } else {
        EXPECT_EQ(h, 0) << where << " should stay uncut";
      }
    }
  }
  // Shows that the handle compared against above really is the blank image and not 0.
  EXPECT_EQ(headless::HandleSource(g.blankImage), "blank");
}

TEST_F(Catalogue, GlyphsTagsAndButtonsAreCutAtTheirRectangles) {
  auto src = [](const std::string& sheet, int x, int y, int w, int h) { return Cuts::rect(sheet, x, y, w, h); };
  // Digit 1 is 12 pixels wide and the others 14, so 0 and 1 are checked on their own and digit 2
  // starts at 14 + 12 = 26. Digit 9 then lies at 26 + 14 * 7 = 124.
  for (int set = 0; set < 3; ++set) {
    int y = 31 * set;
    EXPECT_EQ(headless::HandleSource(g.digitGlyphs[set][0]), src("suuji/suuji", 0, y, 14, 31));
    EXPECT_EQ(headless::HandleSource(g.digitGlyphs[set][1]), src("suuji/suuji", 14, y, 12, 31));
    for (int d = 2; d < 10; ++d)
      EXPECT_EQ(headless::HandleSource(g.digitGlyphs[set][d]), src("suuji/suuji", 26 + 14 * (d - 2), y, 14, 31));
    EXPECT_EQ(g.digitGlyphs[set][10], 0);
  }
  const int widths[10] = {10, 8, 10, 9, 9, 10, 9, 9, 9, 9};
  // Running sums of widths: 0, 10, 10 + 8 = 18, 18 + 10 = 28 and so on. Changing one width means
  // changing each later position here.
  const int xs[10] = {0, 10, 18, 28, 37, 46, 56, 65, 74, 83};
  // Four strips 21 pixels apart with cells 18 high, so sets 3 to 6 start at y = 0, 21, 42 and 63.
  for (int set = 3; set <= 6; ++set) {
    for (int d = 0; d < 10; ++d)
      EXPECT_EQ(headless::HandleSource(g.digitGlyphs[set][d]), src("suuji/suuji_l", xs[d], 21 * (set - 3), widths[d], 18))
          << set << " " << d;
  }
  // Index 10 is an extra glyph beside the ten digits. The three of them stand on a fifth strip at
  // y = 21 * 4 = 84, each with its own width; set 6 has none.
  EXPECT_EQ(headless::HandleSource(g.digitGlyphs[3][10]), src("suuji/suuji_l", 0, 84, 35, 18));
  EXPECT_EQ(headless::HandleSource(g.digitGlyphs[4][10]), src("suuji/suuji_l", 39, 84, 15, 18));
  EXPECT_EQ(headless::HandleSource(g.digitGlyphs[5][10]), src("suuji/suuji_l", 58, 84, 27, 18));
  EXPECT_EQ(g.digitGlyphs[6][10], 0);
  for (int d = 0; d < 10; ++d) {
    EXPECT_EQ(headless::HandleSource(g.digitGlyphs[7][d]), src("suuji/monderu_suuji", 12 * d, 0, 12, 19));
    EXPECT_EQ(headless::HandleSource(g.digitGlyphs[8][d]), src("suuji/time_suuji", 20 * d, 0, 20, 30));
  }
  // The eleventh cell of the strip, at x = 12 * 10, right after digit 9.
  EXPECT_EQ(headless::HandleSource(g.digitGlyphs[7][10]), src("suuji/monderu_suuji", 120, 0, 12, 19));
  EXPECT_EQ(g.digitGlyphs[8][10], 0);

  // From here on the cells fill the minimum sizes the picture table asks for: 3 * 13 = 39 wide for
  // these digits, 18 * 14 = 252 high for the wave tags, 7 * 35 = 245 for the recruit buttons. A
  // change of count or cell size has to be made in both places.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(headless::HandleSource(g.slotDigits[i]), src("intermission/intermission_suuji", 13 * i, 0, 13, 19));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(headless::HandleSource(g.hitEffectFrames[i]), src("hit_effect", 32 * i, 0, 32, 32));
  for (int i = 0; i < 18; ++i) EXPECT_EQ(headless::HandleSource(g.nextWaveTags[i]), src("tugi_teki", 0, 14 * i, 146, 14));
  for (int i = 0; i < 7; ++i) EXPECT_EQ(headless::HandleSource(g.recruitButtons[i]), src("kanyu_botan", 0, 35 * i, 114, 35));
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(headless::HandleSource(g.purchaseButtons[i]), src("kounyu_botan", 0, 35 * i, 114, 35));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(headless::HandleSource(g.sortieTags[i]), src("syutugekityu", 32 * i, 0, 32, 64));
}

TEST_F(Catalogue, PicturesSheetsAndSoundsComeFromTheirFiles) {
  // Pairs a pointer to an int member of GameState with its file, so a single loop can check fields
  // that have nothing but their type in common.
  struct Single { int GameState::*field; const char* path; } singles[] = {
      {&GameState::backgroundImage, "date/back1.png"},
      {&GameState::hexFrameImage, "date/hex/frame.png"},
      {&GameState::hexOnImage, "date/hex/hex_on.png"},
      {&GameState::hexOffImage, "date/hex/hex_off.png"},
      {&GameState::titleImage, "date/event/title.png"},
      {&GameState::storyButtonImage, "date/start_title.png"},
      {&GameState::loadButtonImage, "date/load_title.png"},
      {&GameState::optionsButtonImage, "date/option_title.png"},
      {&GameState::timeAttackButtonImage, "date/start_timeattack.png"},
      {&GameState::enduranceButtonImage, "date/start_taikyu.png"},
      {&GameState::titleHighlightImage, "date/tittle_kaasoru.png"},
      {&GameState::titleHighlightSmallImage, "date/tittle_kaasoruB.png"},
      {&GameState::optionsWindowImage, "date/option/option.png"},
      {&GameState::meterLitImage, "date/option/meter_aru.png"},
      {&GameState::meterUnlitImage, "date/option/meter_nai.png"},
      {&GameState::selectionBarImage, "date/option/yokobou.png"},
      {&GameState::startBannerImage, "date/event/boueikaisi.png"},
      {&GameState::clearBannerImage, "date/event/boueiseikou.png"},
      {&GameState::gameOverImage, "date/event/gameover.png"},
      {&GameState::saveFrameImage, "date/savedata_mado.png"},
      {&GameState::blackImage, "date/kuro.png"},
      {&GameState::intermissionImage, "date/intermission/intermission.png"},
      {&GameState::intermissionSavedImage, "date/intermission/intermission_saved.png"},
      {&GameState::intermissionBonusImage, "date/intermission/intermission_bonus.png"},
      {&GameState::saveCaptionImage, "date/intermission/seve_suru.png"},
      {&GameState::nextButtonImage, "date/intermission/next_intermission.png"},
      {&GameState::intermissionPictureImage, "date/intermission/e.png"},
      {&GameState::hexFreeImage, "date/hex/hex_g.png"},
      {&GameState::hexBlockedImage, "date/hex/hex_r.png"},
      {&GameState::lifeBaseImage, "date/life_botan_dodai.png"},
      {&GameState::fighterPanelImage, "date/char_botan_dodai.png"},
      {&GameState::levelUpButtonImage, "date/char_botan_lv.png"},
      {&GameState::sellButtonImage, "date/char_botan_sell.png"},
      {&GameState::battleMenuImage, "date/hoyu_mado.png"},
      {&GameState::dismissBaseImage, "date/mado/abayo_dodai.png"},
      {&GameState::dismissYesImage, "date/mado/abayo_yes.png"},
      {&GameState::dismissNoImage, "date/mado/abayo_no.png"},
      {&GameState::nextWaveButtonImage, "date/next.png"},
      {&GameState::returnTitleButtonImage, "date/return_title_mado.png"},
      {&GameState::retryButtonImage, "date/retry_mado.png"},
      {&GameState::loadWindowButtonImage, "date/load_mado.png"},
  };
  // Reads as g.*(s.field), since the member access binds tighter than .*; it yields the handle
  // stored in that field of this game.
  for (const Single& s : singles) EXPECT_EQ(headless::HandleSource(g.*s.field), s.path);
  // Slots count from 0 but the files from 1, so slot 0 comes from savedata1botan.png.
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(headless::HandleSource(g.slotButtonImages[k]), "date/savedata" + std::to_string(k + 1) + "botan.png");

  const char* infos[10] = {"sensi", "tate", "yumi", "maho", "touzoku", "piero", "juujin", "kyouka", "sikenhani", "teto"};
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(headless::HandleSource(g.unitInfoImages[i]), std::string("date/unit_setumei/") + infos[i] + ".png");
  // The two entries after the ten pictures both hold the shared blank handle, not handles of their
  // own.
  EXPECT_EQ(g.unitInfoImages[10], g.blankImage);
  EXPECT_EQ(g.unitInfoImages[11], g.blankImage);

  // Indexed by position in sheetImages, which is not the kind number of the frame table: sheet 4
  // is maho_efe, while kind 4 is cut from touzoku, sheet 5. A sheet inserted in the middle shifts
  // every later index.
  const char* sheets[38] = {
      "unit/sensi", "unit/tate", "unit/yumi", "unit/maho", "unit/maho_efe", "unit/touzoku", "unit/piero",
      "unit/juujin", "unit/kyouka", "unit/sikenhani", "unit/teto", "monster/sura_blue", "monster/sura_green",
      "monster/sura_orange", "monster/sura_yellow", "monster/sura_white", "monster/sano_yellow", "monster/sano_red",
      "monster/sano_blue", "monster/sano_big", "monster/sano_black", "monster/tori_black", "monster/tori_purple",
      "monster/tori_red", "monster/wisupu_yellow", "monster/wisupu_green", "monster/wisupu_blue",
      "monster/wisupu_black", "monster/wisupu_efe", "monster/wisupu_efe2", "kentiku/kentiku", "kentiku/saku",
      "kentiku/tetusaku", "kentiku/jouheki", "suuji/suuji", "suuji/suuji_l", "suuji/monderu_suuji",
      "suuji/time_suuji"};
  for (int i = 0; i < 38; ++i)
    EXPECT_EQ(headless::HandleSource(g.sheetImages[i]), std::string("date/") + sheets[i] + ".png") << i;

  const char* music[5] = {"pua", "densi", "nobinobi", "kaiwa", "title"};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(headless::HandleSource(g.music[i]), std::string("date/music/") + music[i] + ".ogg");
  // The position is the index into g.sounds, so this order has to match the one the game loads
  // them in. The four slots after these fifteen stay 0.
  const char* sounds[15] = {"hit", "levelup", "error", "tekkyo", "yarare", "syutugen", "setti", "kanyu",
                            "gameover", "go_to_next", "life_minus", "menu_open", "save_load", "click", "jokyo"};
  for (int i = 0; i < 15; ++i)
    EXPECT_EQ(headless::HandleSource(g.sounds[i]), std::string("date/sound/") + sounds[i] + ".wav");
  for (int i = 15; i < 19; ++i) EXPECT_EQ(g.sounds[i], 0);
}

}  // namespace
