#include "stage/Lifecycle.h"

#include "app/GameState.h"
#include "assets/Layout.h"
#include "battle/Board.h"
#include "battle/Routing.h"
#include "battle/Tick.h"
#include "platform/Platform.h"
#include "stage/Hud.h"
#include "stage/Render.h"
#include "stage/Roster.h"
#include "stage/Snapshot.h"
#include "stage/Waves.h"

namespace {

void setRoster(GameState& g, int slot, unsigned char v) {
  g.roster[slot].owned = v;
  g.roster[slot].inReserve = v;
  g.roster[slot].ready = v;
}

// A companion keeps the fighter slot its table gives it.
int homeSlot(int kind) { return fighterKind(kind)->homeSlot; }

void joinCompanion(GameState& g, int kind, int minLevel) {
  const int slot = homeSlot(kind);
  setRoster(g, slot, 1);
  Actor& a = g.fighters[slot];
  a.assignFighterKind(kind);
  while (a.level < minLevel) a.levelUp();
}

int clearGold(int stage) {
  switch (stage) {
    case 0: return 5000;
    case 1: return 10000;
    case 2: return 30000;
    case 3: return 50000;
    case 4: return 100000;
    case 5: return 200000;
    case 6: return 300000;
    case 7: return 900000;
    default: return 5000;
  }
}

// A fallen fighter's hit points can lie far below zero, so adding maxHp alone would leave it short of full.
void healFully(Actor& a) { a.heal(a.maxHp - a.hp); }

// Breaking moved the box of a crumbling obstacle out of reach; healed, it must be hittable again (and crumble
// from the start the next time), or it would stand for good.
void repairObstacle(Obstacle& o) {
  o.hp = o.maxHp;
  if (o.box[0] == 1000 && o.box[1] == 1000) {
    o.box[0] = -16;
    o.box[1] = -16;
  }
  o.ruinTimer = 0;
}

// The records and the unlock go to CONFIG.DAT at once, through the writer the start-up handed in.
void storeSettings(GameState& g) {
  if (g.settingsWriter) g.settingsWriter(g);
}

void clearMonstersAndEffects(GameState& g) {
  for (Actor& m : g.monsters) m.startFresh();  // notices and all
  for (HitEffect& h : g.hitEffects) h.startFresh();
}

} // namespace

int baseGold(int difficulty) { return (5 - 2 * difficulty) * 5000; }
int baseMaterials(int difficulty) { return (5 - 2 * difficulty) * 15; }

void newGameReset(GameState& g) {
  g.villageLife = 15;
  g.gold = baseGold(g.difficulty);
  g.monsterLevel = 1;
  g.materials = baseMaterials(g.difficulty);
  g.elapsedFrames = 0;
  g.waveTotal = 0;
  g.stage = 0;
  g.waveIndex = 0;
  g.liveMonsters = 0;
  g.earlyCallSeconds = 0;
  g.clearDelay = 5;
  g.storyActive = 1;
  g.titleActive = 1;
  g.endingActive = 0;
  g.gameOverActive = 0;
  g.startBannerActive = 1;
  g.clearBannerActive = 0;
  g.saveWindowActive = 0;
  g.bannerX = 1000;
  g.storyPlayer.resetStory();
  for (RosterSlot& r : g.roster) r = RosterSlot{};
  // A withdrawal in the frame the last game ended belongs to that game's board, not to this one.
  dropRemovalNotices(g);
  for (Actor& a : g.fighters) a.startFresh();
  for (Actor& a : g.monsters) a.startFresh();
  for (Obstacle& o : g.obstacles) o.startFresh();
  for (HitEffect& h : g.hitEffects) h.startFresh();
  resetBoard(g);
  recomputeRoutes(g);
  g.drawList.clear();
  setRoster(g, homeSlot(Kyouka), 1);
  g.fighters[homeSlot(Kyouka)].assignFighterKind(Kyouka);
  // The first stage of the new game starts like every other stage: fresh wave tables, nothing selected,
  // placed or open.
  resetStage(g);
}

void dropRemovalNotices(GameState& g) {
  for (Actor& a : g.fighters) a.takeRemovedNotice();
  for (Actor& a : g.monsters) a.takeRemovedNotice();
  for (Obstacle& o : g.obstacles) o.removedNotice = false;
}

void resetStage(GameState& g) {
  resetHudState(g);
  g.battlePaused = 0;
  g.loadWindowOpen = 0;
  g.optionsOpen = 0;
  g.readingOpen = 0;
  // A cell freed in this frame's tick must not keep its old route into the next stage.
  if (g.routesDirty) recomputeRoutes(g);
  g.routesDirty = 0;
  g.prevLeftDown = 0;
  g.prevRightDown = 0;
  g.prevMiddleDown = 0;
  buildWaveTables(g);
  g.modeFrameCounter = 0;
  for (int& b : g.clearBonus) b = 0;
}

