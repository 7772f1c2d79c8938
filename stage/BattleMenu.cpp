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

// Recruit button b (the recruit sheet's row b) recruits fighter kind b: the kinds with a price come first.
constexpr bool recruitsInButtonOrder() {
  for (int b = 0; b < kRecruitKinds; ++b)
    if (kFighterKinds[b].kind != b || kFighterKinds[b].recruitPrice <= 0) return false;
  return true;
}
static_assert(recruitsInButtonOrder());
constexpr int kGridSize = 6;

int highlight() { return MakeColor(255, 255, 0); }

bool dialogOpen(const GameState& g) { return g.dismissOpen || g.infoOpen; }

// The mouse is over the load window (drawn by menus/SaveWindow.h over the menu).
bool overLoadWindow(GameState& g) { return g.mouseOver(kBattleLoadX, kBattleLoadY, g.saveFrameImage) != 0; }

int recruitOffset(int b) { return b % 2 == 1 ? 35 : 0; }

bool overRecruitButton(const GameState& g, int b) {
  int o = recruitOffset(b);
  return insideStrict(g.mouseX, g.mouseY, 560 + o, 110 + 40 * b, 674 + o, 145 + 40 * b);
}

bool overRosterPlace(const GameState& g, int i, int j) {
  return insideStrict(g.mouseX, g.mouseY, 73 + 60 * i, 80 + 75 * j, 133 + 60 * i, 155 + 75 * j);
}

// One roster place; returns the slot when its fighter was picked for deployment, else -1.
int rosterPlace(GameState& g, int i, int j, bool leftClick) {
  int s = kGridSize * j + i;
  const RosterSlot& r = g.roster[s];
  if (!r.owned) return -1;
  const Actor& f = g.fighters[s];
  int x = 87 + 60 * i, y = 80 + 75 * j;
  if (!r.inReserve) BlitImage(x, y, g.sortieTags[f.kind], 1);
  else if (r.ready) BlitImage(x, y, g.frameTable[f.kind][0], 1);
  else BlitImage(x, y, g.frameTable[f.kind][rosterFrame(f.kind)], 1);

  int picked = -1;
  if (r.inReserve && r.ready && !dialogOpen(g) && overRosterPlace(g, i, j)) {
    DrawRectangle(73 + 60 * i, 80 + 75 * j, 133 + 60 * i, 155 + 75 * j, highlight(), 0);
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
  drawNumber(g, 109 + 60 * i, 80 + 75 * j + hud::kRosterLevelDY, f.level, 6, 2, 3);
  drawFighterHitPointBar(93 + 60 * i, 88 + 75 * j, f.hp, f.maxHp);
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
    int o = recruitOffset(b);
    BlitImage(561 + o, 111 + 40 * b, g.recruitButtons[b], 1);
    if (g.dismissOpen || !overRecruitButton(g, b)) continue;
    DrawRectangle(560 + o, 110 + 40 * b, 675 + o, 147 + 40 * b, highlight(), 0);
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
    BlitImage(526 + 75 * p, 476, g.purchaseButtons[p], 1);
    if (dialogOpen(g) || !insideStrict(g.mouseX, g.mouseY, 525 + 75 * p, 475, 595 + 75 * p, 510)) continue;
    int kind = kBuildingKinds[p].kind;
    DrawRectangle(525 + 75 * p, 475, 597 + 75 * p, 512, highlight(), 0);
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
  BlitImage(100, 550, g.returnTitleButtonImage, 1);
  BlitImage(200, 550, g.retryButtonImage, 1);
  BlitImage(300, 550, g.loadWindowButtonImage, 1);
  if (dialogOpen(g)) return;
  int w = 0, h = 0;
  QueryImageSize(g.returnTitleButtonImage, &w, &h);
  for (int b = 0; b < 3; ++b) {
    int x = 100 + 100 * b;
    if (!insideStrict(g.mouseX, g.mouseY, x, 550, x + w, 550 + h)) continue;
    DrawRectangle(x - 1, 549, x + 1 + w, 551 + h, highlight(), 0);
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
  for (int j = 0; j < kGridSize; ++j) {
    for (int i = 0; i < kGridSize; ++i) {
      int s = rosterPlace(g, i, j, leftClick);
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
  BlitImage(280, 180, g.dismissBaseImage, 1);
  BlitImage(300, 350, g.dismissYesImage, 1);
  BlitImage(403, 350, g.dismissNoImage, 1);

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
  if (insideStrict(g.mouseX, g.mouseY, 300, 350, 300 + w, 350 + h)) {
    DrawRectangle(299, 349, 301 + w, 351 + h, argb(0xFFFFFFFF), 0);
    if (g.leftClicked()) {
      g.roster[s].owned = 0;
      g.roster[s].inReserve = 0;
      g.dismissOpen = 0;
      g.gold += refund;
      PlaySoundHandle(g.sounds[kSoundDismiss], 1, 1);
    }
  }
  if (insideStrict(g.mouseX, g.mouseY, 403, 350, 403 + w, 350 + h)) {
    DrawRectangle(402, 349, 404 + w, 351 + h, argb(0xFFFFFFFF), 0);
    if (g.leftClicked()) g.dismissOpen = 0;
  }
}

void infoPopupFrame(GameState& g) {
  int k = g.infoKind;
  bool shown = false;
  if (k >= 0 && k < kRecruitKinds) {
    if (overRecruitButton(g, k)) {
      BlitImage(310, 15 + 40 * k, g.unitInfoImages[k], 1);
      shown = true;
    }
  } else if (const FighterKind* f = fighterKind(k); f && f->homeSlot >= 0) {
    // A companion's place is the first row's, at its own slot.
    if (overRosterPlace(g, f->homeSlot, 0)) {
      BlitImage(38 + 60 * f->homeSlot, 145, g.unitInfoImages[k], 1);
      shown = true;
    }
  }
  if (!shown || g.leftClicked()) g.infoOpen = 0;
}
