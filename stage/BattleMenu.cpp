#include "stage/BattleMenu.h"

#include "app/GameState.h"
#include "assets/Layout.h"
#include "platform/Platform.h"
#include "stage/HitPointBar.h"
#include "stage/Hud.h"
#include "stage/HudExtras.h"
#include "stage/Lifecycle.h"
#include "stage/Number.h"
#include "stage/Roster.h"
#include "stage/Snapshot.h"

namespace {

using namespace layout;

// Recruit button b (the recruit sheet's row b) recruits fighter kind b: the kinds with a price come first.
constexpr bool recruitsInButtonOrder() {
  for (int b = 0; b < kRecruitKinds; ++b)
    if (kFighterKinds[b].kind != b || kFighterKinds[b].recruitPrice <= 0) return false;
  return true;
}
static_assert(recruitsInButtonOrder());

int highlight() { return MakeColor(255, 255, 0); }

// The load window does not count: the menu under it stays live, and only left clicks on the window
// itself are held back, in battleMenuFrame.
bool dialogOpen(const GameState& g) { return g.dismissOpen || g.infoOpen; }

// The mouse is over the load window (drawn by menus/SaveWindow.h over the menu).
bool overLoadWindow(GameState& g) { return g.mouseOver(kBattleLoadWindow.x, kBattleLoadWindow.y, g.saveFrameImage) != 0; }

bool overRecruitButton(const GameState& g, int b) { return recruitArea(b).holds(g.mouseX, g.mouseY); }

bool overRosterPlace(const GameState& g, int i, int j) { return rosterPlace(i, j).holds(g.mouseX, g.mouseY); }

// A frame drawn one pixel outside a box, or around a picture of the given size at its place.
void frameAround(Box b, int colour) { DrawRectangle(b.x1 - 1, b.y1 - 1, b.x2 + 1, b.y2 + 1, colour, 0); }

// One roster place; returns the slot when its fighter was picked for deployment, else -1.
int rosterPlaceFrame(GameState& g, int i, int j, bool leftClick) {
  int s = kRosterColumns * j + i;
  const RosterSlot& r = g.roster[s];
  if (!r.owned) return -1;
  const Actor& f = g.fighters[s];
  const Box place = rosterPlace(i, j);
  int x = place.x1 + 14, y = place.y1;
  if (!r.inReserve) BlitImage(x, y, g.sortieTags[f.kind], 1);
  else if (r.ready) BlitImage(x, y, g.frameTable[f.kind][0], 1);
  else BlitImage(x, y, g.frameTable[f.kind][rosterFrame(f.kind)], 1);

  int picked = -1;
  if (r.inReserve && r.ready && !dialogOpen(g) && overRosterPlace(g, i, j)) {
    DrawRectangle(place.x1, place.y1, place.x2, place.y2, highlight(), 0);
    if (g.rightClicked()) {
      g.battlePaused = 1;
      if (j == 0) {
        // Companions are never dismissed; they show their description instead.
        g.infoKind = f.kind;
        g.infoOpen = 1;
      } else {
        g.dismissSlot = s;
        g.dismissOpen = 1;
      }
    } else if (leftClick) {
      picked = s;
    }
  }

  // Above the fighter's head, clear of its face.
  drawNumber(g, place.x1 + 36, place.y1 + hud::kRosterLevelDY, f.level, 6, 2, 3);
  drawFighterHitPointBar(place.x1 + 20, place.y1 + 8, f.hp, f.maxHp);
  return picked;
}

void recruit(GameState& g, int kind) {
  int price = recruitPrice(kind);
  if (g.gold < price) return;
  for (int s = kFirstRecruitSlot; s < kFighterSlots; ++s) {
    RosterSlot& r = g.roster[s];
    if (r.owned) continue;
    r.owned = r.inReserve = r.ready = 1;
    g.fighters[s].assignFighterKind(kind);
    g.gold -= price;
    PlaySoundHandle(g.sounds[kSoundRecruit], 1, 1);
    return;
  }
}

void recruitButtons(GameState& g, bool leftClick) {
  for (int b = 0; b < kRecruitKinds; ++b) {
    const Place p = recruitButton(b);
    BlitImage(p.x, p.y, g.recruitButtons[b], 1);
    if (g.dismissOpen || !overRecruitButton(g, b)) continue;
    DrawRectangle(p.x - 1, p.y - 1, p.x + 114, p.y + 36, highlight(), 0);
    drawNumber(g, 735, 399, recruitPrice(b), 1, 0, 0);
    drawPriceUnit(g);
    if (g.rightClicked()) {
      g.battlePaused = 1;
      g.infoKind = b;
      g.infoOpen = 1;
    } else if (leftClick) {
      recruit(g, b);
      g.battlePaused = 1;
    }
  }
}

void purchaseButtons(GameState& g, bool leftClick) {
  for (int p = 0; p < kBuildingKindCount; ++p) {
    const Place at = purchaseButton(p);
    const Box area = purchaseArea(p);
    BlitImage(at.x, at.y, g.purchaseButtons[p], 1);
    if (dialogOpen(g) || !area.holds(g.mouseX, g.mouseY)) continue;
    int kind = kBuildingKinds[p].kind;
    DrawRectangle(area.x1, area.y1, area.x2 + 2, area.y2 + 2, highlight(), 0);
    drawNumber(g, 735, 530, buildingGoldPrice(kind), 4, 0, 0);
    drawNumber(g, 602, 530, buildingMaterialsPrice(kind), 5, 0, 0);
    if (!leftClick) continue;
    // Gold is checked only when the building is put down.
    g.placingBuilding = 1;
    g.placingKind = kind;
    if (g.materials < buildingMaterialsPrice(kind)) {
      g.placingBuilding = 0;
      g.battlePaused = 1;
    }
  }
}

void bottomButtons(GameState& g, bool leftClick) {
  const int pictures[3] = {g.returnTitleButtonImage, g.retryButtonImage, g.loadWindowButtonImage};
  for (int b = 0; b < 3; ++b) BlitImage(menuButton(b).x, menuButton(b).y, pictures[b], 1);
  if (dialogOpen(g)) return;
  int w = 0, h = 0;
  QueryImageSize(g.returnTitleButtonImage, &w, &h);
  for (int b = 0; b < 3; ++b) {
    const Box area = boxAt(menuButton(b), {w, h});
    if (!area.holds(g.mouseX, g.mouseY)) continue;
    frameAround(area, highlight());
    if (!leftClick) continue;
    if (b == 0) {
      StopSoundHandle(g.music[kMusicBattle]);
      newGameReset(g);
      g.modeFrameCounter = 0;
    } else if (b == 1) {
      StopSoundHandle(g.music[kMusicBattle]);
      restoreSnapshot(g);
      g.modeFrameCounter = 0;
    } else {
      g.battlePaused = 1;
      g.loadWindowOpen = 1;
    }
  }
}

}  // namespace

