#pragma once
// A seeded player that presses things at random but keeps the game moving: it leaves the title by the button
// of its goal, holds Space through the scenes, goes on from the save window and retries after a defeat. In
// battle it clicks the board, the battle menu, the wave button and the selection panel at random.
// It only moves the mouse and presses buttons and keys on the headless platform.
#include <cstdint>

#include "app/GameState.h"
#include "platform/Platform.h"
#include "platform/PlatformHeadless.h"

namespace whole {

// Centres of the fixed buttons.
struct Spot { int x, y; };
constexpr Spot kStoryButton{400, 330}, kLoadButton{400, 400}, kOptionsButton{400, 470};
constexpr Spot kTimeAttackButton{321, 530}, kEnduranceButton{479, 530};
constexpr Spot kNextWaveButton{770, 415};
constexpr Spot kSaveNext{695, 410};
constexpr Spot kSaveSlots[3] = {{455, 330}, {455, 410}, {455, 490}};
constexpr Spot kRetryArea{215, 420}, kGameOverTitle{590, 420};
constexpr Spot kMenuTitle{145, 570}, kMenuRestart{245, 570}, kMenuLoad{345, 570};
constexpr Spot kOptionsClose{400, 554};
inline Spot recruitButton(int b) { return {617 + (b % 2 ? 35 : 0), 128 + 40 * b}; }
inline Spot purchaseButton(int p) { return {560 + 75 * p, 492}; }
inline Spot rosterPlace(int slot) { return {103 + 60 * (slot % 6), 117 + 75 * (slot / 6)}; }
inline Spot cellCentre(int c, int r) { return {32 * c + 16, 32 * r + 34}; }

enum class Goal { Campaign, TimeAttack, Endurance };

struct RandomPlayer {
  uint64_t state;
  Goal goal = Goal::Campaign;
  int heldBits = 0;    // buttons held since the last frame
  int releaseIn = 0;   // frames until they are let go
  long stuckFrames = 0;

  explicit RandomPlayer(uint64_t seed) : state(seed * 2654435761u + 1) {}

  uint32_t next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<uint32_t>(state >> 11);
  }
  int upTo(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n + 1)); }
  bool chance(int inThousand) { return upTo(999) < inThousand; }

  void press(Spot s, int bit = 0, int frames = 1) {
    headless::SetMouse(s.x, s.y);
    headless::SetMouseButton(bit, true);
    heldBits |= 1 << bit;
    releaseIn = frames;
  }
  void wander() { headless::SetMouse(upTo(799), upTo(599)); }

  // Sets the input for the coming frame.
  void decide(const GameState& g) {
    if (heldBits) {
      if (--releaseIn > 0) return;
      for (int bit = 0; bit < 3; ++bit) {
        if (heldBits & (1 << bit)) headless::SetMouseButton(bit, false);
      }
      heldBits = 0;
      return;  // one frame up between two presses, so the next press is a click
    }
    const bool inStory = !g.titleActive && (g.storyActive || g.endingActive);
    headless::SetKey(KEY_SPACE, inStory);
    if (g.titleActive) return title(g);
    if (inStory) {
      // The crawls rise faster with the left button held; Space ends every wait without the release wait.
      headless::SetMouseButton(0, true);
      heldBits = 1;
      releaseIn = 40;
      return;
    }
    if (g.startBannerActive || g.clearBannerActive) return wander();
    if (g.saveWindowActive) {
      if (chance(150)) return press(kSaveSlots[upTo(2)]);
      if (chance(50)) return wander();
      return press(kSaveNext);
    }
    if (g.gameOverActive) return press(chance(900) ? kRetryArea : kGameOverTitle);
    battle(g);
  }

  void title(const GameState& g) {
    if (g.optionsOpen || g.loadWindowOpen) return press({upTo(799), upTo(599)}, chance(300) ? 1 : 0);
    if (chance(40)) return press(chance(500) ? kOptionsButton : kLoadButton);
    if (chance(200)) return wander();
    Spot s = goal == Goal::Campaign ? kStoryButton : goal == Goal::TimeAttack ? kTimeAttackButton : kEnduranceButton;
    press(s);
  }

  void battle(const GameState& g) {
    if (g.battlePaused) {
      int roll = upTo(99);
      if (roll < 30) return press(rosterPlace(upTo(35)), upTo(9) == 0 ? 1 : 0);
      if (roll < 50) return press(recruitButton(upTo(6)), upTo(9) == 0 ? 1 : 0);
      if (roll < 62) return press(purchaseButton(upTo(2)));
      if (roll < 70) return press({upTo(799), upTo(599)}, upTo(3) == 0 ? 1 : 0);
      if (g.dismissOpen && roll < 80) return press({upTo(1) ? 348 : 451, 375});
      if (roll < 81) return press(upTo(1) ? kMenuRestart : kMenuLoad);
      if (roll == 81 && chance(100)) return press(kMenuTitle);
      return wander();
    }
    int roll = upTo(999);
    if (roll < 6) return press(kNextWaveButton);
    if (roll < 12) return press({upTo(799), upTo(599)}, 1);  // battle menu, cancel, deselect
    if (roll < 14) return press(cellCentre(1 + upTo(16), upTo(16)), 2);
    if (roll < 60) return press(cellCentre(1 + upTo(16), upTo(16)));
    if (g.selectedIndex >= 0 && roll < 75) {
      // The selection panel: level up or withdraw.
      return press({g.popupX + 40 + upTo(10), g.popupY + (upTo(3) ? 50 : 92)});
    }
    if (roll < 120) return wander();
  }
};

}  // namespace whole
