#include "app/Guide.h"

#include <string>

#include "app/GameState.h"
#include "assets/Edition.h"
#include "assets/Layout.h"
#include "battle/Routing.h"
#include "menus/Settings.h"
#include "platform/Platform.h"
#include "stage/BattleMenu.h"

namespace {
using namespace layout;
}  // namespace

namespace {

constexpr const char* kNames[kGuideHints] = {"menu", "recruit", "pick", "place", "wave", "levelup", "speed", "timer"};

// Where a hint's arrow sits beside what it points at; the bubble lies beyond the arrow.
enum Side { kLeftOf, kRightOf, kAbove, kBelow };
enum Arrow { kPointsRight, kPointsLeft, kPointsDown, kPointsUp };

struct Spot {
  int bubbleX, bubbleY, arrowX, arrowY, arrow;
  ScreenBox target;
};

// What the hints ask a first-time player to hire and place: enough to hold the first waves.
constexpr int kSuggestedFighters = 6;

constexpr ScreenBox kBoardArea{2, 20, 604, 540};
constexpr ScreenBox kScreenArea{2, 2, 796, 596};
// The battle menu below the roster's first two rows, where the first recruits appear.
constexpr ScreenBox kMenuArea{2, 234, 796, 364};
// The archer: it shoots from afar and often, the surest first recruit against slimes.
constexpr ScreenBox kArcherButton{recruitButton(Archer).x, recruitButton(Archer).y, kRecruitButton.w, kRecruitButton.h};
constexpr ScreenBox kNextWave{kNextWaveButton.x, kNextWaveButton.y, 2 * kNextWaveRadius, 2 * kNextWaveRadius};
constexpr ScreenBox kSeconds{702, 383, 56, 30};

int clampTo(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

Spot pointFrom(const ScreenBox& t, Side side, const ScreenBox& area) {
  const int a = hud::kArrowSize, gap = 2, w = hud::kHintW, h = hud::kHintH;
  Spot s{};
  switch (side) {
    case kLeftOf:
      s = {t.x - a - 2 * gap - w, t.centreY() - h / 2, t.x - a - gap, t.centreY() - a / 2, kPointsRight, t};
      break;
    case kRightOf:
      s = {t.x + t.w + a + 2 * gap, t.centreY() - h / 2, t.x + t.w + gap, t.centreY() - a / 2, kPointsLeft, t};
      break;
    case kAbove:
      s = {t.centreX() - w / 2, t.y - a - 2 * gap - h, t.centreX() - a / 2, t.y - a - gap, kPointsDown, t};
      break;
    case kBelow:
      s = {t.centreX() - w / 2, t.y + t.h + a + 2 * gap, t.centreX() - a / 2, t.y + t.h + gap, kPointsUp, t};
      break;
  }
  s.bubbleX = clampTo(s.bubbleX, area.x, area.x + area.w - w);
  s.bubbleY = clampTo(s.bubbleY, area.y, area.y + area.h - h);
  return s;
}

bool overlap(const ScreenBox& a, const ScreenBox& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The arrow on the side asked for; where the bubble, kept inside the area, would then cover what must stay in view
// (the target, or the panel round it), the next side that leaves it clear.
Spot pointAt(const ScreenBox& t, Side side, const ScreenBox& area, const ScreenBox& keepClear) {
  static constexpr Side kNext[4][4] = {{kLeftOf, kRightOf, kAbove, kBelow},
                                       {kRightOf, kLeftOf, kAbove, kBelow},
                                       {kAbove, kBelow, kLeftOf, kRightOf},
                                       {kBelow, kAbove, kLeftOf, kRightOf}};
  for (Side tried : kNext[side]) {
    const Spot s = pointFrom(t, tried, area);
    const ScreenBox bubble{s.bubbleX, s.bubbleY, hud::kHintW, hud::kHintH};
    if (!overlap(bubble, keepClear)) return s;
  }
  return pointFrom(t, side, area);
}

Spot pointAt(const ScreenBox& t, Side side, const ScreenBox& area) { return pointAt(t, side, area, t); }

bool placed(const GameState& g, int s) { return g.roster[s].owned && !g.roster[s].inReserve; }

int ownedRecruits(const GameState& g) {
  int n = 0;
  for (int s = kFirstRecruitSlot; s < kFighterSlots; ++s) n += g.roster[s].owned;
  return n;
}

int placedCount(const GameState& g) {
  int n = 0;
  for (int s = 0; s < kFighterSlots; ++s) n += placed(g, s);
  return n;
}

// Levels gained over what each fighter came with: a new recruit adds nothing.
int levelsGained(const GameState& g) {
  int n = 0;
  for (int s = 0; s < kFighterSlots; ++s)
    if (g.roster[s].owned) n += g.fighters[s].level - 1;
  return n;
}

int progress(const GameState& g, int step) {
  if (step == kHintLevelUp) return levelsGained(g);
  if (step == kHintTimer) return g.waveIndex;
  return 0;
}

bool done(const GameState& g, int step) {
  switch (step) {
    case kHintMenu: return g.battlePaused != 0;
    case kHintRecruit: return ownedRecruits(g) >= kSuggestedFighters;
    case kHintPick: return g.placingFighter || placedCount(g) > 0;
    // Placing goes on to the next ready fighter by itself: the hint stays while the player goes on placing.
    case kHintPlace: return placedCount(g) >= kSuggestedFighters || (placedCount(g) > 0 && !g.placingFighter);
    case kHintWave: return g.waveIndex >= 1;
    case kHintLevelUp:
    case kHintTimer: return progress(g, step) > g.guideBaseline;
    case kHintSpeed: return g.battleSpeed >= 2;
    default: return true;
  }
}

bool shown(const GameState& g) {
  return g.guideActive && g.settings.guide && !g.settings.guideDone && g.stage == 0 &&
         g.settings.guideStep < kGuideHints;
}

void measureFrom(GameState& g) {
  const int step = g.settings.guideStep;
  if (g.guideBaselineStep != step) {
    g.guideBaselineStep = step;
    g.guideBaseline = progress(g, step);
  }
  // What is given back (a dismissal, a wave's count reset) is not progress.
  if (progress(g, step) < g.guideBaseline) g.guideBaseline = progress(g, step);
}

void nextStep(GameState& g) {
  g.guideAsideClosed = 0;
  if (++g.settings.guideStep >= kGuideHints) {
    g.settings.guideStep = kGuideHints;
    g.settings.guideDone = 1;
  }
  writeSettings(g, kSettingsFile);
  measureFrom(g);
}

// The hint the current step shows in this state: a step that needs the battle menu sends the player there first
// (unless that reminder was closed during this step).
int due(const GameState& g) {
  if (!shown(g)) return -1;
  const bool menu = g.battlePaused != 0;
  if (menu && (g.dismissOpen || g.infoOpen || g.loadWindowOpen)) return -1;
  const int step = g.settings.guideStep;
  int hint = step;
  switch (step) {
    case kHintMenu: hint = menu ? -1 : kHintMenu; break;
    case kHintRecruit:
    case kHintPick: hint = menu ? step : kHintMenu; break;
    case kHintPlace: hint = g.placingFighter ? kHintPlace : menu ? kHintPick : kHintMenu; break;
    default: hint = menu ? -1 : step; break;
  }
  if (hint != step && g.guideAsideClosed) return -1;
  return hint;
}

// The first fighter ready in the reserve, recruits first.
int readyFighter(const GameState& g) {
  for (int n = 0; n < kFighterSlots; ++n) {
    const int s = (kFirstRecruitSlot + n) % kFighterSlots;
    if (g.roster[s].owned && g.roster[s].inReserve && g.roster[s].ready) return s;
  }
  return kFirstRecruitSlot;
}

// A free cell in the monsters' way: the monsters walk the rows straight to the village, so the fighters are spread
// over the rows, each reaching the rows around it.
ScreenBox suggestedCell(const GameState& g) {
  static constexpr int kCells[][2] = {{8, 5}, {8, 8}, {6, 5}, {6, 8}, {10, 5}, {10, 8}, {4, 5}, {4, 8},
                                      {8, 3}, {8, 10}, {6, 3}, {6, 10}, {12, 5}, {12, 8}, {7, 6}, {7, 7}};
  for (const auto& c : kCells) {
    const BoardCell& cell = g.cells[c[0]][c[1]];
    if (cell.route >= kRouteNone && cell.monsterCount == 0 && routeSurvivesBlocking(g, c[0], c[1]))
      return {cellOrigin(c[0], c[1]).x, cellOrigin(c[0], c[1]).y, kCell, kCell};
  }
  return {cellOrigin(kCells[0][0], kCells[0][1]).x, cellOrigin(kCells[0][0], kCells[0][1]).y, kCell, kCell};
}

Spot spotOf(const GameState& g, int hint) {
  switch (hint) {
    case kHintMenu: return pointAt(hud::kMenuButton, kLeftOf, kBoardArea);
    case kHintRecruit: return pointAt(kArcherButton, kLeftOf, kMenuArea);
    case kHintPick: {
      const Box place = rosterPlace(readyFighter(g) % kRosterColumns, readyFighter(g) / kRosterColumns);
      return pointAt({place.x1, place.y1, place.x2 - place.x1, place.y2 - place.y1}, kBelow, kScreenArea);
    }
    case kHintPlace: {
      const ScreenBox cell = suggestedCell(g);
      return pointAt(cell, cell.y < 140 ? kBelow : kAbove, kBoardArea);
    }
    case kHintWave: return pointAt(kNextWave, kLeftOf, kBoardArea);
    case kHintLevelUp: {
      if (g.selectedIndex >= 0 && g.selectedType == 1 && g.selectedIndex < kFighterSlots) {
        const ScreenBox button{g.popupX + kLevelUpInPanel.x, g.popupY + kLevelUpInPanel.y, kLevelUpButton.w,
                               kLevelUpButton.h};
        const bool panelRight = g.fighters[g.selectedIndex].x < g.popupX;
        // The panel with its refund tag on the far side stays in view.
        const ScreenBox panel{g.popupX - 56, g.popupY, kSelectionPanel.w + 2 * 56, kSelectionPanel.h};
        return pointAt(button, panelRight ? kRightOf : kLeftOf, kBoardArea, panel);
      }
      for (int s = 0; s < kFighterSlots; ++s) {
        const Actor& f = g.fighters[s];
        if (!placed(g, s) || !f.active) continue;
        const ScreenBox body{static_cast<int>(f.x) - 12, static_cast<int>(f.y) - 44, 24, 60};
        return pointAt(body, body.y < 130 ? kBelow : kAbove, kBoardArea);
      }
      return pointAt(suggestedCell(g), kAbove, kBoardArea);
    }
    case kHintSpeed: return pointAt(hud::kSpeedButton, kLeftOf, kBoardArea);
    default: return pointAt(kSeconds, kLeftOf, kBoardArea);
  }
}

void load(GameState& g) {
  if (g.arrowImages[0] && g.hintsEdition == g.language) return;
  if (g.arrowImages[0]) {
    for (int& h : g.hintImages) FreeImage(h, 0);
  }
  g.hintsEdition = g.language;
  for (int i = 0; i < kGuideHints; ++i) {
    const std::string path = std::string("date/guide/hint_") + kNames[i] + ".png";
    g.hintImages[i] = loadEditionImage(g.language, path.c_str());
  }
  if (g.arrowImages[0]) return;
  const int sheet = LoadImageFile("date/guide/arrows.png", 0);
  const int a = hud::kArrowSize;
  for (int i = 0; i < 4; ++i) g.arrowImages[i] = CutSubImage(a * i, 0, a, a, sheet);
}

} // namespace

ScreenBox guideTarget(const GameState& g) {
  if (g.guideHint < 0) return {0, 0, 0, 0};
  return spotOf(g, g.guideHint).target;
}

const char* guideHintName(int hint) { return hint >= 0 && hint < kGuideHints ? kNames[hint] : ""; }

void startGuideForNewGame(GameState& g) {
  g.guideActive = g.settings.guide && !g.settings.guideDone ? 1 : 0;
  // A guide left half-way in an earlier game starts again: this game's board is new.
  if (g.guideActive && g.settings.guideStep != 0) {
    g.settings.guideStep = 0;
    writeSettings(g, kSettingsFile);
  }
  g.guideHint = -1;
  g.guideBaselineStep = -1;
  g.guideAsideClosed = 0;
}

void guideTakesClick(GameState& g) {
  if (g.guideHint < 0 || !g.leftClicked()) return;
  const ScreenBox close{g.guideBubbleX + hud::kHintClose.x, g.guideBubbleY + hud::kHintClose.y, hud::kHintClose.w,
                        hud::kHintClose.h};
  if (!close.contains(g.mouseX, g.mouseY)) return;
  // The click is not a new press for the rest of this frame; the end of the frame takes the buttons as they are.
  g.prevLeftDown = 1;
  // Closing the step's own hint ends the step; closing a reminder on the way to it closes only the reminder.
  if (g.guideHint == g.settings.guideStep) nextStep(g);
  else g.guideAsideClosed = 1;
  g.guideHint = -1;
}

void guideFrame(GameState& g) {
  if (!shown(g)) {
    g.guideHint = -1;
    return;
  }
  measureFrom(g);
  while (shown(g) && done(g, g.settings.guideStep)) nextStep(g);
  g.guideHint = due(g);
  drawGuide(g);
}

void drawGuide(GameState& g) {
  if (g.guideHint < 0) return;
  load(g);
  const Spot s = spotOf(g, g.guideHint);
  g.guideBubbleX = s.bubbleX;
  g.guideBubbleY = s.bubbleY;
  // The arrow bobs towards what it points at.
  const int phase = g.guideFrames % 40, bob = (phase < 20 ? phase : 40 - phase) / 5;
  static constexpr int kDx[4] = {1, -1, 0, 0}, kDy[4] = {0, 0, 1, -1};
  BlitImage(s.arrowX + kDx[s.arrow] * (bob - 2), s.arrowY + kDy[s.arrow] * (bob - 2), g.arrowImages[s.arrow], 1);
  BlitImage(s.bubbleX, s.bubbleY, g.hintImages[g.guideHint], 1);
}
