/*
 * Draws the battle screen's additional marks and figures from pictures loaded on first use. The
 * drawing functions that need these pictures call load before using a handle, and load also swaps
 * the worded pictures when the language has changed. The facts shown, such as coming waves, boss
 * life and refunds, are worked out from GameState at each call, so the refund rules here have to
 * match those that withdrawSelected applies.
 */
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

constexpr int kTimes = 10;  // the "×" of figures.png, after its ten digits

// The pictures with words, in the edition the player reads now (the title's options can change it).
void loadWorded(GameState& g) {
  // hudExtrasLoaded is 0 before loading, 1 with the wordless pictures in place and 2 once the
  // worded ones are there too. Only at 2 are there old worded handles to free.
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
  // Even when all is loaded, the language is compared again, so a change takes effect at the next
  // drawing.
  if (g.hudExtrasLoaded) {
    loadWorded(g);
    return;
  }
  const int badges = LoadImageFile("date/hud/level_badges.png", 0);
  // The sheet holds ten badges to a row: i = 23 is column 3 of row 2, the badge for level 24.
  for (int i = 0; i < 99; ++i)
    g.levelBadges[i] = CutSubImage(hud::kBadgeW * (i % 10), hud::kBadgeH * (i / 10), hud::kBadgeW, hud::kBadgeH, badges);
  const int figures = LoadImageFile("date/hud/figures.png", 0);
  for (int i = 0; i < 11; ++i)
    g.figureImages[i] = CutSubImage(hud::kFigureW * i, 0, hud::kFigureW, hud::kFigureH, figures);
  const int icons = LoadImageFile("date/hud/refund_icons.png", 0);
  for (int i = 0; i < 2; ++i)
    g.refundIcons[i] = CutSubImage(hud::kRefundIconW * i, 0, hud::kRefundIconW, hud::kRefundRowH, icons);
  g.noMarkImage = LoadImageFile("date/hex/hex_no.png", 0);
  g.refundTagImage = LoadImageFile("date/hud/refund_tag.png", 0);
  g.priceUnitImage = LoadImageFile("date/hud/price_unit.png", 0);
  // Must precede loadWorded, which raises it to 2. Set afterwards, it would drop back to 1, and
  // the next call would load the worded pictures again without freeing the old ones.
  g.hudExtrasLoaded = 1;
  loadWorded(g);
}

// A number in the figures ending at `right`, after a "×" when asked.
void drawFiguresEndingAt(GameState& g, int right, int y, int value, bool times) {
  // A negative value is drawn as 0.
  unsigned v = value < 0 ? 0u : static_cast<unsigned>(value);
  int x = right;
  // Digits are drawn from the right: 305 gives 5, 0, then 3. Testing at the end lets a value of 0
  // still draw one figure. Afterwards x is the left edge of the leading digit, where the "×" is
  // attached.
  do {
    x -= hud::kFigureW;
    BlitImage(x, y, g.figureImages[v % 10], 1);
    v /= 10;
  } while (v > 0);
  if (times) BlitImage(x - hud::kFigureW, y, g.figureImages[kTimes], 1);
}

const WaveEntry& entryAt(const GameState& g, int index) {
  static const WaveEntry kNone{-1, -1};
  if (g.stage < 0 || g.stage >= kStageBlocks || index < 0 || index >= kWaveSlots) return kNone;
  return g.waveTable[g.stage][index];
}

} // namespace

// Levels start at 1 and pictures at 0. A level below 1 draws nothing, and one above 99 shows the
// badge for 99.
void drawLevelBadge(GameState& g, int x0, int y0, int level) {
  load(g);
  if (level < 1) return;
  if (level > 99) level = 99;
  BlitImage(x0 + hud::kBadgeDX, y0 + hud::kBadgeDY, g.levelBadges[level - 1], 1);
}

bool placementRefusedAt(const GameState& g, int mx, int my) {
  // False off the board means there is no cell to mark, not that something could be placed there.
  if (mx < 0 || mx >= kPanelLeft || my < kBoardTop || my >= kBoardBottom) return false;
  const int c = mx / 32, r = (my - kBoardTop) / 32;
  const BoardCell& cell = g.cells[c][r];
  // x = 32 already divides to column 1 but is refused, just as boardClick ignores it. 576 is the
  // left edge of column 18.
  if (mx <= 32 || mx >= 576 || cell.route < kRouteNone || cell.monsterCount != 0) return true;
  // Asks the question that placing settles by occupying the cell and recomputing the routes, but
  // leaves the board as it is.
  return !routeSurvivesBlocking(g, c, r);
}

