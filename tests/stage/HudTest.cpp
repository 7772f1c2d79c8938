// The side panel and the wave panel: numbers painted with digit pictures, clamps, the wave preview, the counters,
// the time-attack clock and what is being placed.
#include <algorithm>
#include <string>

#include "assets/Layout.h"
#include "stage/Number.h"
#include "stage/Waves.h"
#include "tests/stage/HudFixture.h"

namespace {
using namespace layout;
}  // namespace

namespace {

using Hud = BattleScreen;
using headless::Op;

// x of every blit of the given set's glyphs (digits and affix), in order.
std::vector<std::pair<int, int>> glyphBlits(const GameState& g) {
  std::vector<std::pair<int, int>> out;
  for (const headless::Call& c : headless::Calls()) {
    if (c.op != Op::Blit) continue;
    for (int s = 0; s < 9; ++s) {
      for (int d = 0; d < 11; ++d) {
        if (g.digitGlyphs[s][d] != 0 && c.handle == g.digitGlyphs[s][d]) out.push_back({c.x, s * 100 + d});
      }
    }
  }
  return out;
}

// Blits of the big countdown digits.
int countdownGlyphs(const GameState& g) {
  int n = 0;
  for (const std::pair<int, int>& b : glyphBlits(g)) n += b.second / 100 == 8;
  return n;
}

TEST_F(Hud, NumbersArePlacedByAlignmentAndAffix) {
  struct Case {
    int x, value, set, align, affix;
    std::vector<std::pair<int, int>> blits;  // x, set * 100 + glyph
  } cases[] = {
      {100, 0, 0, 0, 0, {{86, 0}}},                                // one glyph for 0
      {747, 5, 7, 0, 4, {{733, 710}, {721, 705}}},                 // the slash ends at 745, the digits at 733
      {759, 13, 7, 1, 0, {{759, 703}, {747, 701}}},                // left alignment is one glyph short
      {55, 123, 4, 2, 2, {{56, 410}, {46, 403}, {36, 402}, {26, 401}}},  // centred, gold suffix
      {109, 7, 6, 2, 3, {{112, 607}, {85, 510}}},                  // level prefix from set 5
      {757, 42, 3, 0, 1, {{719, 310}, {709, 302}, {699, 304}}},    // level suffix, 35 wide plus 3
      {742, 20, 8, 0, 0, {{722, 800}, {702, 802}}},
  };
  for (const Case& k : cases) {
    clearLog();
    drawNumber(g, k.x, 10, k.value, k.set, k.align, k.affix);
    EXPECT_EQ(glyphBlits(g), k.blits) << k.x << " " << k.value;
  }
}

// The placement panel and the selection panel show a level as "12 Lv" in Japanese and "Lv 12" in English; either
// way it ends where the Japanese sign does, 3 before x.
TEST_F(Hud, TheLevelFollowsItsSignInEnglishOnThePlacementAndSelectionPanels) {
  struct Case {
    Language language;
    int level;
    std::vector<std::pair<int, int>> blits;  // x, set * 100 + glyph
  } cases[] = {
      {Language::Japanese, 42, {{719, 310}, {709, 302}, {699, 304}}},
      {Language::English, 42, {{744, 302}, {734, 304}, {696, 310}}},  // the 35-wide sign 3 before the digits
      {Language::English, 7, {{744, 307}, {706, 310}}},
  };
  for (const Case& k : cases) {
    g.language = k.language;
    clearLog();
    drawLevel(g, 757, 10, k.level);
    EXPECT_EQ(glyphBlits(g), k.blits) << k.level;
  }
  // Both panels of the real frame, in English.
  g.language = Language::English;
  own(6, Mage, 12);
  pickForDeployment(6);
  run.move(cellX(7), cellY(7));
  loggedFrame();
  EXPECT_TRUE(blittedAt(g.digitGlyphs[3][10], 696, 222));
  EXPECT_TRUE(blittedAt(g.digitGlyphs[3][2], 744, 222));
  rightClick(cellX(7), cellY(7));
  putOnBoard(6, 7, 7);
  clickCell(7, 7);
  ASSERT_EQ(g.selectedIndex, 6);
  loggedFrame();
  EXPECT_TRUE(blittedAt(g.digitGlyphs[3][10], g.popupX + 81 - 61, g.popupY + 7));
  EXPECT_TRUE(blittedAt(g.digitGlyphs[3][2], g.popupX + 68, g.popupY + 7));
}

TEST_F(Hud, TheSidePanelClampsAndShowsLifeGoldAndMaterials) {
  g.gold = 12345678;
  g.materials = 123456;
  g.villageLife = 10000000;
  loggedFrame();
  EXPECT_EQ(g.gold, 9999999);
  EXPECT_EQ(g.materials, 99999);
  EXPECT_EQ(g.villageLife, 9999999);
  // Right ends at 773: the last digit of each number.
  EXPECT_TRUE(blittedAt(g.digitGlyphs[0][9], 759, 30));
  EXPECT_TRUE(blittedAt(g.digitGlyphs[1][9], 759, 58));
  EXPECT_TRUE(blittedAt(g.digitGlyphs[2][9], 759, 86));
  g.gold = -5;
  run.frames(1);
  EXPECT_EQ(g.gold, 0);
}

// Blits of the next foes' tags, and of the small figures of their counts, in order.
int tagBlits() {
  int n = 0;
  for (const headless::Call& c : headless::Calls())
    n += c.op == Op::Blit && c.x == kFirstWaveTag.x && c.y >= kFirstWaveTag.y &&
         c.y < kFirstWaveTag.y + kWaveTagStep * kWaveTagsShown;
  return n;
}

// The count written at the right end of the tag in row q, read back from the figures drawn there ('x' for "×").
std::string countOnTag(const GameState& g, int q) {
  const int y = kFirstWaveTag.y + kWaveTagStep * q + hud::kTagCountY;
  std::vector<std::pair<int, char>> figures;
  for (const headless::Call& c : headless::Calls()) {
    if (c.op != Op::Blit || c.y != y) continue;
    for (int i = 0; i < 11; ++i)
      if (c.handle == g.figureImages[i]) figures.push_back({c.x, i < 10 ? char('0' + i) : 'x'});
  }
  std::sort(figures.begin(), figures.end());
  std::string text;
  for (auto& [x, ch] : figures) text += ch;
  return text;
}

bool unitDrawn(const GameState& g) {
  return BattleScreen::blittedAt(g.waveUnitImage, hud::kWaveUnit.x, hud::kWaveUnit.y);
}

TEST_F(Hud, ThePreviewShowsUpToSixComingWavesWithTheirCountsAndStopsAtTheEnd) {
  loggedFrame();
  // Stage 0 begins 10 × 12, 8 × 15, 12 × 14, 10 × 12, 8 × 15, 7 × 13.
  const int kinds[] = {12, 15, 14, 12, 15, 13};
  const char* counts[] = {"x10", "x8", "x12", "x10", "x8", "x7"};
  for (int q = 0; q < 6; ++q) {
    EXPECT_TRUE(blittedAt(g.nextWaveTags[kinds[q] - 12], kFirstWaveTag.x, kFirstWaveTag.y + kWaveTagStep * q))
        << q;
    EXPECT_EQ(countOnTag(g, q), counts[q]) << q;
  }
  EXPECT_TRUE(blittedAt(g.digitGlyphs[7][10], 733, 345)) << "wave 0 of 13";
  EXPECT_TRUE(blittedAt(g.digitGlyphs[7][0], 721, 345));
  EXPECT_EQ(countdownGlyphs(g), 0) << "no countdown while waiting for the first wave";
  EXPECT_FALSE(unitDrawn(g)) << "and no unit without its number";

  g.waveIndex = 11;
  g.waveTable[0][11].count = 0;
  loggedFrame();
  EXPECT_EQ(tagBlits(), 2) << "waves 12 and 13 are left";
  EXPECT_EQ(countdownGlyphs(g), 2) << "the countdown of a running wave";
  EXPECT_TRUE(unitDrawn(g));

  g.waveIndex = 13;
  g.waveTable[0][13].count = 0;
  loggedFrame();
  EXPECT_EQ(tagBlits(), 0);
  EXPECT_EQ(countdownGlyphs(g), 0) << "no countdown after the last wave";
  EXPECT_FALSE(unitDrawn(g));
}

TEST_F(Hud, EnduranceShowsTheWavesStartedAndTimeAttackItsClock) {
  g.stage = kEnduranceStage;
  g.waveTotal = 37;
  loggedFrame();
  EXPECT_TRUE(blittedAt(g.digitGlyphs[7][7], 763, 345));
  EXPECT_TRUE(blittedAt(g.digitGlyphs[7][3], 751, 345));

  g.stage = kTimeAttackStage;
  g.waveIndex = 0;
  g.elapsedFrames = 2 * 3600 + 5 * 60 + 30;
  loggedFrame();
  auto clock = [&] {
    std::vector<std::pair<int, std::string>> texts;
    for (const headless::Call& c : calls()) {
      if (c.op == Op::Text && c.y == 470) texts.push_back({c.x, c.text});
    }
    return texts;
  };
  EXPECT_EQ(clock(), (std::vector<std::pair<int, std::string>>{{668, "2"}, {685, ":5"}, {710, ":50"}}));
  // The English edition reads it as one clock, as its title does.
  g.language = Language::English;
  loggedFrame();
  EXPECT_EQ(clock(), (std::vector<std::pair<int, std::string>>{{668, "2:05:50"}}));
}

TEST_F(Hud, ThePanelShowsTheFighterBeingPlaced) {
  own(6, Mage, 12);
  g.fighters[6].hp = g.fighters[6].maxHp / 2;
  pickForDeployment(6);
  run.move(cellX(7), cellY(7));
  loggedFrame();
  EXPECT_TRUE(blittedAt(g.frameTable[Mage][0], 658, 195));
  bool bar = false, price = false, dashes = false, circle = false;
  for (const headless::Call& c : calls()) {
    bar |= c.op == Op::Line && c.x == 718 && c.y == 215 && c.a == 727;
    price |= c.op == Op::Blit && c.handle == g.digitGlyphs[4][10] && c.x == 751 && c.y == 268;
    dashes |= c.op == Op::Text && c.x == 728 && c.y == 292 && c.text == " --";
    circle |= c.op == Op::Circle && c.x == cellX(7) && c.y == cellY(7) && c.a == 135;
  }
  EXPECT_TRUE(bar);
  EXPECT_TRUE(price);
  EXPECT_TRUE(dashes);
  EXPECT_TRUE(circle) << "the range circle follows the hovered cell";
}

}  // namespace
