/*
 * Loads the game's pictures and sounds and cuts the sheets into single-frame handles kept in
 * GameState. Start-up runs loadImageStep for steps 0 to 5; loadSheets and steps 2 and 4 must have
 * run before cutSheets, which reads the sheets, the blank picture and the battle strips. After a
 * language change reloadEditionImages replaces the pictures that have an English file and cuts
 * their strips again. The functions that load pictures into the state first copy the game's
 * language into one shared variable, from which the loading helpers take the edition.
 */
#include "assets/Catalogue.h"

#include "app/GameState.h"
#include "assets/Edition.h"
#include "assets/Layout.h"
#include "platform/Platform.h"

#include <initializer_list>
#include <string>

// The order must match the Sheet enumeration below: loadSheets fills sheetImages by this index,
// and the cuts look a sheet up by its Sheet name.
const char* const kSheetFiles[kSpriteSheets] = {
    "date/unit/sensi.png",          "date/unit/tate.png",           "date/unit/yumi.png",
    "date/unit/maho.png",           "date/unit/maho_efe.png",       "date/unit/touzoku.png",
    "date/unit/piero.png",          "date/unit/juujin.png",         "date/unit/kyouka.png",
    "date/unit/sikenhani.png",      "date/unit/teto.png",           "date/monster/sura_blue.png",
    "date/monster/sura_green.png",  "date/monster/sura_orange.png", "date/monster/sura_yellow.png",
    "date/monster/sura_white.png",  "date/monster/sano_yellow.png", "date/monster/sano_red.png",
    "date/monster/sano_blue.png",   "date/monster/sano_big.png",    "date/monster/sano_black.png",
    "date/monster/tori_black.png",  "date/monster/tori_purple.png", "date/monster/tori_red.png",
    "date/monster/wisupu_yellow.png", "date/monster/wisupu_green.png", "date/monster/wisupu_blue.png",
    "date/monster/wisupu_black.png", "date/monster/wisupu_efe.png", "date/monster/wisupu_efe2.png",
    "date/kentiku/kentiku.png",     "date/kentiku/saku.png",        "date/kentiku/tetusaku.png",
    "date/kentiku/jouheki.png",     "date/suuji/suuji.png",         "date/suuji/suuji_l.png",
    "date/suuji/monderu_suuji.png", "date/suuji/time_suuji.png",
};

namespace {

// Start-up pictures, in loading order.
enum StartupImage : int {
  // Two runs have to stay consecutive, because the loader and startupField reach them by adding an
  // index: SAVEDATA1BOTAN to SAVEDATA3BOTAN, and SETUMEI_SENSI to SETUMEI_TETO. The SETUMEI run
  // also has to stay last, since the field table in startupField ends where it begins.
  BACK1, HEX_FRAME, HEX_ON, HEX_OFF, TITLE, START_TITLE, LOAD_TITLE, OPTION_TITLE, START_TIMEATTACK, START_TAIKYU,
  TITTLE_KAASORU, TITTLE_KAASORU_B,
  OPTION, METER_ARU, METER_NAI, YOKOBOU,
  BOUEIKAISI, BOUEISEIKOU, GAMEOVER, SAVEDATA_MADO, SAVEDATA1BOTAN, SAVEDATA2BOTAN, SAVEDATA3BOTAN, KURO,
  SAVEDATA_DAMAGED,
  INTERMISSION, INTERMISSION_SAVED, INTERMISSION_SUUJI, INTERMISSION_BONUS, SEVE_SURU, NEXT_INTERMISSION,
  INTERMISSION_E, INTERMISSION_FAILED,
  HEX_G, HEX_R, LIFE_BOTAN_DODAI, CHAR_BOTAN_DODAI, CHAR_BOTAN_LV, CHAR_BOTAN_SELL, HOYU_MADO, ABAYO_DODAI,
  ABAYO_YES, ABAYO_NO, HIT_EFFECT, NEXT, TUGI_TEKI, KANYU_BOTAN, KOUNYU_BOTAN, SYUTUGEKITYU, RETURN_TITLE_MADO,
  RETRY_MADO, LOAD_MADO,
  SETUMEI_SENSI, SETUMEI_TATE, SETUMEI_YUMI, SETUMEI_MAHO, SETUMEI_TOUZOKU, SETUMEI_PIERO, SETUMEI_JUUJIN,
  SETUMEI_KYOUKA, SETUMEI_SIKENHANI, SETUMEI_TETO,
  kStartupImagesListed,
};
// A name added here without raising kStartupImageCount, or the reverse, stops the build.
static_assert(kStartupImagesListed == kStartupImageCount);

}  // namespace

