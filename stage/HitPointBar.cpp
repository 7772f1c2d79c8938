/*
 * Draws the bar in layers: grey, then green, then the frame.
 */
#include "stage/HitPointBar.h"

#include "platform/Platform.h"
#include "stage/Hud.h"

void drawFighterHitPointBar(int left, int y, double hp, double maxHp) {
  DrawLineSegment(left, y, left + 20, y, argb(0xFF323232), 1);
  if (hp > 0) {
    // 30 of 60 hit points make 10; a maximum of 0 is never divided by.
    const int fill = maxHp > 0 ? static_cast<int>(hp * 20 / maxHp) : 0;
    DrawLineSegment(left, y, left - 1 + fill, y, argb(0xFFC8FF10), 1);
  }
  DrawRectangle(left - 1, y - 1, left + 21, y + 2, argb(0xFF4705FA), 0);
}
