#include "stage/Number.h"

#include "app/GameState.h"
#include "platform/Platform.h"

void drawNumber(GameState& g, int x, int y, int value, int set, int align, int affix) {
  if (set < 0 || set > 8) return;
  // Only non-negative numbers have glyphs; a negative one would index before the digit table.
  if (value < 0) value = 0;
  int e = set <= 2 ? 14 : set <= 6 ? 10 : set == 7 ? 12 : 20;
  int glyph = 0, m = 0;
  auto width = [&g](int handle) {
    QueryImageSize(handle, &g.queryW, &g.queryH);
    return g.queryW;
  };
  switch (affix) {
    case 1: glyph = g.digitGlyphs[3][10]; m = width(glyph) + 3; break;
    case 2: glyph = g.digitGlyphs[4][10]; m = width(glyph) + 3; break;
    case 3: glyph = g.digitGlyphs[5][10]; m = width(glyph); break;
    case 4: glyph = g.digitGlyphs[7][10]; m = width(glyph) + 2; break;
    default: break;
  }
  int n = 0;
  // n ends as the digit count less one: 0 for 7, 2 for 345. The painting loop runs n + 1 times, so
  // zero still gets one digit.
  for (int v = value; v >= 10; v /= 10) ++n;
  if (align == 1) x += e * n + m;
  else if (align == 2) x += (e * n + m) / 2;
  if (affix == 1 || affix == 2 || affix == 4) {
    BlitImage(x - m, y, glyph, 1);
    x -= m;
  }
  for (int i = 0; i <= n; ++i) {
    x -= e;
    BlitImage(x, y, g.digitGlyphs[set][value % 10], 1);
    value /= 10;
  }
  if (affix == 3) BlitImage(x - m, y, glyph, 1);
}

void drawLevel(GameState& g, int x, int y, int level) {
  if (g.language != Language::English) {
    drawNumber(g, x, y, level, 3, 0, 1);
    return;
  }
  // The number ends where the Japanese sign does, and the sign stands the Japanese gap of 3 before it.
  const int sign = g.digitGlyphs[3][10];
  QueryImageSize(sign, &g.queryW, &g.queryH);
  int digits = 1;
  for (int v = level; v >= 10; v /= 10) ++digits;
  drawNumber(g, x - 3, y, level, 3, 0, 0);
  BlitImage(x - 6 - 10 * digits - g.queryW, y, sign, 1);
}