// The pictures of the six steps, each with its id, in loading order.
constexpr StartupPicture kStartupPictures[kStartupImageCount] = {
    // step 0: the title
    {BACK1, "date/back1.png"},
    {HEX_FRAME, "date/hex/frame.png"},
    {HEX_ON, "date/hex/hex_on.png"},
    {HEX_OFF, "date/hex/hex_off.png"},
    {TITLE, "date/event/title.png"},
    {START_TITLE, "date/start_title.png"},
    {LOAD_TITLE, "date/load_title.png"},
    {OPTION_TITLE, "date/option_title.png"},
    {START_TIMEATTACK, "date/start_timeattack.png"},
    {START_TAIKYU, "date/start_taikyu.png"},
    {TITTLE_KAASORU, "date/tittle_kaasoru.png"},
    {TITTLE_KAASORU_B, "date/tittle_kaasoruB.png"},
    // step 1: the options window
    {OPTION, "date/option/option.png"},
    {METER_ARU, "date/option/meter_aru.png"},
    {METER_NAI, "date/option/meter_nai.png"},
    {YOKOBOU, "date/option/yokobou.png"},
    // step 2: banners, game over, save window
    {BOUEIKAISI, "date/event/boueikaisi.png"},
    {BOUEISEIKOU, "date/event/boueiseikou.png"},
    {GAMEOVER, "date/event/gameover.png"},
    {SAVEDATA_MADO, "date/savedata_mado.png"},
    {SAVEDATA1BOTAN, "date/savedata1botan.png"},
    {SAVEDATA2BOTAN, "date/savedata2botan.png"},
    {SAVEDATA3BOTAN, "date/savedata3botan.png"},
    {KURO, "date/kuro.png"},
    {SAVEDATA_DAMAGED, "date/savedata_damaged.png"},
    // step 3: the intermission
    {INTERMISSION, "date/intermission/intermission.png"},
    {INTERMISSION_SAVED, "date/intermission/intermission_saved.png"},
    {INTERMISSION_SUUJI, "date/intermission/intermission_suuji.png"},
    {INTERMISSION_BONUS, "date/intermission/intermission_bonus.png"},
    {SEVE_SURU, "date/intermission/seve_suru.png"},
    {NEXT_INTERMISSION, "date/intermission/next_intermission.png"},
    {INTERMISSION_E, "date/intermission/e.png"},
    {INTERMISSION_FAILED, "date/intermission/intermission_failed.png"},
    // step 4: the battle's panels and windows
    {HEX_G, "date/hex/hex_g.png"},
    {HEX_R, "date/hex/hex_r.png"},
    {LIFE_BOTAN_DODAI, "date/life_botan_dodai.png"},
    {CHAR_BOTAN_DODAI, "date/char_botan_dodai.png"},
    {CHAR_BOTAN_LV, "date/char_botan_lv.png"},
    {CHAR_BOTAN_SELL, "date/char_botan_sell.png"},
    {HOYU_MADO, "date/hoyu_mado.png"},
    {ABAYO_DODAI, "date/mado/abayo_dodai.png"},
    {ABAYO_YES, "date/mado/abayo_yes.png"},
    {ABAYO_NO, "date/mado/abayo_no.png"},
    {HIT_EFFECT, "date/hit_effect.png"},
    {NEXT, "date/next.png"},
    {TUGI_TEKI, "date/tugi_teki.png"},
    {KANYU_BOTAN, "date/kanyu_botan.png"},
    {KOUNYU_BOTAN, "date/kounyu_botan.png"},
    {SYUTUGEKITYU, "date/syutugekityu.png"},
    {RETURN_TITLE_MADO, "date/return_title_mado.png"},
    {RETRY_MADO, "date/retry_mado.png"},
    {LOAD_MADO, "date/load_mado.png"},
    // step 5: the fighters' descriptions
    {SETUMEI_SENSI, "date/unit_setumei/sensi.png"},
    {SETUMEI_TATE, "date/unit_setumei/tate.png"},
    {SETUMEI_YUMI, "date/unit_setumei/yumi.png"},
    {SETUMEI_MAHO, "date/unit_setumei/maho.png"},
    {SETUMEI_TOUZOKU, "date/unit_setumei/touzoku.png"},
    {SETUMEI_PIERO, "date/unit_setumei/piero.png"},
    {SETUMEI_JUUJIN, "date/unit_setumei/juujin.png"},
    {SETUMEI_KYOUKA, "date/unit_setumei/kyouka.png"},
    {SETUMEI_SIKENHANI, "date/unit_setumei/sikenhani.png"},
    {SETUMEI_TETO, "date/unit_setumei/teto.png"},
};

