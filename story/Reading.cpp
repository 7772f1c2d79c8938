/*
 * Keeps the grid of lines the reader has seen, answering "unread" for a scene or line outside it
 * and refusing to mark one there, and supplies the starting reading choices.
 */
#include "story/Reading.h"

namespace {

bool inRange(int scene, int line) { return scene >= 0 && scene < kReadScenes && line >= 0 && line < kReadLinesMax; }

}  // namespace

bool ReadLines::isRead(int scene, int line) const { return inRange(scene, line) && read[scene][line] != 0; }

bool ReadLines::mark(int scene, int line) {
  if (!inRange(scene, line) || read[scene][line]) return false;
  read[scene][line] = 1;
  return true;
}

int ReadLines::count() const {
  int n = 0;
  // mark stores 1, so adding up the cells gives the number of lines read.
  for (const auto& scene : read)
    for (unsigned char r : scene) n += r;
  return n;
}

StoryReading defaultStoryReading() {
  StoryReading r{};
  r.textSpeed = kTextNormal;
  r.autoPause = kPauseNormal;
  r.ctrlSkips = kCtrlSkipsRead;
  return r;
}
