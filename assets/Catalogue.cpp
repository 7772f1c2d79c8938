#include "assets/Catalogue.h"

#include "app/GameState.h"
#include "assets/Edition.h"
#include "platform/Platform.h"

#include <initializer_list>

const char* const kSheetFiles[38] = {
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

const char* const kMusicFiles[5] = {
    "date/music/pua.ogg", "date/music/densi.ogg", "date/music/nobinobi.ogg", "date/music/kaiwa.ogg",
    "date/music/title.ogg",
};

const char* const kSoundFiles[15] = {
    "date/sound/hit.wav",       "date/sound/levelup.wav",   "date/sound/error.wav",     "date/sound/tekkyo.wav",
    "date/sound/yarare.wav",    "date/sound/syutugen.wav",  "date/sound/setti.wav",     "date/sound/kanyu.wav",
    "date/sound/gameover.wav",  "date/sound/go_to_next.wav", "date/sound/life_minus.wav", "date/sound/menu_open.wav",
    "date/sound/save_load.wav", "date/sound/click.wav",     "date/sound/jokyo.wav",
};

namespace {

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

// Cuts `count` cells of w × h side by side in one row at y, the first at x = 0, into frames first.. of kind.
int cutRow(GameState& g, int kind, int first, int sheet, int w, int h, int count, int y) {
  for (int i = 0; i < count; ++i) g.frameTable[kind][first + i] = CutSubImage(w * i, y, w, h, g.sheetImages[sheet]);
  return first + count;
}

// Several rows of `perRow` cells at the given y values.
int cutRows(GameState& g, int kind, int first, int sheet, int w, int h, int perRow, std::initializer_list<int> ys) {
  for (int y : ys) first = cutRow(g, kind, first, sheet, w, h, perRow, y);
  return first;
}

void cutGolem(GameState& g, int kind, int sheet, int s) {
  int f = cutRow(g, kind, 0, sheet, 32 * s, 64 * s, 12, 0);
  f = cutRow(g, kind, f, sheet, 32 * s, 64 * s, 8, 64 * s);
  f = cutRow(g, kind, f, sheet, 64 * s, 64 * s, 5, 128 * s);
  f = cutRow(g, kind, f, sheet, 64 * s, 64 * s, 4, 192 * s);
  cutRows(g, kind, f, sheet, 32 * s, 64 * s, 9, {256 * s, 320 * s});
}

void cutBird(GameState& g, int kind, int sheet) {
  static const int xs[12] = {0, 32, 0, 32, 64, 96, 64, 96, 128, 160, 128, 160};
  int h = g.sheetImages[sheet];
  for (int i = 0; i < 12; ++i) g.frameTable[kind][i] = CutSubImage(xs[i], 0, 32, 96, h);
  for (int i = 0; i < 10; ++i) g.frameTable[kind][12 + i] = CutSubImage(192 + 32 * i, 0, 32, 96, h);
  cutRow(g, kind, 22, sheet, 64, 96, 10, 96);
  cutRow(g, kind, 32, sheet, 32, 96, 20, 192);
}

void cutFrameTable(GameState& g) {
  // Fighters
  cutRows(g, 0, cutRow(g, 0, 0, SENSI, 32, 64, 8, 0), SENSI, 64, 64, 7, {64, 128, 192, 256});
  cutRows(g, 1, 0, TATE, 32, 64, 5, {0, 64});
  cutRows(g, 2, cutRow(g, 2, 0, YUMI, 32, 64, 8, 0), YUMI, 32, 64, 6, {64, 128});
  {
    int f = cutRow(g, 3, 0, MAHO, 32, 64, 6, 0);
    f = cutRow(g, 3, f, MAHO, 42, 64, 12, 64);
    f = cutRow(g, 3, f, MAHO, 32, 64, 4, 128);
    cutRow(g, 3, f, MAHO, 40, 64, 2, 128);  // overlaps 18..20; no animation selects these two
  }
  cutRow(g, 4, cutRows(g, 4, 0, TOUZOKU, 32, 64, 12, {0, 64}), TOUZOKU, 32, 64, 2, 128);
  cutRow(g, 5, cutRow(g, 5, 0, PIERO, 32, 64, 6, 0), PIERO, 32, 64, 2, 64);
  {
    int f = cutRow(g, 6, 0, JUUJIN, 32, 64, 7, 0);
    f = cutRow(g, 6, f, JUUJIN, 64, 64, 5, 64);
    f = cutRow(g, 6, f, JUUJIN, 64, 64, 4, 128);
    f = cutRows(g, 6, f, JUUJIN, 82, 64, 4, {192, 256, 320});
    f = cutRow(g, 6, f, JUUJIN, 32, 64, 4, 384);
    f = cutRows(g, 6, f, JUUJIN, 64, 64, 5, {448, 512});
    f = cutRow(g, 6, f, JUUJIN, 32, 64, 7, 576);
    f = cutRow(g, 6, f, JUUJIN, 32, 64, 4, 640);
    f = cutRows(g, 6, f, JUUJIN, 64, 64, 5, {704, 768});
    cutRow(g, 6, f, JUUJIN, 32, 64, 7, 832);
  }
  cutRow(g, 7, cutRows(g, 7, 0, KYOUKA, 32, 64, 6, {0, 64}), KYOUKA, 32, 64, 3, 128);
  cutRows(g, 8, 0, SIKENHANI, 32, 64, 7, {0, 64});
  cutRow(g, 9, cutRows(g, 9, 0, TETO, 32, 64, 5, {0, 64, 128}), TETO, 32, 64, 5, 196);

  // Slimes, in kind order blue, orange, green, yellow, white.
  const int slimes[5] = {SURA_BLUE, SURA_ORANGE, SURA_GREEN, SURA_YELLOW, SURA_WHITE};
  for (int i = 0; i < 5; ++i) cutRows(g, 12 + i, 0, slimes[i], 32, 32, 4, {0, 32, 64, 96, 128, 160, 192});

  cutGolem(g, 17, SANO_YELLOW, 1);
  cutGolem(g, 18, SANO_RED, 1);
  cutGolem(g, 19, SANO_BLUE, 1);
  cutGolem(g, 36, SANO_BLACK, 1);
  cutGolem(g, 20, SANO_BIG, 2);

  cutBird(g, 21, TORI_BLACK);
  cutBird(g, 22, TORI_PURPLE);
  cutBird(g, 23, TORI_RED);

  cutRows(g, 24, 0, WISUPU_YELLOW, 32, 64, 4, {0, 64, 128, 192, 256});
  cutRows(g, 25, 0, WISUPU_GREEN, 32, 64, 4, {0, 64, 128, 192, 256});
  cutRows(g, 26, 0, WISUPU_BLUE, 32, 64, 4, {0, 64, 128, 192, 256});
  cutRows(g, 37, 0, WISUPU_BLACK, 32, 64, 4, {0, 64, 128, 192, 256});

  // The rogue Kyouka shares Kyouka's sheet.
  {
    int h = g.sheetImages[KYOUKA];
    int f = cutRows(g, 27, 0, KYOUKA, 32, 64, 6, {192, 256});
    for (int i = 0; i < 3; ++i) g.frameTable[27][f + i] = CutSubImage(96 + 32 * i, 0, 32, 64, h);
    for (int i = 0; i < 3; ++i) g.frameTable[27][f + 3 + i] = CutSubImage(32 * i, 128, 32, 64, h);
    cutRow(g, 27, f + 6, KYOUKA, 32, 64, 6, 64);
  }

  cutRow(g, 28, 0, SAKU, 32, 32, 16, 0);
  cutRow(g, 29, 0, TETUSAKU, 32, 32, 16, 0);
  cutRow(g, 30, 0, JOUHEKI, 32, 32, 16, 0);

  // Attack effects
  int* fx = g.frameTable[35];
  fx[0] = CutSubImage(192, 64, 5, 12, g.sheetImages[YUMI]);
  cutRows(g, 35, 1, MAHO_EFE, 96, 96, 4, {0, 96});
  cutRows(g, 35, 9, TOUZOKU, 64, 64, 6, {192, 256});
  cutRow(g, 35, 21, WISUPU_EFE, 16, 16, 2, 0);
  cutRow(g, 35, 23, WISUPU_EFE2, 96, 96, 4, 0);
  {
    int h = g.sheetImages[WISUPU_EFE2];
    fx[27] = CutSubImage(0, 96, 144, 144, h);
    fx[28] = CutSubImage(144, 96, 144, 144, h);
    fx[29] = CutSubImage(0, 240, 144, 144, h);
    fx[30] = CutSubImage(144, 240, 144, 144, h);
  }
  fx[31] = CutSubImage(96, 128, 10, 19, g.sheetImages[KYOUKA]);
  cutRow(g, 35, 32, SIKENHANI, 32, 64, 5, 128);

  for (int kind = 0; kind <= 35; ++kind) g.frameTable[kind][128] = g.blankImage;
}

void cutDigits(GameState& g) {
  int suuji = g.sheetImages[SUUJI];
  for (int set = 0; set < 3; ++set) {
    int y = 31 * set;
    g.digitGlyphs[set][0] = CutSubImage(0, y, 14, 31, suuji);
    g.digitGlyphs[set][1] = CutSubImage(14, y, 12, 31, suuji);
    for (int d = 2; d <= 9; ++d) g.digitGlyphs[set][d] = CutSubImage(26 + 14 * (d - 2), y, 14, 31, suuji);
  }
  static const int widths[10] = {10, 8, 10, 9, 9, 10, 9, 9, 9, 9};
  static const int xs[10] = {0, 10, 18, 28, 37, 46, 56, 65, 74, 83};
  int large = g.sheetImages[SUUJI_L];
  for (int set = 3; set <= 6; ++set) {
    for (int d = 0; d < 10; ++d) g.digitGlyphs[set][d] = CutSubImage(xs[d], 21 * (set - 3), widths[d], 18, large);
  }
  g.digitGlyphs[3][10] = CutSubImage(0, 84, 35, 18, large);
  g.digitGlyphs[4][10] = CutSubImage(39, 84, 15, 18, large);
  g.digitGlyphs[5][10] = CutSubImage(58, 84, 27, 18, large);
  int monster = g.sheetImages[MONDERU_SUUJI];
  for (int d = 0; d < 10; ++d) g.digitGlyphs[7][d] = CutSubImage(12 * d, 0, 12, 19, monster);
  g.digitGlyphs[7][10] = CutSubImage(120, 0, 12, 19, monster);
  int time = g.sheetImages[TIME_SUUJI];
  for (int d = 0; d < 10; ++d) g.digitGlyphs[8][d] = CutSubImage(20 * d, 0, 20, 30, time);
}

} // namespace

void loadImageStep(GameState& g, int step) {
  edition = g.language;
  switch (step) {
    case 0:
      g.backgroundImage = load("date/back1.png");
      g.hexFrameImage = load("date/hex/frame.png");
      g.hexOnImage = load("date/hex/hex_on.png");
      g.hexOffImage = load("date/hex/hex_off.png");
      g.titleImage = load("date/event/title.png");
      g.storyButtonImage = load("date/start_title.png");
      g.loadButtonImage = load("date/load_title.png");
      g.optionsButtonImage = load("date/option_title.png");
      g.timeAttackButtonImage = load("date/start_timeattack.png");
      g.enduranceButtonImage = load("date/start_taikyu.png");
      g.titleHighlightImage = load("date/tittle_kaasoru.png");
      g.titleHighlightSmallImage = load("date/tittle_kaasoruB.png");
      break;
    case 1:
      g.optionsWindowImage = load("date/option/option.png");
      g.meterLitImage = load("date/option/meter_aru.png");
      g.meterUnlitImage = load("date/option/meter_nai.png");
      g.selectionBarImage = load("date/option/yokobou.png");
      break;
    case 2:
      g.startBannerImage = load("date/event/boueikaisi.png");
      g.clearBannerImage = load("date/event/boueiseikou.png");
      g.gameOverImage = load("date/event/gameover.png");
      g.saveFrameImage = load("date/savedata_mado.png");
      g.slotButtonImages[0] = load("date/savedata1botan.png");
      g.slotButtonImages[1] = load("date/savedata2botan.png");
      g.slotButtonImages[2] = load("date/savedata3botan.png");
      g.blankImage = CreateBlankImage(2, 2, 0);
      g.blackImage = load("date/kuro.png");
      g.damagedSlotImage = load("date/savedata_damaged.png");
      break;
    case 3:
      g.intermissionImage = load("date/intermission/intermission.png");
      g.intermissionSavedImage = load("date/intermission/intermission_saved.png");
      g.intermissionDigitsImage = load("date/intermission/intermission_suuji.png");
      for (int i = 0; i < 3; ++i) g.slotDigits[i] = CutSubImage(13 * i, 0, 13, 19, g.intermissionDigitsImage);
      g.intermissionBonusImage = load("date/intermission/intermission_bonus.png");
      g.saveCaptionImage = load("date/intermission/seve_suru.png");
      g.nextButtonImage = load("date/intermission/next_intermission.png");
      g.intermissionPictureImage = load("date/intermission/e.png");
      g.saveFailedImage = load("date/intermission/intermission_failed.png");
      break;
    case 4:
      g.hexFreeImage = load("date/hex/hex_g.png");
      g.hexBlockedImage = load("date/hex/hex_r.png");
      g.lifeBaseImage = load("date/life_botan_dodai.png");
      g.fighterPanelImage = load("date/char_botan_dodai.png");
      g.levelUpButtonImage = load("date/char_botan_lv.png");
      g.sellButtonImage = load("date/char_botan_sell.png");
      g.battleMenuImage = load("date/hoyu_mado.png");
      g.dismissBaseImage = load("date/mado/abayo_dodai.png");
      g.dismissYesImage = load("date/mado/abayo_yes.png");
      g.dismissNoImage = load("date/mado/abayo_no.png");
      g.hitEffectSheet = load("date/hit_effect.png");
      g.nextWaveButtonImage = load("date/next.png");
      g.nextWaveTagSheet = load("date/tugi_teki.png");
      g.recruitSheet = load("date/kanyu_botan.png");
      g.purchaseSheet = load("date/kounyu_botan.png");
      g.sortieSheet = load("date/syutugekityu.png");
      g.returnTitleButtonImage = load("date/return_title_mado.png");
      g.retryButtonImage = load("date/retry_mado.png");
      g.loadWindowButtonImage = load("date/load_mado.png");
      break;
    case 5: {
      static const char* const infos[10] = {
          "date/unit_setumei/sensi.png",   "date/unit_setumei/tate.png",     "date/unit_setumei/yumi.png",
          "date/unit_setumei/maho.png",    "date/unit_setumei/touzoku.png",  "date/unit_setumei/piero.png",
          "date/unit_setumei/juujin.png",  "date/unit_setumei/kyouka.png",   "date/unit_setumei/sikenhani.png",
          "date/unit_setumei/teto.png",
      };
      for (int i = 0; i < 10; ++i) g.unitInfoImages[i] = load(infos[i]);
      g.unitInfoImages[10] = g.blankImage;
      g.unitInfoImages[11] = g.blankImage;
      break;
    }
    default:
      break;
  }
}

void loadSheets(GameState& g) {
  edition = g.language;
  for (int i = 0; i < 38; ++i) g.sheetImages[i] = load(kSheetFiles[i]);
}

void cutSheets(GameState& g) {
  for (int i = 0; i < 18; ++i) g.nextWaveTags[i] = CutSubImage(0, 16 * i, 64, 16, g.nextWaveTagSheet);
  cutFrameTable(g);
  cutDigits(g);
  for (int i = 0; i < 4; ++i) g.hitEffectFrames[i] = CutSubImage(32 * i, 0, 32, 32, g.hitEffectSheet);
  for (int i = 0; i < 7; ++i) g.recruitButtons[i] = CutSubImage(0, 35 * i, 114, 35, g.recruitSheet);
  for (int i = 0; i < 3; ++i) g.purchaseButtons[i] = CutSubImage(0, 35 * i, 114, 35, g.purchaseSheet);
  for (int i = 0; i < 10; ++i) g.sortieTags[i] = CutSubImage(32 * i, 0, 32, 64, g.sortieSheet);
}

void loadSounds(GameState& g) {
  for (int i = 0; i < 5; ++i) g.music[i] = LoadSound(kMusicFiles[i], 3, -1);
  for (int i = 0; i < 15; ++i) g.sounds[i] = LoadSound(kSoundFiles[i], 3, -1);
  for (int i = 0; i < 5; ++i) g.storyPlayer.setMusicHandle(i, g.music[i]);
}
