#include "app/GameState.h"

#include "platform/Platform.h"

void GameState::allocate() {
  // The record was zero-filled when created; the story player's large message store is left as it is.
  for (int& h : sheetImages) h = 0;
  for (Actor& a : fighters) a.startFresh();
  for (Actor& a : monsters) a.startFresh();
  for (Obstacle& o : obstacles) o.startFresh();
  for (HitEffect& h : hitEffects) h.startFresh();
  for (int c = 0; c < kColumns; ++c) {
    for (int r = 0; r < kRows; ++r) {
      cells[c][r] = BoardCell{};
      cells[c][r].x = 32 * c;
      cells[c][r].y = 32 * r + 18;
      cells[c][r].reset();
    }
  }
  // The story reads and records the reader's part of the settings where the settings file is read into.
  settings.story = StoryReading{};
  storyPlayer.reading = &settings.story;
  // Room for every actor and obstacle, so sorting the draw order never allocates during play.
  drawList.reserve(kDrawListCapacity);
}

void GameState::release() {
  storyPlayer.release();
  for (int& h : sheetImages) h = 0;
  for (Actor& a : monsters) a.startFresh();
  for (Actor& a : fighters) a.startFresh();
}

int GameState::meterSuppressed() const {
  if (!settings.meter || endingActive || saveWindowActive) return 1;
  return storyActive;
}

// The image's edge pixels do not count: one 10 pixels wide drawn at x = 100 is hit from 101 to
// 109. Each call overwrites queryW and queryH.
int GameState::mouseOver(int x, int y, int image) {
  QueryImageSize(image, &queryW, &queryH);
  return insideStrict(mouseX, mouseY, x, y, x + queryW, y + queryH);
}
