/*
 * Draws the auto-advance mark at the text window's top edge while the mode is on.
 */
#include "story/AutoAdvance.h"

#include "platform/Platform.h"

void AutoAdvance::drawMark(double windowY) {
  if (!on) return;
  if (!markLoaded) {
    markImage = LoadImageFile("date/event/auto.png", 0);
    // Set whatever the load returned, so the file is tried only once.
    markLoaded = true;
  }
  BlitImage(kAutoMarkX, static_cast<int>(windowY) + 405 + kAutoMarkDy, markImage, 1);
}