void stageClear(GameState& g) {
  g.clearBannerActive = 1;
  g.saveWindowActive = 1;
  g.clearDelay = 5;
  resetStage(g);
  clearMonsterCounts(g);
  g.monsterLevel -= 10;
  for (Actor& a : g.fighters) healFully(a);
  for (Obstacle& o : g.obstacles) repairObstacle(o);
  int d = g.difficulty;
  g.clearBonus[0] = static_cast<int>(g.earlyCallSeconds / ((g.stage + 1) * 100));
  g.clearBonus[1] = (5 - 2 * d) * clearGold(g.stage);
  g.clearBonus[2] = (5 - 2 * d) * 10;
  g.villageLife += g.clearBonus[0];
  g.gold += g.clearBonus[1];
  g.materials += g.clearBonus[2];
  if (g.difficulty == 2 && g.stage == 7) {
    g.extraModesUnlocked = 1;
    storeSettings(g);
  }
  if (g.stage == 1) joinCompanion(g, Sikenhani, 5);
  if (g.stage == 3) joinCompanion(g, Teto, 10);
  takeSnapshot(g);
}

void companionDeparts(GameState& g) {
  const int slot = homeSlot(Kyouka);
  g.roster[slot].owned = 0;
  g.roster[slot].inReserve = 0;
  Actor& k = g.fighters[slot];
  if (k.active && onBoard(k.col, k.row)) {
    // Only her own cell is freed; a reserve Kyouka leaves the board untouched.
    BoardCell& cell = g.cells[k.col][k.row];
    cell.route = kRouteNone;
  }
  k.withdraw();
  g.routesDirty = 1;
  rebuildDrawList(g);
}

void retryStage(GameState& g) {
  // The board stays: a fighter or building withdrawn in the frame the village fell leaves it now, before the
  // snapshot that follows the retry is taken (a fighter left half-withdrawn could never be deployed again).
  takeRemovalNotices(g);
  g.villageLife = 15;
  g.gold += baseGold(g.difficulty);
  g.monsterLevel = g.snapshot.monsterLevel;
  g.materials = g.snapshot.materials + baseMaterials(g.difficulty);
  resetStage(g);
  g.waveIndex = 0;
  g.liveMonsters = 0;
  g.clearDelay = 5;
  g.storyActive = 0;
  g.titleActive = 0;
  g.endingActive = 0;
  g.gameOverActive = 0;
  g.clearBannerActive = 0;
  g.startBannerActive = 1;
  g.bannerX = 1000;
  clearMonstersAndEffects(g);
  clearMonsterCounts(g);
  for (Actor& a : g.fighters) {
    a.strike.startFresh();
    healFully(a);
    a.setState(0);
  }
  for (Obstacle& o : g.obstacles) repairObstacle(o);
  rebuildDrawList(g);
}

void bannerFrame(GameState& g, int picture, int isClear) {
  BlitImage(static_cast<int>(g.bannerX), 50, picture, 1);
  if (g.bannerX == 60) {
    g.modeFrameCounter += 1;
    if (g.modeFrameCounter == 120) {
      g.modeFrameCounter = 0;
      g.bannerX -= 20;
    }
    if (isClear) StopSoundHandle(g.music[kMusicBattle]);
  } else {
    g.bannerX -= 20;
  }
  if (g.bannerX >= -1000) return;
  if (!isClear) {
    g.startBannerActive = 0;
    g.bannerX = 1000;
    return;
  }
  g.storyActive = 1;
  g.storyPlayer.startScene(g.stage + 11);
  if (g.stage == 6) companionDeparts(g);
  if (g.stage == 7) {
    g.modeFrameCounter = 0;
    g.endingActive = 1;
  }
  if (g.stage == 8) {
    if (g.bestTime == 0 || g.elapsedFrames < g.bestTime) {
      g.bestTime = g.elapsedFrames;
      storeSettings(g);
    }
    newGameReset(g);
    g.modeFrameCounter = 0;
  }
  g.clearBannerActive = 0;
  g.bannerX = 1000;
}

void gameOverFrame(GameState& g) {
  StopSoundHandle(g.music[kMusicBattle]);
  if (g.stage == 8 || g.stage == 9) {
    if (g.stage == 9 && (g.bestLevel == 0 || g.bestLevel < g.waveTotal)) {
      g.bestLevel = g.waveTotal;
      storeSettings(g);
    }
    newGameReset(g);
    g.modeFrameCounter = 0;
    return;
  }
  BlitImage(0, 0, g.gameOverImage, 0);
  const layout::Box retry = layout::kRetryArea, title = layout::kGameOverTitleArea;
  if (retry.holds(g.mouseX, g.mouseY)) {
    DrawRectangle(retry.x1 - 1, retry.y1 - 1, retry.x2 + 1, retry.y2 + 1, static_cast<int>(0xFFFF0000), 0);
    if (g.leftClicked()) {
      retryStage(g);
      takeSnapshot(g);
      g.modeFrameCounter = 0;
    }
  }
  if (title.holds(g.mouseX, g.mouseY)) {
    DrawRectangle(title.x1 - 1, title.y1 - 1, title.x2 + 1, title.y2 + 1, static_cast<int>(0xFFFF0000), 0);
    if (g.leftClicked()) {
      newGameReset(g);
      g.modeFrameCounter = 0;
    }
  }
}