namespace {

// Checks that row i of kStartupPictures carries id i. loadStartup uses the id directly as the row
// number, so a row out of place would load another picture's file into the field.
constexpr bool rowsInOrder() {
  for (int i = 0; i < kStartupImageCount; ++i)
    if (kStartupPictures[i].id != i) return false;
  return true;
}
static_assert(rowsInOrder());

// Sheet indices, in the order of kSheetFiles.
enum Sheet {
  SENSI, TATE, YUMI, MAHO, MAHO_EFE, TOUZOKU, PIERO, JUUJIN, KYOUKA, SIKENHANI, TETO,
  SURA_BLUE, SURA_GREEN, SURA_ORANGE, SURA_YELLOW, SURA_WHITE,
  SANO_YELLOW, SANO_RED, SANO_BLUE, SANO_BIG, SANO_BLACK,
  TORI_BLACK, TORI_PURPLE, TORI_RED,
  WISUPU_YELLOW, WISUPU_GREEN, WISUPU_BLUE, WISUPU_BLACK, WISUPU_EFE, WISUPU_EFE2,
  KENTIKU, SAKU, TETUSAKU, JOUHEKI, SUUJI, SUUJI_L, MONDERU_SUUJI, TIME_SUUJI,
};

Language edition = Language::Japanese;  // of the pictures being loaded, set by each loading entry point
int load(const char* path) { return loadEditionImage(edition, path); }
// The id must be a listed one; there is no range check before the table is read.
int loadStartup(int image) { return load(kStartupPictures[image].file); }

// Cuts `count` cells of w × h side by side in one row at y, the first at x = 0, into frames first.. of kind.
int cutRow(GameState& g, int kind, int first, int sheet, int w, int h, int count, int y) {
  // With w = 32 and first = 8, cell 3 is cut at x = 96 and becomes frame 11.
  for (int i = 0; i < count; ++i) g.frameTable[kind][first + i] = CutSubImage(w * i, y, w, h, g.sheetImages[sheet]);
  // The next free frame number, so that a following cut can carry on from it.
  return first + count;
}

// Several rows of `perRow` cells at the given y values.
int cutRows(GameState& g, int kind, int first, int sheet, int w, int h, int perRow, std::initializer_list<int> ys) {
  // The rows are taken in the order given, which need not be evenly spaced: each y starts where
  // the previous row's frames ended.
  for (int y : ys) first = cutRow(g, kind, first, sheet, w, h, perRow, y);
  return first;
}

// Cuts 47 frames: 0..11 and 12..19 from narrow cells, 20..24 and 25..28 from cells twice as wide,
// and 29..46 from two narrow rows. The scale s multiplies cell sizes and row positions alike, so
// with s = 2 the second row has cells of 64 × 128 at y = 128, while the frame numbers stay the
// same.
void cutGolem(GameState& g, int kind, int sheet, int s) {
  int f = cutRow(g, kind, 0, sheet, 32 * s, 64 * s, 12, 0);
  f = cutRow(g, kind, f, sheet, 32 * s, 64 * s, 8, 64 * s);
  f = cutRow(g, kind, f, sheet, 64 * s, 64 * s, 5, 128 * s);
  f = cutRow(g, kind, f, sheet, 64 * s, 64 * s, 4, 192 * s);
  cutRows(g, kind, f, sheet, 32 * s, 64 * s, 9, {256 * s, 320 * s});
}

// Cuts 52 frames: 0..21 from the top row, 22..31 from the wide cells at y = 96 and 32..51 from the
// row at y = 192.
void cutBird(GameState& g, int kind, int sheet) {
  // Six cells fill twelve frames, as each pair is taken twice: frames 0 and 2 both show x = 0,
  // frames 1 and 3 both x = 32. The cells after them start at x = 192.
  static const int xs[12] = {0, 32, 0, 32, 64, 96, 64, 96, 128, 160, 128, 160};
  int h = g.sheetImages[sheet];
  for (int i = 0; i < 12; ++i) g.frameTable[kind][i] = CutSubImage(xs[i], 0, 32, 96, h);
  for (int i = 0; i < 10; ++i) g.frameTable[kind][12 + i] = CutSubImage(192 + 32 * i, 0, 32, 96, h);
  cutRow(g, kind, 22, sheet, 64, 96, 10, 96);
  cutRow(g, kind, 32, sheet, 32, 96, 20, 192);
}

// Fills one row of frameTable for each kind, then the effects row. Animations select frames by
// their number, so changing a count or the order of the cuts shifts the later frames of that kind.
// In the nested calls the inner cut runs first and its result is the outer one's first frame: the
// Swordsman's inner row fills 0..7 and returns 8, and the outer rows fill 8..35.
void cutFrameTable(GameState& g) {
  // Fighters
  cutRows(g, Swordsman, cutRow(g, Swordsman, 0, SENSI, 32, 64, 8, 0), SENSI, 64, 64, 7, {64, 128, 192, 256});
  cutRows(g, ShieldBearer, 0, TATE, 32, 64, 5, {0, 64});
  // Frames 0..7 come from the top row, 8..13 and 14..19 from the two shorter rows.
  cutRows(g, Archer, cutRow(g, Archer, 0, YUMI, 32, 64, 8, 0), YUMI, 32, 64, 6, {64, 128});
  {
    int f = cutRow(g, Mage, 0, MAHO, 32, 64, 6, 0);
    // These twelve cells are 42 wide, so frame 7 is cut at x = 42 and frame 17 at x = 462.
    f = cutRow(g, Mage, f, MAHO, 42, 64, 12, 64);
    f = cutRow(g, Mage, f, MAHO, 32, 64, 4, 128);
    cutRow(g, Mage, f, MAHO, 40, 64, 2, 128);  // overlaps 18..20; no animation selects these two
  }
  // The inner rows give frames 0..23, the short third row 24 and 25.
  cutRow(g, Thief, cutRows(g, Thief, 0, TOUZOKU, 32, 64, 12, {0, 64}), TOUZOKU, 32, 64, 2, 128);
  cutRow(g, Clown, cutRow(g, Clown, 0, PIERO, 32, 64, 6, 0), PIERO, 32, 64, 2, 64);
  {
    // Seventy frames in all, with f carrying the running number across rows of different cell
    // widths. The first three rows end at frame 15, the 82-wide cells are 16..27, and the second
    // half starts at 28.
    int f = cutRow(g, Beastman, 0, JUUJIN, 32, 64, 7, 0);
    f = cutRow(g, Beastman, f, JUUJIN, 64, 64, 5, 64);
    f = cutRow(g, Beastman, f, JUUJIN, 64, 64, 4, 128);
    f = cutRows(g, Beastman, f, JUUJIN, 82, 64, 4, {192, 256, 320});
    // From here seven rows give frames 28..69: 28..31, 32..41 from two rows, 42..48, 49..52,
    // 53..62 from two rows, and 63..69.
    f = cutRow(g, Beastman, f, JUUJIN, 32, 64, 4, 384);
    f = cutRows(g, Beastman, f, JUUJIN, 64, 64, 5, {448, 512});
    f = cutRow(g, Beastman, f, JUUJIN, 32, 64, 7, 576);
    f = cutRow(g, Beastman, f, JUUJIN, 32, 64, 4, 640);
    f = cutRows(g, Beastman, f, JUUJIN, 64, 64, 5, {704, 768});
    cutRow(g, Beastman, f, JUUJIN, 32, 64, 7, 832);
  }
  cutRow(g, Kyouka, cutRows(g, Kyouka, 0, KYOUKA, 32, 64, 6, {0, 64}), KYOUKA, 32, 64, 3, 128);
  cutRows(g, Sikenhani, 0, SIKENHANI, 32, 64, 7, {0, 64});
  // Three rows give frames 0..14; the row at y = 196 gives 15..19.
  cutRow(g, Teto, cutRows(g, Teto, 0, TETO, 32, 64, 5, {0, 64, 128}), TETO, 32, 64, 5, 196);

  // Each kind is paired with its sheet by name, so the numbering of the kinds does not have to
  // follow the order of the sheets.
  const struct {
    int kind, sheet;
  } slimes[] = {{BlueSlime, SURA_BLUE}, {OrangeSlime, SURA_ORANGE}, {GreenSlime, SURA_GREEN},
                {YellowSlime, SURA_YELLOW}, {WhiteSlime, SURA_WHITE}};
  // Seven rows of four cells make frames 0..27; row r starts at frame 4r, so y = 96 gives 12..15.
  for (const auto& s : slimes) cutRows(g, s.kind, 0, s.sheet, 32, 32, 4, {0, 32, 64, 96, 128, 160, 192});

  cutGolem(g, YellowGolem, SANO_YELLOW, 1);
  cutGolem(g, RedGolem, SANO_RED, 1);
  cutGolem(g, BlueGolem, SANO_BLUE, 1);
  cutGolem(g, kBlackGolemRow, SANO_BLACK, 1);
  // This sheet is drawn at twice the size. Its frames carry the same numbers as the other golems'
  // and differ in cell size only.
  cutGolem(g, LargeGolem, SANO_BIG, 2);

  cutBird(g, BlackBird, TORI_BLACK);
  cutBird(g, PurpleBird, TORI_PURPLE);
  cutBird(g, RedBird, TORI_RED);

  // Each wisp sheet has five rows of four, frames 0..19.
  cutRows(g, YellowWisp, 0, WISUPU_YELLOW, 32, 64, 4, {0, 64, 128, 192, 256});
  cutRows(g, GreenWisp, 0, WISUPU_GREEN, 32, 64, 4, {0, 64, 128, 192, 256});
  cutRows(g, BlueWisp, 0, WISUPU_BLUE, 32, 64, 4, {0, 64, 128, 192, 256});
  cutRows(g, kBlackWispRow, 0, WISUPU_BLACK, 32, 64, 4, {0, 64, 128, 192, 256});

  // The rogue Kyouka shares Kyouka's sheet.
  {
    // Frames 0..11 come from two rows of its own further down the sheet. The rest repeat Kyouka's
    // cells: 12..14 are her frames 3..5, 15..17 her frames 12..14, and 18..23 her frames 6..11.
    // Moving those cells in the sheet therefore changes both kinds.
    int h = g.sheetImages[KYOUKA];
    int f = cutRows(g, RogueKyouka, 0, KYOUKA, 32, 64, 6, {192, 256});
    for (int i = 0; i < 3; ++i) g.frameTable[RogueKyouka][f + i] = CutSubImage(96 + 32 * i, 0, 32, 64, h);
    for (int i = 0; i < 3; ++i) g.frameTable[RogueKyouka][f + 3 + i] = CutSubImage(32 * i, 128, 32, 64, h);
    cutRow(g, RogueKyouka, f + 6, KYOUKA, 32, 64, 6, 64);
  }

  cutRow(g, WoodenFence, 0, SAKU, 32, 32, 16, 0);
  cutRow(g, IronFence, 0, TETUSAKU, 32, 32, 16, 0);
  cutRow(g, CastleWall, 0, JOUHEKI, 32, 32, 16, 0);

  // Attack effects
  int* fx = g.frameTable[kEffectsRow];
  // The effects share one row of the table, numbered by hand: 0, 1..8, 9..20, 21..22, 23..26,
  // 27..30, 31 and 32..36. A longer cut would run into the next group's numbers. This first one
  // lies just right of the Archer's six cells in the row at y = 64.
  fx[0] = CutSubImage(192, 64, 5, 12, g.sheetImages[YUMI]);
  cutRows(g, kEffectsRow, 1, MAHO_EFE, 96, 96, 4, {0, 96});
  // These two rows lie below the Thief's own three on the same sheet.
  cutRows(g, kEffectsRow, 9, TOUZOKU, 64, 64, 6, {192, 256});
  cutRow(g, kEffectsRow, 21, WISUPU_EFE, 16, 16, 2, 0);
  cutRow(g, kEffectsRow, 23, WISUPU_EFE2, 96, 96, 4, 0);
  {
    // Four cells of 144 × 144 in two rows of two, below the 96-pixel row that gave frames 23..26.
    int h = g.sheetImages[WISUPU_EFE2];
    fx[27] = CutSubImage(0, 96, 144, 144, h);
    fx[28] = CutSubImage(144, 96, 144, 144, h);
    fx[29] = CutSubImage(0, 240, 144, 144, h);
    fx[30] = CutSubImage(144, 240, 144, 144, h);
  }
  // Just right of Kyouka's three cells in the row at y = 128, which end at x = 96.
  fx[31] = CutSubImage(96, 128, 10, 19, g.sheetImages[KYOUKA]);
  cutRow(g, kEffectsRow, 32, SIKENHANI, 32, 64, 5, 128);

  // Runs last, so kBlankFrame is the blank picture whatever the cuts put there. The rows share the
  // one handle made in loadImageStep's step 2, which must have run by now.
  for (int row = 0; row <= kEffectsRow; ++row) g.frameTable[row][kBlankFrame] = g.blankImage;
}

// Fills digitGlyphs as [set][digit] from four sheets; entry 10 holds one extra glyph in sets 3, 4,
// 5 and 7.
void cutDigits(GameState& g) {
  int suuji = g.sheetImages[SUUJI];
  for (int set = 0; set < 3; ++set) {
    int y = 31 * set;
    g.digitGlyphs[set][0] = CutSubImage(0, y, 14, 31, suuji);
    g.digitGlyphs[set][1] = CutSubImage(14, y, 12, 31, suuji);
    // The 1 is two pixels narrower than the other digits, so from 2 on they start at 26 = 14 + 12:
    // digit 5 is cut at 26 + 14 * 3 = 68.
    for (int d = 2; d <= 9; ++d) g.digitGlyphs[set][d] = CutSubImage(26 + 14 * (d - 2), y, 14, 31, suuji);
  }
  // These widths differ from digit to digit, and xs is their running sum: 0, 10, 10 + 8 = 18, 18 +
  // 10 = 28. Change the two tables together.
  static const int widths[10] = {10, 8, 10, 9, 9, 10, 9, 9, 9, 9};
  static const int xs[10] = {0, 10, 18, 28, 37, 46, 56, 65, 74, 83};
  int large = g.sheetImages[SUUJI_L];
  for (int set = 3; set <= 6; ++set) {
    // Rows are 21 apart but only 18 high: set 5 starts at y = 42 and ends before y = 60.
    for (int d = 0; d < 10; ++d) g.digitGlyphs[set][d] = CutSubImage(xs[d], 21 * (set - 3), widths[d], 18, large);
  }
  // The extra glyphs lie in a fifth row, y = 21 * 4 = 84, under the digits of sets 3 to 6.
  g.digitGlyphs[3][10] = CutSubImage(0, 84, 35, 18, large);
  g.digitGlyphs[4][10] = CutSubImage(39, 84, 15, 18, large);
  g.digitGlyphs[5][10] = CutSubImage(58, 84, 27, 18, large);
  int monster = g.sheetImages[MONDERU_SUUJI];
  for (int d = 0; d < 10; ++d) g.digitGlyphs[7][d] = CutSubImage(12 * d, 0, 12, 19, monster);
  // The eleventh cell, following straight on from the 9 at x = 108.
  g.digitGlyphs[7][10] = CutSubImage(120, 0, 12, 19, monster);
  int time = g.sheetImages[TIME_SUUJI];
  for (int d = 0; d < 10; ++d) g.digitGlyphs[8][d] = CutSubImage(20 * d, 0, 20, 30, time);
}

} // namespace