// Going from level n to n + 1 costs worth times n, so at an unchanged worth the levels sum to
// worth * level * (level - 1) / 2. With worth 50, level 4 and kind 0 that is 300 + 150 = 450, and
// 360 once a wave has started.
int dismissRefund(const GameState& g, int slot) {
  const Actor& f = g.fighters[slot];
  long long level = f.level;
  long long r = static_cast<long long>(f.worth) * level * (level - 1) / 2 + recruitPrice(f.kind);
  if (g.waveIndex > 0) r = static_cast<long long>(r * 0.8);
  return static_cast<int>(r);
}

void battleMenuFrame(GameState& g) {
  BlitImage(0, 0, g.battleMenuImage, 1);
  drawWallet(g);

  // A left click on the open load window is the window's alone: it reaches nothing under it and keeps the menu
  // open (a slot whose file is missing then leaves everything as it was).
  const bool leftClick = g.leftClicked() && !(g.loadWindowOpen && overLoadWindow(g));

  // A right click closes the open windows (all together at the end of the frame), else the menu; a left click
  // outside the windows closes the menu, and the load window with it, unless a button below keeps it open.
  if (g.rightClicked()) {
    if (g.dismissOpen || g.infoOpen || g.loadWindowOpen) {
      g.dismissOpen = g.infoOpen = g.loadWindowOpen = 1;
    } else {
      g.placingFighter = 0;
      g.battlePaused = 0;
    }
  } else if (leftClick && !dialogOpen(g)) {
    g.placingFighter = 0;
    g.battlePaused = 0;
    g.loadWindowOpen = 0;
  }

  int picked = -1;
  for (int j = 0; j < kRosterRows; ++j) {
    for (int i = 0; i < kRosterColumns; ++i) {
      int s = rosterPlaceFrame(g, i, j, leftClick);
      if (s >= 0) picked = s;
    }
  }
  if (picked >= 0) {
    g.placingFighter = 1;
    g.placingIndex = picked;
    g.roster[kRosterScratch].owned = g.roster[picked].owned;
    g.roster[kRosterScratch].inReserve = g.roster[picked].inReserve;
  }

  recruitButtons(g, leftClick);
  purchaseButtons(g, leftClick);
  bottomButtons(g, leftClick);

  if (g.dismissOpen && g.infoOpen && g.loadWindowOpen) g.dismissOpen = g.infoOpen = g.loadWindowOpen = 0;
}

