#include "stage/HudExtras.h"

#include "app/GameState.h"
#include "assets/Edition.h"
#include "assets/Layout.h"
#include "battle/Kinds.h"
#include "battle/Routing.h"
#include "platform/Platform.h"
#include "stage/BoardPlacement.h"
#include "stage/Number.h"
#include "stage/WaveTables.h"
#include "stage/Waves.h"

namespace {
using namespace layout;
}  // namespace

namespace {

constexpr int kGlyphTimes = 10, kGlyphCoin = 12, kGlyphWood = 13;
constexpr int kGlyphCell = 10;
constexpr int kIconW = 11;

// The pictures with words, in the edition the player reads now (the title's options can change it).
void loadWorded(GameState& g) {
  if (g.hudExtrasLoaded == 2 && g.hudExtrasEdition == g.language) return;
  if (g.hudExtrasLoaded == 2) {
    FreeImage(g.waveUnitImage, 0);
    for (int& h : g.bossPlates) FreeImage(h, 0);
    FreeImage(g.bossPlateSheet, 0);
  }
  g.hudExtrasLoaded = 2;
  g.hudExtrasEdition = g.language;
  g.waveUnitImage = loadEditionImage(g.language, "date/hud/wave_unit.png");
  g.bossPlateSheet = loadEditionImage(g.language, "date/hud/boss_plate.png");
  for (int i = 0; i < 2; ++i)
    g.bossPlates[i] = CutSubImage(0, hud::kBossPlate.h * i, hud::kBossPlate.w, hud::kBossPlate.h, g.bossPlateSheet);
}

void load(GameState& g) {
  if (g.hudExtrasLoaded) {
    loadWorded(g);
    return;
  }
  const int badges = LoadImageFile("date/hud/level_badges.png", 0);
  for (int i = 0; i < 99; ++i)
    g.levelBadges[i] = CutSubImage(hud::kBadgeW * (i % 10), hud::kBadgeH * (i / 10), hud::kBadgeW, hud::kBadgeH, badges);
  const int glyphs = LoadImageFile("date/hud/small_glyphs.png", 0);
  for (int i = 0; i < 14; ++i) g.smallGlyphs[i] = CutSubImage(kGlyphCell * i, 0, kGlyphCell, hud::kTagDigitH, glyphs);
  g.noMarkImage = LoadImageFile("date/hex/hex_no.png", 0);
  g.refundTagImage = LoadImageFile("date/hud/refund_tag.png", 0);
  g.priceUnitImage = LoadImageFile("date/hud/price_unit.png", 0);
  g.hudExtrasLoaded = 1;
  loadWorded(g);
}

int glyphAdvance(int glyph) {
  if (glyph < 10) return hud::kTagDigitW;
  return glyph < kGlyphCoin ? hud::kTagTimesW : kIconW;
}

// A number in the small figures ending at `right`, after an optional lead glyph; returns where it starts.
int drawSmallNumber(GameState& g, int right, int y, int value, int lead) {
  int digits[10], n = 0;
  unsigned v = value < 0 ? 0u : static_cast<unsigned>(value);
  do {
    digits[n++] = static_cast<int>(v % 10);
    v /= 10;
  } while (v > 0 && n < 10);
  int x = right;
  for (int i = 0; i < n; ++i) {
    x -= hud::kTagDigitW;
    BlitImage(x, y, g.smallGlyphs[digits[i]], 1);
  }
  if (lead >= 0) {
    x -= glyphAdvance(lead);
    BlitImage(x, y, g.smallGlyphs[lead], 1);
  }
  return x;
}

int smallNumberWidth(int value, int lead) {
  int n = 1;
  for (int v = value; v >= 10; v /= 10) ++n;
  return n * hud::kTagDigitW + (lead >= 0 ? glyphAdvance(lead) : 0);
}

const WaveEntry& entryAt(const GameState& g, int index) {
  static const WaveEntry kNone{-1, -1};
  if (g.stage < 0 || g.stage >= kStageBlocks || index < 0 || index >= kWaveSlots) return kNone;
  return g.waveTable[g.stage][index];
}

} // namespace

void drawLevelBadge(GameState& g, int x0, int y0, int level) {
  load(g);
  if (level < 1) return;
  if (level > 99) level = 99;
  BlitImage(x0 + hud::kBadgeDX, y0 + hud::kBadgeDY, g.levelBadges[level - 1], 1);
}

bool placementRefusedAt(const GameState& g, int mx, int my) {
  if (mx < 0 || mx >= kPanelLeft || my < kBoardTop || my >= kBoardBottom) return false;
  const int c = mx / 32, r = (my - kBoardTop) / 32;
  const BoardCell& cell = g.cells[c][r];
  if (mx <= 32 || mx >= 576 || cell.route < kRouteNone || cell.monsterCount != 0) return true;
  return !routeSurvivesBlocking(g, c, r);
}