// Loads one group of pictures, so that the caller can pump window messages between steps. The
// steps are meant to run in ascending order, as step 5 uses the blank picture of step 2. A number
// outside 0..5 loads nothing.
void loadImageStep(GameState& g, int step) {
  edition = g.language;
  switch (step) {
    case 0:
      g.backgroundImage = loadStartup(BACK1);
      g.hexFrameImage = loadStartup(HEX_FRAME);
      g.hexOnImage = loadStartup(HEX_ON);
      g.hexOffImage = loadStartup(HEX_OFF);
      g.titleImage = loadStartup(TITLE);
      g.storyButtonImage = loadStartup(START_TITLE);
      g.loadButtonImage = loadStartup(LOAD_TITLE);
      g.optionsButtonImage = loadStartup(OPTION_TITLE);
      g.timeAttackButtonImage = loadStartup(START_TIMEATTACK);
      g.enduranceButtonImage = loadStartup(START_TAIKYU);
      g.titleHighlightImage = loadStartup(TITTLE_KAASORU);
      g.titleHighlightSmallImage = loadStartup(TITTLE_KAASORU_B);
      break;
    case 1:
      g.optionsWindowImage = loadStartup(OPTION);
      g.meterLitImage = loadStartup(METER_ARU);
      g.meterUnlitImage = loadStartup(METER_NAI);
      g.selectionBarImage = loadStartup(YOKOBOU);
      break;
    case 2:
      g.startBannerImage = loadStartup(BOUEIKAISI);
      g.clearBannerImage = loadStartup(BOUEISEIKOU);
      g.gameOverImage = loadStartup(GAMEOVER);
      g.saveFrameImage = loadStartup(SAVEDATA_MADO);
      // Relies on the three slot buttons having consecutive ids.
      for (int i = 0; i < layout::kSaveSlots; ++i) g.slotButtonImages[i] = loadStartup(SAVEDATA1BOTAN + i);
      // Created rather than loaded, so it has no id and reloadEditionImages leaves it alone. Step
      // 5 and the frame table both hand out this same handle.
      g.blankImage = CreateBlankImage(2, 2, 0);
      g.blackImage = loadStartup(KURO);
      g.damagedSlotImage = loadStartup(SAVEDATA_DAMAGED);
      break;
    case 3:
      g.intermissionImage = loadStartup(INTERMISSION);
      g.intermissionSavedImage = loadStartup(INTERMISSION_SAVED);
      g.intermissionDigitsImage = loadStartup(INTERMISSION_SUUJI);
      for (int i = 0; i < layout::kSaveSlots; ++i) {
        const layout::Size d = layout::kSlotDigit;
        // The digits are cut from the picture loaded just above, so that load has to come first.
        g.slotDigits[i] = CutSubImage(d.w * i, 0, d.w, d.h, g.intermissionDigitsImage);
      }
      g.intermissionBonusImage = loadStartup(INTERMISSION_BONUS);
      g.saveCaptionImage = loadStartup(SEVE_SURU);
      g.nextButtonImage = loadStartup(NEXT_INTERMISSION);
      g.intermissionPictureImage = loadStartup(INTERMISSION_E);
      g.saveFailedImage = loadStartup(INTERMISSION_FAILED);
      break;
    case 4:
      g.hexFreeImage = loadStartup(HEX_G);
      g.hexBlockedImage = loadStartup(HEX_R);
      g.lifeBaseImage = loadStartup(LIFE_BOTAN_DODAI);
      g.fighterPanelImage = loadStartup(CHAR_BOTAN_DODAI);
      g.levelUpButtonImage = loadStartup(CHAR_BOTAN_LV);
      g.sellButtonImage = loadStartup(CHAR_BOTAN_SELL);
      g.battleMenuImage = loadStartup(HOYU_MADO);
      g.dismissBaseImage = loadStartup(ABAYO_DODAI);
      g.dismissYesImage = loadStartup(ABAYO_YES);
      g.dismissNoImage = loadStartup(ABAYO_NO);
      // This one and the other sheets of this step are whole strips; cutSheets later divides them
      // into single pictures.
      g.hitEffectSheet = loadStartup(HIT_EFFECT);
      g.nextWaveButtonImage = loadStartup(NEXT);
      g.nextWaveTagSheet = loadStartup(TUGI_TEKI);
      g.recruitSheet = loadStartup(KANYU_BOTAN);
      g.purchaseSheet = loadStartup(KOUNYU_BOTAN);
      g.sortieSheet = loadStartup(SYUTUGEKITYU);
      g.returnTitleButtonImage = loadStartup(RETURN_TITLE_MADO);
      g.retryButtonImage = loadStartup(RETRY_MADO);
      g.loadWindowButtonImage = loadStartup(LOAD_MADO);
      break;
    case 5:
      for (int i = 0; i < kFighterKindCount; ++i) g.unitInfoImages[i] = loadStartup(SETUMEI_SENSI + i);
      // Entries past the fighters get the blank picture, so each index up to kUnitInfoImages holds
      // a handle that can be drawn.
      for (int i = kFighterKindCount; i < kUnitInfoImages; ++i) g.unitInfoImages[i] = g.blankImage;
      break;
    default:
      break;
  }
}

