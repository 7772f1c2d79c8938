// Ctrl skips what the reader has read: lines are known by scene and slot, and a slot counts as read once the
// typewriter has gone past its end. The crawls count once they ran to their end.
#include "platform/Platform.h"
#include "story/SceneLines.h"
#include "story/StoryPlayer.h"

namespace {

constexpr int kOpeningScene = 0;
constexpr int kStaffRollScene = 9;

}  // namespace

bool StoryPlayer::ctrlHeld() { return IsKeyDown(KEY_LCONTROL) != 0 || IsKeyDown(KEY_RCONTROL) != 0; }

// The slots past a scene's own lines hold only its closing codes: nothing there is new to the reader.
bool StoryPlayer::lineRead(int index) const {
  if (!reading) return false;
  if (index >= sceneLineCount(scene)) return true;
  return reading->lines.isRead(scene, index);
}

void StoryPlayer::lineShown(int index) {
  if (!reading || index < 0 || index >= sceneLineCount(scene)) return;
  if (reading->lines.mark(scene, index)) reading->unsaved = true;
}

// A line whose last wait is still in force has not been read yet: the reader is reading it.
void StoryPlayer::slotTyped(int index) {
  if (waiting) shownPending = index + 1;
  else lineShown(index);
}

bool StoryPlayer::skippingAt(int slot) const {
  if (!reading || !ctrlHeld()) return false;
  if (scene == kOpeningScene) return reading->seenOpening != 0;
  if (scene == kStaffRollScene) return reading->seenStaffRoll != 0;
  return reading->ctrlSkips == kCtrlSkipsAll || lineRead(slot);
}

bool StoryPlayer::hurried() const { return IsKeyDown(KEY_SPACE) != 0 || skipping(); }

bool StoryPlayer::crawlSkipped() const { return skipping(); }

void StoryPlayer::crawlEnded() {
  if (!reading) return;
  int& seen = scene == kOpeningScene ? reading->seenOpening : reading->seenStaffRoll;
  if (seen) return;
  seen = 1;
  reading->unsaved = true;
}
