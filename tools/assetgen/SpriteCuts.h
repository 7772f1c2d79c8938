#pragma once
// Where every animation frame and digit glyph sits on the sprite sheets, and which frames the game's
// animations can actually show. The generator paints into these rectangles, the contact-sheet tool labels
// them and the asset test checks them, so all three read the same table.
#include <vector>

namespace cuts {

struct Rect { int x, y, w, h; };

// One cut: frame `frame` of frame-table row `kind`, taken from sheet `sheet` (index into `sheets`).
struct Cut { int sheet; int kind; int frame; Rect r; };

struct SheetInfo { const char* file; int w, h; };

// The 38 sheets, in the order the game loads them.
inline constexpr SheetInfo sheets[38] = {
    {"unit/sensi.png", 448, 320},          {"unit/tate.png", 160, 128},
    {"unit/yumi.png", 256, 192},           {"unit/maho.png", 504, 192},
    {"unit/maho_efe.png", 384, 192},       {"unit/touzoku.png", 384, 320},
    {"unit/piero.png", 192, 128},          {"unit/juujin.png", 328, 896},
    {"unit/kyouka.png", 192, 320},         {"unit/sikenhani.png", 224, 192},
    {"unit/teto.png", 160, 260},           {"monster/sura_blue.png", 128, 224},
    {"monster/sura_green.png", 128, 224},  {"monster/sura_orange.png", 128, 224},
    {"monster/sura_yellow.png", 128, 224}, {"monster/sura_white.png", 128, 224},
    {"monster/sano_yellow.png", 384, 384}, {"monster/sano_red.png", 384, 384},
    {"monster/sano_blue.png", 384, 384},   {"monster/sano_big.png", 768, 768},
    {"monster/sano_black.png", 384, 384},  {"monster/tori_black.png", 640, 288},
    {"monster/tori_purple.png", 640, 288}, {"monster/tori_red.png", 640, 288},
    {"monster/wisupu_yellow.png", 128, 320}, {"monster/wisupu_green.png", 128, 320},
    {"monster/wisupu_blue.png", 128, 320}, {"monster/wisupu_black.png", 128, 320},
    {"monster/wisupu_efe.png", 32, 16},    {"monster/wisupu_efe2.png", 384, 384},
    {"kentiku/kentiku.png", 32, 32},       {"kentiku/saku.png", 512, 32},
    {"kentiku/tetusaku.png", 512, 32},     {"kentiku/jouheki.png", 512, 32},
    {"suuji/suuji.png", 138, 93},          {"suuji/suuji_l.png", 92, 102},
    {"suuji/monderu_suuji.png", 132, 19},  {"suuji/time_suuji.png", 200, 30},
};

// Sheet numbers used below.
enum SheetId {
  kSensi = 0, kTate, kYumi, kMaho, kMahoEfe, kTouzoku, kPiero, kJuujin, kKyouka, kSikenhani, kTeto,
  kSuraBlue, kSuraGreen, kSuraOrange, kSuraYellow, kSuraWhite,
  kSanoYellow, kSanoRed, kSanoBlue, kSanoBig, kSanoBlack,
  kToriBlack, kToriPurple, kToriRed,
  kWispYellow, kWispGreen, kWispBlue, kWispBlack, kWispEfe, kWispEfe2,
  kKentiku, kSaku, kTetusaku, kJouheki,
  kSuuji, kSuujiL, kMonderu, kTimeSuuji,
};

// Frame-table rows that are not actor kinds.
inline constexpr int kEffects = 35;
inline constexpr int kBossGolem = 36;
inline constexpr int kBossWisp = 37;

namespace detail {
// n cells of w x h side by side at height y, starting at x0, numbered from frame.
inline void across(std::vector<Cut>& v, int sheet, int kind, int frame, int n, int w, int h, int y, int x0 = 0) {
  for (int i = 0; i < n; ++i) v.push_back({sheet, kind, frame + i, {x0 + w * i, y, w, h}});
}

inline void golemLayout(std::vector<Cut>& v, int sheet, int kind, int s) {
  across(v, sheet, kind, 0, 12, 32 * s, 64 * s, 0);
  across(v, sheet, kind, 12, 8, 32 * s, 64 * s, 64 * s);
  across(v, sheet, kind, 20, 5, 64 * s, 64 * s, 128 * s);
  across(v, sheet, kind, 25, 4, 64 * s, 64 * s, 192 * s);
  across(v, sheet, kind, 29, 9, 32 * s, 64 * s, 256 * s);
  across(v, sheet, kind, 38, 9, 32 * s, 64 * s, 320 * s);
}
} // namespace detail

// Every cut of the frame table, kinds 0..37.
inline std::vector<Cut> frameCuts() {
  using detail::across;
  std::vector<Cut> v;
  // Swordsman
  across(v, kSensi, 0, 0, 8, 32, 64, 0);
  for (int r = 0; r < 4; ++r) across(v, kSensi, 0, 8 + 7 * r, 7, 64, 64, 64 + 64 * r);
  // Shield bearer
  across(v, kTate, 1, 0, 5, 32, 64, 0);
  across(v, kTate, 1, 5, 5, 32, 64, 64);
  // Archer
  across(v, kYumi, 2, 0, 8, 32, 64, 0);
  across(v, kYumi, 2, 8, 6, 32, 64, 64);
  across(v, kYumi, 2, 14, 6, 32, 64, 128);
  // Mage
  across(v, kMaho, 3, 0, 6, 32, 64, 0);
  across(v, kMaho, 3, 6, 12, 42, 64, 64);
  across(v, kMaho, 3, 18, 4, 32, 64, 128);
  across(v, kMaho, 3, 22, 2, 40, 64, 128);
  // Thief
  across(v, kTouzoku, 4, 0, 12, 32, 64, 0);
  across(v, kTouzoku, 4, 12, 12, 32, 64, 64);
  across(v, kTouzoku, 4, 24, 2, 32, 64, 128);
  // Clown
  across(v, kPiero, 5, 0, 6, 32, 64, 0);
  across(v, kPiero, 5, 6, 2, 32, 64, 64);
  // Beastman
  across(v, kJuujin, 6, 0, 7, 32, 64, 0);
  across(v, kJuujin, 6, 7, 5, 64, 64, 64);
  across(v, kJuujin, 6, 12, 4, 64, 64, 128);
  for (int r = 0; r < 3; ++r) across(v, kJuujin, 6, 16 + 4 * r, 4, 82, 64, 192 + 64 * r);
  across(v, kJuujin, 6, 28, 4, 32, 64, 384);
  across(v, kJuujin, 6, 32, 5, 64, 64, 448);
  across(v, kJuujin, 6, 37, 5, 64, 64, 512);
  across(v, kJuujin, 6, 42, 7, 32, 64, 576);
  across(v, kJuujin, 6, 49, 4, 32, 64, 640);
  across(v, kJuujin, 6, 53, 5, 64, 64, 704);
  across(v, kJuujin, 6, 58, 5, 64, 64, 768);
  across(v, kJuujin, 6, 63, 7, 32, 64, 832);
  // Kyouka
  across(v, kKyouka, 7, 0, 6, 32, 64, 0);
  across(v, kKyouka, 7, 6, 6, 32, 64, 64);
  across(v, kKyouka, 7, 12, 3, 32, 64, 128);
  // Sikenhani
  across(v, kSikenhani, 8, 0, 7, 32, 64, 0);
  across(v, kSikenhani, 8, 7, 7, 32, 64, 64);
  // Teto
  across(v, kTeto, 9, 0, 5, 32, 64, 0);
  across(v, kTeto, 9, 5, 5, 32, 64, 64);
  across(v, kTeto, 9, 10, 5, 32, 64, 128);
  across(v, kTeto, 9, 15, 5, 32, 64, 196);
  // Slimes, in frame-table order
  const int slimeSheets[5] = {kSuraBlue, kSuraOrange, kSuraGreen, kSuraYellow, kSuraWhite};
  for (int k = 0; k < 5; ++k)
    for (int r = 0; r < 7; ++r) across(v, slimeSheets[k], 12 + k, 4 * r, 4, 32, 32, 32 * r);
  // Golems
  detail::golemLayout(v, kSanoYellow, 17, 1);
  detail::golemLayout(v, kSanoRed, 18, 1);
  detail::golemLayout(v, kSanoBlue, 19, 1);
  detail::golemLayout(v, kSanoBig, 20, 2);
  detail::golemLayout(v, kSanoBlack, kBossGolem, 1);
  // Birds
  const int birdSheets[3] = {kToriBlack, kToriPurple, kToriRed};
  const int flapX[12] = {0, 32, 0, 32, 64, 96, 64, 96, 128, 160, 128, 160};
  for (int k = 0; k < 3; ++k) {
    for (int f = 0; f < 12; ++f) v.push_back({birdSheets[k], 21 + k, f, {flapX[f], 0, 32, 96}});
    across(v, birdSheets[k], 21 + k, 12, 10, 32, 96, 0, 192);
    across(v, birdSheets[k], 21 + k, 22, 10, 64, 96, 96);
    across(v, birdSheets[k], 21 + k, 32, 20, 32, 96, 192);
  }
  // Wisps
  const int wispSheets[4] = {kWispYellow, kWispGreen, kWispBlue, kWispBlack};
  const int wispRows[4] = {24, 25, 26, kBossWisp};
  for (int k = 0; k < 4; ++k)
    for (int r = 0; r < 5; ++r) across(v, wispSheets[k], wispRows[k], 4 * r, 4, 32, 64, 64 * r);
  // Rogue Kyouka: her own walking rows, the rest shared with Kyouka's cells
  across(v, kKyouka, 27, 0, 6, 32, 64, 192);
  across(v, kKyouka, 27, 6, 6, 32, 64, 256);
  across(v, kKyouka, 27, 12, 3, 32, 64, 0, 96);
  across(v, kKyouka, 27, 15, 3, 32, 64, 128);
  across(v, kKyouka, 27, 18, 6, 32, 64, 64);
  // Buildings
  across(v, kSaku, 28, 0, 16, 32, 32, 0);
  across(v, kTetusaku, 29, 0, 16, 32, 32, 0);
  across(v, kJouheki, 30, 0, 16, 32, 32, 0);
  // Effects
  v.push_back({kYumi, kEffects, 0, {192, 64, 5, 12}});
  across(v, kMahoEfe, kEffects, 1, 4, 96, 96, 0);
  across(v, kMahoEfe, kEffects, 5, 4, 96, 96, 96);
  across(v, kTouzoku, kEffects, 9, 6, 64, 64, 192);
  across(v, kTouzoku, kEffects, 15, 6, 64, 64, 256);
  across(v, kWispEfe, kEffects, 21, 2, 16, 16, 0);
  across(v, kWispEfe2, kEffects, 23, 4, 96, 96, 0);
  v.push_back({kWispEfe2, kEffects, 27, {0, 96, 144, 144}});
  v.push_back({kWispEfe2, kEffects, 28, {144, 96, 144, 144}});
  v.push_back({kWispEfe2, kEffects, 29, {0, 240, 144, 144}});
  v.push_back({kWispEfe2, kEffects, 30, {144, 240, 144, 144}});
  v.push_back({kKyouka, kEffects, 31, {96, 128, 10, 19}});
  across(v, kSikenhani, kEffects, 32, 5, 32, 64, 128);
  return v;
}

// Every digit glyph: `kind` holds the glyph set 0..8, `frame` the glyph 0..10.
inline std::vector<Cut> digitCuts() {
  std::vector<Cut> v;
  for (int set = 0; set < 3; ++set)
    for (int g = 0; g < 10; ++g) {
      int x = g == 0 ? 0 : g == 1 ? 14 : 26 + 14 * (g - 2);
      v.push_back({kSuuji, set, g, {x, 31 * set, g == 1 ? 12 : 14, 31}});
    }
  const int lx[10] = {0, 10, 18, 28, 37, 46, 56, 65, 74, 83};
  const int lw[10] = {10, 8, 10, 9, 9, 10, 9, 9, 9, 9};
  for (int set = 3; set < 7; ++set)
    for (int g = 0; g < 10; ++g) v.push_back({kSuujiL, set, g, {lx[g], 21 * (set - 3), lw[g], 18}});
  v.push_back({kSuujiL, 3, 10, {0, 84, 35, 18}});
  v.push_back({kSuujiL, 4, 10, {39, 84, 15, 18}});
  v.push_back({kSuujiL, 5, 10, {58, 84, 27, 18}});
  for (int g = 0; g < 11; ++g) v.push_back({kMonderu, 7, g, {12 * g, 0, 12, 19}});
  for (int g = 0; g < 10; ++g) v.push_back({kTimeSuuji, 8, g, {20 * g, 0, 20, 30}});
  return v;
}

// True when some animation of the game can select this frame of this frame-table row; the other cut
// cells exist on the sheets but are never shown.
inline bool frameUsed(int kind, int f) {
  auto in = [f](int a, int b) { return f >= a && f <= b; };
  switch (kind) {
    case 0: case 2: return in(0, 3) || in(6, 7) || in(8, kind == 0 ? 35 : 19);
    case 1: return in(0, 8);
    case 3: return in(0, 17) || in(19, 21);
    case 4: return in(0, 3) || in(12, 25);
    case 5: return in(0, 7);
    case 6: return in(0, 3) || in(5, 69);
    case 7: return in(0, 14);
    case 8: return in(0, 13);
    case 9: return in(0, 6) || in(9, 19);
    case 12: case 13: case 14: case 15: case 16: return in(0, 22) || in(24, 26);
    case 17: case 18: case 19: case kBossGolem: return in(0, 46);
    case 20: return in(0, 3) || in(12, 28);
    case 21: return in(0, 3) || in(12, 21);
    case 22: return in(0, 3) || in(12, 31);
    case 23: return in(0, 51);
    case 24: case 25: case 26: case kBossWisp: return in(0, 19);
    case 27: return in(0, 23);
    case 28: case 29: case 30: return in(0, 15);
    case kEffects: return in(0, 36);
    default: return false;
  }
}

} // namespace cuts