void drawNoMark(GameState& g) {
  // With a selection panel open a click goes to it or closes it: nothing is placed.
  if ((!g.placingFighter && !g.placingBuilding) || g.selectedIndex >= 0) return;
  if (!placementRefusedAt(g, g.mouseX, g.mouseY)) return;
  load(g);
  // Integer division snaps the mouse to its cell's corner: x = 100 becomes 96. Rows are counted
  // from kBoardTop, so it is taken off first and added back.
  BlitImage(g.mouseX / 32 * 32, (g.mouseY - kBoardTop) / 32 * 32 + kBoardTop, g.noMarkImage, 1);
}

void drawNextFoes(GameState& g) {
  load(g);
  for (int q = 1; q <= kWaveTagsShown; ++q) {
    const WaveEntry& e = entryAt(g, g.waveIndex + q);
    // A negative count marks the end of the waves, so nothing further is listed.
    if (e.count < 0) break;
    const int tag = waveTag(e.kind);
    // A kind without a tag leaves its row empty; the later waves keep their places because y comes
    // from q.
    if (tag < 0 || tag >= 18) continue;
    const int y = kFirstWaveTag.y + kWaveTagStep * (q - 1);
    BlitImage(kFirstWaveTag.x, y, g.nextWaveTags[tag], 1);
    drawFiguresEndingAt(g, hud::kTagCountRight, y + hud::kTagCountY, e.count, true);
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
    // With several bosses the lowest slot wins, and one still at or beyond the panel's left edge
    // does not count yet.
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
  // Capped at the full width and rounded to the nearest pixel: on a bar 100 wide, a share of 0.456
  // fills 46. A boss with less than half a pixel of life left shows the plate alone.
  const int filled = static_cast<int>(bar.w * (share > 1 ? 1 : share) + 0.5);
  if (filled <= 0) return;
  DrawRectangle(bar.x, bar.y, bar.x + filled, bar.y + bar.h, MakeColor(200, 40, 48), 1);
  DrawRectangle(bar.x, bar.y, bar.x + filled, bar.y + 3, MakeColor(255, 110, 100), 1);
}

void drawWallet(GameState& g) {
  drawNumber(g, hud::kWalletGoldRight, hud::kWalletY, g.gold, 4, 0, 2);
  drawNumber(g, hud::kWalletWoodRight, hud::kWalletY, g.materials, 5, 0, 0);
}

// Announces what withdrawSelected would give back: gold only before the first wave, a building's
// materials at any time. A change to either must be made in both.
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
  const bool right = x < g.popupX;
  // On either side the tag overlaps the panel by 2 pixels.
  const int tx = right ? g.popupX + kSelectionPanel.w - 2 : g.popupX - hud::kRefundTagW + 2, ty = g.popupY + 77;
  if (right) BlitImage(tx, ty, g.refundTagImage, 1);
  else BlitImageMirrored(tx, ty, g.refundTagImage, 1);
  // The margin is 10 pixels towards the panel and 4 on the outer side, which is why the mirrored
  // tag swaps them; together they make the 14 taken off the width.
  const int left = tx + (right ? 10 : 4), end = left + hud::kRefundTagW - 14;
  // A fighter removed after the first wave returns nothing, and the gold row then shows 0 so that
  // the tag is not blank.
  const bool goldRow = gold > 0 || wood == 0, woodRow = wood > 0;
  // A single row starts lower, at 9 instead of 3, as no second one follows.
  int y = ty + (goldRow && woodRow ? 3 : 9);
  if (goldRow) {
    BlitImage(left, y, g.refundIcons[0], 1);
    drawFiguresEndingAt(g, end, y + 1, gold, false);
    y += hud::kRefundRowH;
  }
  if (woodRow) {
    BlitImage(left, y, g.refundIcons[1], 1);
    drawFiguresEndingAt(g, end, y + 1, wood, false);
  }
}