namespace {

// The field a start-up picture is loaded into.
int* startupField(GameState& g, int image) {
  // The slot buttons and the descriptions live in arrays, so they are answered here by their
  // distance from the first id of the run; the table below covers the single fields.
  if (image >= SAVEDATA1BOTAN && image <= SAVEDATA3BOTAN) return &g.slotButtonImages[image - SAVEDATA1BOTAN];
  if (image >= SETUMEI_SENSI && image <= SETUMEI_TETO) return &g.unitInfoImages[image - SETUMEI_SENSI];
  // Indexed by StartupImage, so the order must follow that enumeration. The three null entries
  // hold the places of the slot buttons, which have already been answered above; without them the
  // later fields would be off by three.
  int GameState::*const fields[] = {
      &GameState::backgroundImage, &GameState::hexFrameImage, &GameState::hexOnImage, &GameState::hexOffImage,
      &GameState::titleImage, &GameState::storyButtonImage, &GameState::loadButtonImage,
      &GameState::optionsButtonImage, &GameState::timeAttackButtonImage, &GameState::enduranceButtonImage,
      &GameState::titleHighlightImage, &GameState::titleHighlightSmallImage,
      &GameState::optionsWindowImage, &GameState::meterLitImage, &GameState::meterUnlitImage,
      &GameState::selectionBarImage,
      &GameState::startBannerImage, &GameState::clearBannerImage, &GameState::gameOverImage,
      &GameState::saveFrameImage, nullptr, nullptr, nullptr, &GameState::blackImage, &GameState::damagedSlotImage,
      &GameState::intermissionImage, &GameState::intermissionSavedImage, &GameState::intermissionDigitsImage,
      &GameState::intermissionBonusImage, &GameState::saveCaptionImage, &GameState::nextButtonImage,
      &GameState::intermissionPictureImage, &GameState::saveFailedImage,
      &GameState::hexFreeImage, &GameState::hexBlockedImage, &GameState::lifeBaseImage,
      &GameState::fighterPanelImage, &GameState::levelUpButtonImage, &GameState::sellButtonImage,
      &GameState::battleMenuImage, &GameState::dismissBaseImage, &GameState::dismissYesImage,
      &GameState::dismissNoImage, &GameState::hitEffectSheet, &GameState::nextWaveButtonImage,
      &GameState::nextWaveTagSheet, &GameState::recruitSheet, &GameState::purchaseSheet, &GameState::sortieSheet,
      &GameState::returnTitleButtonImage, &GameState::retryButtonImage, &GameState::loadWindowButtonImage,
  };
  // Catches a missing or extra entry, though not two that are swapped.
  static_assert(sizeof fields / sizeof fields[0] == SETUMEI_SENSI);
  // Null means the id has no field; the caller skips such a picture.
  return image >= 0 && image < SETUMEI_SENSI && fields[image] ? &(g.*fields[image]) : nullptr;
}

// The cuts of cutSheets from start-up pictures with words, made again after those pictures were.
void cutWordedSheets(GameState& g) {
  // The next foes' tags, one a kind, as wide as the panel's list.
  for (int i = 0; i < kWaveTags; ++i)
    g.nextWaveTags[i] =
        CutSubImage(0, layout::kWaveTagSize.h * i, layout::kWaveTagSize.w, layout::kWaveTagSize.h, g.nextWaveTagSheet);
  // Buttons are stacked in the strip, 35 pixels each: button 2 is cut at y = 70.
  for (int i = 0; i < kRecruitKinds; ++i) g.recruitButtons[i] = CutSubImage(0, 35 * i, 114, 35, g.recruitSheet);
  for (int i = 0; i < kBuildingKindCount; ++i) g.purchaseButtons[i] = CutSubImage(0, 35 * i, 114, 35, g.purchaseSheet);
  // These stand side by side instead, so tag 3 is cut at x = 96.
  for (int i = 0; i < kFighterKindCount; ++i) g.sortieTags[i] = CutSubImage(32 * i, 0, 32, 64, g.sortieSheet);
}

// Takes the array by reference so that its length comes from its type. The entries keep their old
// numbers after the call, so the caller must refill them before anything draws with them.
template <size_t N>
void freeAll(int (&handles)[N]) {
  for (int& h : handles) FreeImage(h, 0);
}

}  // namespace