void drawNoMark(GameState& g) {
  // With a selection panel open a click goes to it or closes it: nothing is placed.
  if ((!g.placingFighter && !g.placingBuilding) || g.selectedIndex >= 0) return;
  if (!placementRefusedAt(g, g.mouseX, g.mouseY)) return;
  load(g);
  BlitImage(g.mouseX / 32 * 32, (g.mouseY - kBoardTop) / 32 * 32 + kBoardTop, g.noMarkImage, 1);
}

void drawNextFoes(GameState& g) {
  load(g);
  for (int q = 1; q <= kWaveTagsShown; ++q) {
    const WaveEntry& e = entryAt(g, g.waveIndex + q);
    if (e.count < 0) break;
    const int tag = waveTag(e.kind);
    if (tag < 0 || tag >= 18) continue;
    const int y = kFirstWaveTag.y + kWaveTagStep * (q - 1);
    BlitImage(kFirstWaveTag.x, y, g.nextWaveTags[tag], 1);
    drawSmallNumber(g, hud::kTagCountRight, y + hud::kTagCountY, e.count, kGlyphTimes);
  }
}

void drawPriceUnit(GameState& g) {
  load(g);
  BlitImage(hud::kPriceUnit.x, hud::kPriceUnit.y, g.priceUnitImage, 1);
}

void drawWaveUnit(GameState& g) {
  load(g);
  BlitImage(hud::kWaveUnit.x, hud::kWaveUnit.y, g.waveUnitImage, 1);
}

int shownBoss(const GameState& g) {
  for (int i = 0; i < kMonsterSlots; ++i) {
    const Actor& m = g.monsters[i];
    if (m.active && m.level >= bossLevel && m.hp > 0 && m.x < kPanelLeft) return i;
  }
  return -1;
}

void drawBossBar(GameState& g) {
  const int i = shownBoss(g);
  if (i < 0) return;
  load(g);
  const Actor& m = g.monsters[i];
  const ScreenBox plate = hud::kBossPlate, bar = hud::kBossBar;
  BlitImage(plate.x, plate.y, g.bossPlates[m.kind == YellowWisp ? 0 : 1], 1);
  const double share = m.maxHp > 0 ? m.hp / m.maxHp : 0;
  const int filled = static_cast<int>(bar.w * (share > 1 ? 1 : share) + 0.5);
  if (filled <= 0) return;
  DrawRectangle(bar.x, bar.y, bar.x + filled, bar.y + bar.h, MakeColor(200, 40, 48), 1);
  DrawRectangle(bar.x, bar.y, bar.x + filled, bar.y + 3, MakeColor(255, 110, 100), 1);
}

void drawWallet(GameState& g) {
  drawNumber(g, hud::kWalletGoldRight, hud::kWalletY, g.gold, 4, 0, 2);
  drawNumber(g, hud::kWalletWoodRight, hud::kWalletY, g.materials, 5, 0, 0);
}

void drawRefund(GameState& g) {
  if (g.selectedIndex < 0) return;
  const bool beforeFirstWave = g.waveIndex == 0;
  int gold = 0, wood = 0;
  double x = 0;
  if (g.selectedType == 1 && g.selectedIndex < kFighterSlots) {
    gold = beforeFirstWave ? kDeployPrice : 0;
    x = g.fighters[g.selectedIndex].x;
  } else if (g.selectedType == 3 && g.selectedIndex < kObstacleSlots) {
    const Obstacle& o = g.obstacles[g.selectedIndex];
    wood = buildingMaterialsPrice(o.kind);
    gold = beforeFirstWave ? buildingGoldPrice(o.kind) : 0;
    x = o.x;
  } else {
    return;
  }
  load(g);
  // The tag goes on the panel's far side from what is selected, so it never hides it.
  int tagW = 0, tagH = 0;
  QueryImageSize(g.refundTagImage, &tagW, &tagH);
  const bool right = x < g.popupX;
  const int tx = right ? g.popupX + 91 : g.popupX - tagW + 2, ty = g.popupY + 77;
  if (right) BlitImage(tx, ty, g.refundTagImage, 1);
  else BlitImageMirrored(tx, ty, g.refundTagImage, 1);
  const int left = tx + (right ? 10 : 4);
  const bool goldRow = gold > 0 || wood == 0, woodRow = wood > 0;
  int y = ty + (goldRow && woodRow ? 3 : 9);
  if (goldRow) {
    BlitImage(left, y, g.smallGlyphs[kGlyphCoin], 1);
    drawSmallNumber(g, left + kIconW + smallNumberWidth(gold, -1), y, gold, -1);
    y += 13;
  }
  if (woodRow) {
    BlitImage(left, y, g.smallGlyphs[kGlyphWood], 1);
    drawSmallNumber(g, left + kIconW + smallNumberWidth(wood, -1), y, wood, -1);
  }
}
