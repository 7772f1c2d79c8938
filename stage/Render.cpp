/*
 * Paints the battle from g.drawList, whose integer keys pack a height, a piece type and a slot.
 * drawScene() unpacks them in list order, so with ascending keys what stands lower on the screen
 * covers what stands higher, then it lays the hit effects and the life base image on top. Picture
 * sizes pass through the shared g.queryW and g.queryH, which the next size query overwrites.
 * rebuildDrawList() refills the list from fighters and obstacles alone, without monsters.
 */
#include "stage/Render.h"

#include <algorithm>
#include <cmath>

#include "app/GameState.h"
#include "battle/Tick.h"
#include "platform/Platform.h"
#include "stage/HitPointBar.h"
#include "stage/Hud.h"
#include "stage/HudExtras.h"

namespace {

constexpr double kQuarterTurn = M_PI / 2;
constexpr int kBarGrey = argb(0xFF323232);

// Gives handle 0 for a kind or frame outside the table instead of reading past it.
int picture(const GameState& g, int kind, int frame) {
  if (kind < 0 || kind >= kFrameRows || frame < 0 || frame >= kFrameCount) return 0;
  return g.frameTable[kind][frame];
}

void imageSize(GameState& g, int handle) { QueryImageSize(handle, &g.queryW, &g.queryH); }

// Reaches one pixel past each end of the 20-pixel bar at y0 - 40.
void barFrame(int x0, int y0, int colour) { DrawRectangle(x0 - 11, y0 - 41, x0 + 11, y0 - 38, colour, 0); }

void drawFighter(GameState& g, const Actor& f) {
  int x0 = static_cast<int>(f.x), y0 = static_cast<int>(f.y);
  int p = picture(g, f.kind, f.frame);
  imageSize(g, p);
  int x = x0 + f.shakeOffset() - g.queryW / 2, y = y0 - 48;
  // Just these two kinds are mirrored when facing left; other fighters show their frame as it is.
  if ((f.kind == Beastman || f.kind == Kyouka) && f.facing == kLeft) BlitImageMirrored(x, y, p, 1);
  else BlitImage(x, y, p, 1);
  drawFighterHitPointBar(x0 - 10, y0 - 40, f.hp, f.maxHp);
  if (g.settings.badges) drawLevelBadge(g, x0, y0, f.level);
}

void drawMonster(GameState& g, const Actor& m) {
  int x0 = static_cast<int>(m.x), y0 = static_cast<int>(m.y);
  // Bosses use the black pictures at the size of their own kind's frames.
  imageSize(g, picture(g, m.kind, m.frame));
  int w = g.queryW, h = g.queryH;
  // Keeps the lower edge 16 below y0 whatever the picture's height: h 32 starts at y0 - 16, h 64
  // at y0 - 48.
  int x = x0 + m.shakeOffset() - w / 2, y = y0 - h + 16;
  if (m.level >= bossLevel) {
    const MonsterKind* k = monsterKind(m.kind);
    int p = picture(g, k ? k->bossRow : kBlackGolemRow, m.frame);
    if (m.facing == kRight) BlitImageMirrored(x, y, p, 1);
    else BlitImage(x, y, p, 1);
  } else {
    int p = picture(g, m.kind, m.frame);
    if (m.facing == kRight) BlitImageMirrored(x, y, p, 1);
    else if (m.kind == LargeGolem) BlitImage(x + 16, y, p, 1);
    else BlitImage(x, y, p, 1);
  }
  DrawLineSegment(x0 - 10, y0 - 40, x0 + 10, y0 - 40, kBarGrey, 1);
  // Full hit points span 20 pixels: 30 of 120 gives 5, so the line ends at x0 - 5. At zero or
  // below just the grey line stays.
  if (m.hp > 0) DrawLineSegment(x0 - 10, y0 - 40, static_cast<int>(x0 - 10 + m.hp * 20 / m.maxHp), y0 - 40,
                                argb(0xFFCDFF9B), 1);
  barFrame(x0, y0, argb(0xFF1E960A));
}

// A still frame shows the shake as it stands, without counting it down.
int stillShake(const Obstacle& o) { return o.shakeTimer >= 1 ? (o.shakeTimer % 2 == 0 ? 5 : -5) : 0; }

void drawBuilding(GameState& g, Obstacle& o, bool advance) {
  int x0 = static_cast<int>(o.x), y0 = static_cast<int>(o.y);
  BlitImage(x0 + (advance ? o.shakeOffset() : stillShake(o)) - 16, y0 - 32, picture(g, o.kind, o.tile), 1);
  DrawLineSegment(x0 - 10, y0 - 40, x0 + 10, y0 - 40, kBarGrey, 1);
  // maxHp is tested too because it is the divisor.
  if (o.hp > 0 && o.maxHp > 0) DrawLineSegment(x0 - 10, y0 - 40, x0 + o.hp * 20 / o.maxHp - 10, y0 - 40,
                                               argb(0xFFFF9B55), 1);
  barFrame(x0, y0, argb(0xFF829600));
}

// A thrown knife or arrow, turned along its flight.
void drawMissile(const GameState& g, int ex, int ey, double heading, int frame) {
  // A heading of a quarter turn leaves the picture unrotated; a heading of 0 turns it back by a
  // quarter.
  BlitImageRotated(ex + 8, ey - 8, 1.0, heading - kQuarterTurn, g.frameTable[kEffectsRow][frame], 1, 0);
}

void drawFighterAttack(GameState& g, const Actor& f) {
  const AttackRecord& a = f.strike;
  int ex = static_cast<int>(a.x), ey = static_cast<int>(a.y);
  int effect = picture(g, kEffectsRow, a.effectFrame);
  switch (f.kind) {
    case Archer: drawMissile(g, ex, ey, a.heading, 0); break;
    case Mage: BlitImage(ex - 24, ey - 48, effect, 1); break;
    case Thief:
      SetBlend(2, 255);
      BlitImage(ex, ey - 10, effect, 1);
      // Put back at once, or the pictures after this one would be painted with the same blend.
      SetBlend(0, 0);
      break;
    case Kyouka: drawMissile(g, ex, ey, a.heading, 31); break;
    case Sikenhani: BlitImage(ex - 16, ey - 48, effect, 1); break;
    default: break;
  }
}

void drawMonsterAttack(GameState& g, const Actor& m) {
  const AttackRecord& a = m.strike;
  int ex = static_cast<int>(a.x), ey = static_cast<int>(a.y);
  int effect = picture(g, kEffectsRow, a.effectFrame);
  if (m.kind == YellowWisp) BlitImage(ex - 7, ey - 15, effect, 1);
  else if (m.kind == RogueKyouka) drawMissile(g, ex, ey, a.heading, 31);
  else BlitImage(ex - 16, ey - 32, effect, 1);
}

// Ascending keys order by whole y, then type, then slot: y 200, type 2, slot 3 gives 2002003. The
// type must stay below 10 and the slot below 1000, or they spill into the next field.
int drawKey(double y, int type, int slot) { return static_cast<int>(y) * 10000 + type * 1000 + slot; }

void drawScene(GameState& g, bool advance) {
  for (int key : g.drawList) {
    // Floor the remainder so that a key of a picture above the window still decodes.
    int low = ((key % 10000) + 10000) % 10000;
    // With y -5, type 2, slot 3 the key is -47997; its remainder -7997 became 2003 above, which
    // splits into 2 and 3.
    int type = low / 1000, slot = low % 1000;
    switch (type) {
      case kDrawFighter:
        if (slot < kFighterSlots) drawFighter(g, g.fighters[slot]);
        break;
      case kDrawMonster:
        if (slot < kMonsterSlots) drawMonster(g, g.monsters[slot]);
        break;
      case kDrawObstacle:
        if (slot < kObstacleSlots) drawBuilding(g, g.obstacles[slot], advance);
        break;
      case kDrawFighterAttack:
        if (slot < kFighterSlots) drawFighterAttack(g, g.fighters[slot]);
        break;
      case kDrawMonsterAttack:
        if (slot < kMonsterSlots) drawMonsterAttack(g, g.monsters[slot]);
        break;
      default: break;
    }
  }
  for (HitEffect& h : g.hitEffects) {
    if (!h.active) continue;
    // The mask keeps the index in 0..3, so frame 5 shows picture 1.
    BlitImage(h.x, h.y - 16, g.hitEffectFrames[h.frame & 3], 1);
    if (advance) h.advance();
  }
  BlitImage(608, 0, g.lifeBaseImage, 1);
}

}  // namespace

void drawBattleScene(GameState& g) { drawScene(g, true); }

void drawBattleSceneStill(GameState& g) { drawScene(g, false); }

// Not a pure rebuild: it also calls setState(0) on the active fighters.
void rebuildDrawList(GameState& g) {
  g.drawList.clear();
  for (int i = 0; i < kFighterSlots; ++i) {
    Actor& f = g.fighters[i];
    if (!f.active) continue;
    g.drawList.push_back(drawKey(f.y, kDrawFighter, i));
    // Adds 1000 to the y part so that attacks sort after the pieces; the low four digits, and so
    // the decoding, are unchanged.
    if (f.strike.visible) g.drawList.push_back(drawKey(f.strike.y, kDrawFighterAttack, i) + 1000 * 10000);
    f.setState(0);
  }
  for (int j = 0; j < kObstacleSlots; ++j) {
    if (g.obstacles[j].active) g.drawList.push_back(drawKey(g.obstacles[j].y, kDrawObstacle, j));
  }
  std::sort(g.drawList.begin(), g.drawList.end());
}
