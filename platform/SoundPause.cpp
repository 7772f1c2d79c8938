// Pausing every playing sound and the music while the window is away, and resuming them where they stopped.
#include "platform/PlatformState.h"

namespace plat {

void pauseAllSound() {
  if (state().audioOpen) Mix_Pause(-1);
}

// Paused channels still count as playing, so the game does not restart its music meanwhile.
void resumeAllSound() {
  if (state().audioOpen) Mix_Resume(-1);
}

} // namespace plat
