// Every file the catalogue loads is generated, decodes with the game's own loaders and is large enough for the
// places the game draws it and hit-tests it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/Catalogue.h"
#include "assets/Edition.h"
#include "tests/support/Environment.h"
#include "tests/support/HeadlessGame.h"

namespace {

// Loads pictures by path through the headless game and compares their measured sizes with the
// minimums listed here, then checks the catalogue the game fills at start-up. Each test builds its
// own HeadlessGame, so handles and loaded sheets do not carry over from one test to the next. Two
// tests walk file lists through the loader or FileExists; the other two read what the start left
// behind, by handle number or through the GameState fields. In the last test the frame table is
// filled by loadSheets followed by cutSheets.
struct Picture { const char* path; int minW, minH; };

// Sizes the drawing and the click areas rely on (0 where only existence matters).
const Picture kPictures[] = {
    {"date/back1.png", 800, 600},
    {"date/hex/frame.png", 608, 562},
    {"date/hex/hex_on.png", 0, 0},
    {"date/hex/hex_off.png", 0, 0},
    {"date/event/title.png", 800, 600},
    {"date/start_title.png", 0, 0},
    {"date/load_title.png", 0, 0},
    {"date/option_title.png", 0, 0},
    {"date/start_timeattack.png", 0, 0},
    {"date/start_taikyu.png", 0, 0},
    {"date/tittle_kaasoru.png", 0, 0},
    {"date/tittle_kaasoruB.png", 0, 0},
    {"date/option/option.png", 800, 600},
    {"date/option/meter_aru.png", 33, 69},
    {"date/option/meter_nai.png", 33, 69},
    {"date/option/yokobou.png", 0, 0},
    {"date/event/boueikaisi.png", 0, 0},
    {"date/event/boueiseikou.png", 0, 0},
    {"date/event/gameover.png", 800, 600},
    {"date/savedata_mado.png", 0, 0},
    {"date/savedata1botan.png", 0, 0},
    {"date/savedata2botan.png", 0, 0},
    {"date/savedata3botan.png", 0, 0},
    {"date/kuro.png", 800, 600},
    {"date/savedata_damaged.png", 0, 0},
    {"date/intermission/intermission.png", 0, 0},
    {"date/intermission/intermission_saved.png", 0, 0},
    {"date/intermission/intermission_suuji.png", 39, 19},
    {"date/intermission/intermission_bonus.png", 0, 0},
    {"date/intermission/seve_suru.png", 0, 0},
    {"date/intermission/next_intermission.png", 0, 0},
    {"date/intermission/e.png", 0, 0},
    {"date/intermission/intermission_failed.png", 0, 0},
    {"date/hex/hex_g.png", 32, 32},
    {"date/hex/hex_r.png", 32, 32},
    {"date/life_botan_dodai.png", 192, 600},
    {"date/char_botan_dodai.png", 0, 0},
    {"date/char_botan_lv.png", 0, 0},
    {"date/char_botan_sell.png", 0, 0},
    {"date/hoyu_mado.png", 0, 0},
    {"date/mado/abayo_dodai.png", 0, 0},
    {"date/mado/abayo_yes.png", 0, 0},
    {"date/mado/abayo_no.png", 0, 0},
    {"date/hit_effect.png", 128, 32},
    {"date/next.png", 0, 0},
    {"date/tugi_teki.png", 146, 252},
    {"date/kanyu_botan.png", 114, 245},
    {"date/kounyu_botan.png", 114, 105},
    {"date/syutugekityu.png", 320, 64},
    {"date/return_title_mado.png", 0, 0},
    {"date/retry_mado.png", 0, 0},
    {"date/load_mado.png", 0, 0},
    {"date/unit_setumei/sensi.png", 0, 0},
    {"date/unit_setumei/tate.png", 0, 0},
    {"date/unit_setumei/yumi.png", 0, 0},
    {"date/unit_setumei/maho.png", 0, 0},
    {"date/unit_setumei/touzoku.png", 0, 0},
    {"date/unit_setumei/piero.png", 0, 0},
    {"date/unit_setumei/juujin.png", 0, 0},
    {"date/unit_setumei/kyouka.png", 0, 0},
    {"date/unit_setumei/sikenhani.png", 0, 0},
    {"date/unit_setumei/teto.png", 0, 0},
};

// A picture that fails to load ends the test there, so the ones after it in the table go
// unchecked; a wrong size is only recorded and the loop goes on.
TEST(CatalogueFiles, EveryStartUpPictureLoadsAtItsSize) {
  HeadlessGame run;
  for (const Picture& p : kPictures) {
    int h = LoadImageFile(p.path, 0);
    ASSERT_GT(h, 0) << p.path;
    int w = 0, ht = 0;
    QueryImageSize(h, &w, &ht);
    // A listed minimum of 0 becomes 1, so even a picture whose size does not matter must be at
    // least one pixel each way.
    EXPECT_GE(w, p.minW > 0 ? p.minW : 1) << p.path;
    EXPECT_GE(ht, p.minH > 0 ? p.minH : 1) << p.path;
  }
}

// Sheets are decoded, while for music and sounds only the file's presence is checked.
TEST(CatalogueFiles, EverySheetAndSoundLoads) {
  HeadlessGame run;
  for (const char* path : kSheetFiles) EXPECT_GT(LoadImageFile(path, 0), 0) << path;
  for (const char* path : kMusicFiles) EXPECT_TRUE(FileExists(path)) << path;
  for (const char* path : kSoundFiles) EXPECT_TRUE(FileExists(path)) << path;
}

// Start-up decodes this list ahead; a picture missing from it would be decoded late, one too many early.
TEST(CatalogueFiles, TheStartUpListIsWhatTheSixStepsLoadInTheirOrder) {
  for (const char* edition : {"ja", "en"}) {
    // Set before the game is built, so that its start already sees this language; destruction runs
    // in reverse order, so the game ends before the variable object does.
    EnvironmentVariable language("KELMORA_LANG", edition);
    HeadlessGame run;
    std::vector<std::string> loaded;
    // Handles are probed upwards from 1 and their order is taken as the order of loading. Only
    // handles below 1000 are looked at, so a start-up that hands out more needs a higher bound.
    for (int h = 1; h < 1000; ++h) {
      const std::string source = headless::HandleSource(h);
      // The length test comes first because size() - 4 would wrap on a shorter string and make
      // compare throw. Sources of cuts end in their rectangle, as in
      // "date/unit/sensi.png@0,0,32,64", so this keeps whole pictures and drops cuts, sounds and
      // the blank image.
      if (source.size() > 4 && source.compare(source.size() - 4, 4, ".png") == 0) loaded.push_back(source);
    }
    // Must be fatal: with equal counts the loop below can index both lists by the same i.
    ASSERT_EQ(loaded.size(), static_cast<size_t>(kStartupImageCount)) << edition;
    // The expected path follows the language the game settled on, not the string set above, and
    // the comparison is by position, so two swapped entries fail as well.
    for (int i = 0; i < kStartupImageCount; ++i)
      EXPECT_EQ(loaded[i], editionPath(run.game().language, kStartupPictures[i].file)) << edition << " " << i;
  }
}

TEST(CatalogueFiles, StartUpGivesEveryHandleAndSheetsComeWithTheFirstGame) {
  HeadlessGame run;
  GameState& g = run.game();
  EXPECT_GT(g.backgroundImage, 0);
  EXPECT_GT(g.unitInfoImages[9], 0);
  EXPECT_EQ(g.unitInfoImages[10], g.blankImage);
  for (int i = 0; i < 15; ++i) EXPECT_GT(g.sounds[i], 0) << i;
  for (int i = 15; i < 19; ++i) EXPECT_EQ(g.sounds[i], 0) << i;
  // Before a game is started the frame table is empty.
  EXPECT_EQ(g.frameTable[0][0], 0);
  // The same order as in the fixture of the handle tests: load the sheets, then cut them into the
  // table that was still empty above.
  loadSheets(g);
  cutSheets(g);
  EXPECT_GT(g.frameTable[0][0], 0);
  EXPECT_EQ(g.frameTable[10][0], 0);
  // Slot 128 holds the blank image for kinds up to 35; kinds 36 and 37 keep 0 there.
  EXPECT_EQ(g.frameTable[35][128], g.blankImage);
  EXPECT_EQ(g.frameTable[36][128], 0);
  EXPECT_GT(g.digitGlyphs[5][10], 0);
  EXPECT_EQ(g.digitGlyphs[6][10], 0);
  // The highest index of each set of tags, 17 of 18 and 9 of 10, so a cutting loop that stops
  // short shows up.
  EXPECT_GT(g.nextWaveTags[17], 0);
  EXPECT_GT(g.sortieTags[9], 0);
}

} // namespace