void dismissDialogFrame(GameState& g) {
  SetBlend(1, 35);
  BlitImage(0, 0, g.blackImage, 1);
  SetBlend(0, 100);
  BlitImage(kDismissBase.x, kDismissBase.y, g.dismissBaseImage, 1);
  BlitImage(kDismissYes.x, kDismissYes.y, g.dismissYesImage, 1);
  BlitImage(kDismissNo.x, kDismissNo.y, g.dismissNoImage, 1);

  int s = g.dismissSlot;
  if (s < kFirstRecruitSlot || s >= kFighterSlots) {
    g.dismissOpen = 0;
    return;
  }
  const Actor& f = g.fighters[s];
  BlitImage(330, 210, g.frameTable[f.kind][0], 1);
  drawNumber(g, 352, 268, f.level, 6, 2, 3);
  int refund = dismissRefund(g, s);
  drawNumber(g, 450, 252, refund, 4, 2, 2);

  int w = 0, h = 0;
  QueryImageSize(g.dismissYesImage, &w, &h);
  // Both are hit-tested with the yes button's size.
  const Box yes = boxAt(kDismissYes, {w, h}), no = boxAt(kDismissNo, {w, h});
  if (yes.holds(g.mouseX, g.mouseY)) {
    frameAround(yes, argb(0xFFFFFFFF));
    if (g.leftClicked()) {
      g.roster[s].owned = 0;
      g.roster[s].inReserve = 0;
      g.dismissOpen = 0;
      g.gold += refund;
      PlaySoundHandle(g.sounds[kSoundDismiss], 1, 1);
    }
  }
  if (no.holds(g.mouseX, g.mouseY)) {
    frameAround(no, argb(0xFFFFFFFF));
    if (g.leftClicked()) g.dismissOpen = 0;
  }
}

void infoPopupFrame(GameState& g) {
  int k = g.infoKind;
  bool shown = false;
  if (k >= 0 && k < kRecruitKinds) {
    if (overRecruitButton(g, k)) {
      BlitImage(310, recruitButton(k).y - 96, g.unitInfoImages[k], 1);
      shown = true;
    }
  } else if (const FighterKind* f = fighterKind(k); f && f->homeSlot >= 0) {
    // A companion's place is the first row's, at its own slot.
    if (overRosterPlace(g, f->homeSlot, 0)) {
      BlitImage(rosterPlace(f->homeSlot, 0).x1 - 35, 145, g.unitInfoImages[k], 1);
      shown = true;
    }
  }
  if (!shown || g.leftClicked()) g.infoOpen = 0;
}