// Brings the loaded pictures over to the game's present language. It frees and replaces handles in
// place, so code that kept its own copy of such a handle must fetch it again.
void reloadEditionImages(GameState& g) {
  edition = g.language;
  for (int i = 0; i < kStartupImageCount; ++i) {
    // Only the pictures with words differ between the editions; the rest stay as they are.
    const std::string english = std::string("date/en/") + (kStartupPictures[i].file + 5);
    // The + 5 drops the leading "date/": "date/start_title.png" becomes "date/en/start_title.png".
    int* field = startupField(g, i);
    // The English file marks a picture as worded whichever way the switch goes; on a return to
    // Japanese it is still the sign that the picture has to be replaced.
    if (!field || !FileExists(english.c_str())) continue;
    FreeImage(*field, 0);
    *field = loadStartup(i);
  }
  // Until this flag is set there are no cuts to renew, and the whole pictures replaced above are
  // enough.
  if (!g.kindImagesLoaded) return;
  // The old cuts go before cutWordedSheets writes new handles over them; afterwards their numbers
  // would be lost and they could not be freed.
  freeAll(g.nextWaveTags);
  freeAll(g.recruitButtons);
  freeAll(g.purchaseButtons);
  freeAll(g.sortieTags);
  cutWordedSheets(g);
}

