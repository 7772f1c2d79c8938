#include "app/StoryReading.h"

#include "app/ExtraInput.h"
#include "app/GameState.h"
#include "platform/Platform.h"

namespace {

// The scene as its last frame left it, without running a step: backdrop, portraits, fade, window and, unless the
// backlog covers it (its text would show through the panel), the window's text.
void drawStill(StoryPlayer& p, bool withText) {
  p.drawBackdrop();
  p.drawPortraits();
  p.drawEndingFade();
  BlitImage(20, static_cast<int>(p.windowY) + 405, p.windowImage, 1);
  // Only dialogue steps write into the window, and only while it is fully up.
  if (withText && p.windowY <= 0) p.drawText();
}

} // namespace

bool storyReadingFrame(GameState& g) {
  StoryPlayer& p = g.storyPlayer;
  if (g.extraKeysPressed & kExtraKeyA) p.autoAdvance.on = !p.autoAdvance.on;
  const bool wasShown = p.backlog.shown;
  const bool shown = p.backlog.input(g.wheelNotches, g.extraKeysPressed & kExtraKeyPageUp,
                                     g.extraKeysPressed & kExtraKeyPageDown, g.rightClicked());
  if (!shown && !wasShown) {
    const bool running = p.runFrame();
    p.autoAdvance.drawMark(p.windowY);
    return running;
  }
  drawStill(p, !shown);
  if (shown) p.backlog.draw(p.language, p.blackImage, p.waitIconC, p.textColour);
  else p.autoAdvance.drawMark(p.windowY);
  // The button held now counts as held before the scene's next frame: a click on the backlog never reaches it.
  p.prevLeft = (g.mouseButtons & 1) != 0;
  return p.running;
}
