#pragma once
// The busiest story frame, shared by the benchmarks: scene 1 stopped at a text wait, with a full text window
// (three lines of 28 two-byte characters) under three portraits.
#include "app/GameState.h"
#include "story/StoryPlayer.h"

namespace storyscene {

// `frame` runs one frame of the game. False when the scene never reached a wait.
template <class Frame>
bool fill(GameState& g, Frame frame) {
  StoryPlayer& p = g.storyPlayer;
  g.titleActive = 0;
  g.storyActive = 1;
  p.startScene(1);
  // Types until the scene waits for a click (nothing is pressed).
  for (int i = 0; i < 2000 && !p.waiting; ++i) frame();
  if (!p.waiting) return false;
  if (!p.imagesLoaded) p.loadMissingImages();
  for (int line = 0; line < 3; ++line) {
    for (int i = 0; i < kLineChars; ++i) {
      p.textLines[line][2 * i] = '\x82';
      p.textLines[line][2 * i + 1] = static_cast<char>(0x9F + (line * kLineChars + i) % 83);
    }
    p.textLines[line][2 * kLineChars] = 0;
  }
  p.line = 2;
  p.showKioLeft(0, kKioEyesFront, kKioBrowsNormal, kKioMouthOpen);
  p.showKyoukaRight(0, kKyoukaEyesSmiling, kKyoukaBrowsNormal, kKyoukaMouthClosed);
  p.showTetoCentre();
  p.centreVisible = true;
  p.centreMirrored = false;
  p.centreX = 250;
  p.centreY = 50;
  p.windowY = 0;
  p.leftSlideX = p.leftSlideY = p.rightSlideX = p.rightSlideY = 0;
  return true;
}

// The scene is still stopped at its wait.
inline bool holding(const GameState& g) { return g.storyPlayer.waiting && g.storyActive; }

}  // namespace storyscene