// Hands over the paths of the start-up pictures before any GameState exists, which is why the
// language comes as an argument. The paths are built for that edition, so they match what
// loadImageStep asks for when the game starts in the same language.
void prefetchStartupImages(Language language) {
  // Owns the text that list points into, so it must outlive the PrefetchImages call.
  std::string paths[kStartupImageCount];
  const char* list[kStartupImageCount];
  for (int i = 0; i < kStartupImageCount; ++i) {
    paths[i] = editionPath(language, kStartupPictures[i].file);
    list[i] = paths[i].c_str();
  }
  PrefetchImages(list, kStartupImageCount);
}

// Loads the sheets whole; nothing can be drawn from frameTable until cutSheets has divided them.
void loadSheets(GameState& g) {
  edition = g.language;
  for (int i = 0; i < kSpriteSheets; ++i) g.sheetImages[i] = load(kSheetFiles[i]);
}

// Makes the small pictures from sheets already loaded. The tag, button and sortie cuts here are
// repeated in cutWordedSheets for a language change, so a new size or count has to be entered in
// both places.
void cutSheets(GameState& g) {
  // The next foes' tags, one a kind, as wide as the panel's list.
  for (int i = 0; i < kWaveTags; ++i)
    g.nextWaveTags[i] =
        CutSubImage(0, layout::kWaveTagSize.h * i, layout::kWaveTagSize.w, layout::kWaveTagSize.h, g.nextWaveTagSheet);
  cutFrameTable(g);
  cutDigits(g);
  // Frames of 32 × 32 side by side: frame 4 is cut at x = 128.
  for (int i = 0; i < kHitEffectFrames; ++i) g.hitEffectFrames[i] = CutSubImage(32 * i, 0, 32, 32, g.hitEffectSheet);
  for (int i = 0; i < kRecruitKinds; ++i) g.recruitButtons[i] = CutSubImage(0, 35 * i, 114, 35, g.recruitSheet);
  for (int i = 0; i < kBuildingKindCount; ++i) g.purchaseButtons[i] = CutSubImage(0, 35 * i, 114, 35, g.purchaseSheet);
  for (int i = 0; i < kFighterKindCount; ++i) g.sortieTags[i] = CutSubImage(32 * i, 0, 32, 64, g.sortieSheet);
}


// The story player is given the same music handles the game holds, not sounds loaded a second
// time, so the last loop has to follow the first.
void loadSounds(GameState& g) {
  for (int i = 0; i < kMusicTracks; ++i) g.music[i] = LoadSound(kMusicFiles[i], 3, -1);
  for (int i = 0; i < kSoundEffects; ++i) g.sounds[i] = LoadSound(kSoundFiles[i], 3, -1);
  for (int i = 0; i < kMusicTracks; ++i) g.storyPlayer.setMusicHandle(i, g.music[i]);
}
