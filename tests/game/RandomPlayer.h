#pragma once
// A seeded player that presses things at random but keeps the game moving: it leaves the title by the button
// of its goal, holds Space through the scenes, goes on from the save window and retries after a defeat. In
// battle it clicks the board, the battle menu, the wave button and the selection panel at random.
// It only moves the mouse and presses buttons and keys on the headless platform.
#include <cstdint>

#include "app/GameState.h"
#include "stage/BattleMenu.h"
#include "platform/Platform.h"
#include "platform/PlatformHeadless.h"
#include "tests/support/Buttons.h"

namespace whole {

// The places of the buttons, from the game's layout.
using namespace buttons;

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
      if (chance(150)) return press(saveSlot(upTo(layout::kSaveSlots - 1)));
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
      if (roll < 30) return press(rosterPlace(upTo(kFighterSlots - 1)), upTo(9) == 0 ? 1 : 0);
      if (roll < 50) return press(recruitButton(upTo(kRecruitKinds - 1)), upTo(9) == 0 ? 1 : 0);
      if (roll < 62) return press(purchaseButton(upTo(kBuildingKindCount - 1)));
      if (roll < 70) return press({upTo(799), upTo(599)}, upTo(3) == 0 ? 1 : 0);
      if (g.dismissOpen && roll < 80) return press(upTo(1) ? kDismissYes : kDismissNo);
      if (roll < 81) return press(upTo(1) ? kMenuRestart : kMenuLoad);
      if (roll == 81 && chance(100)) return press(kMenuTitle);
      return wander();
    }
    int roll = upTo(999);
    if (roll < 6) return press(kNextWaveButton);
    if (roll < 12) return press({upTo(799), upTo(599)}, 1);  // battle menu, cancel, deselect
    if (roll < 14) return press(cellCentre(1 + upTo(kColumns - 3), upTo(kRows - 1)), 2);
    if (roll < 60) return press(cellCentre(1 + upTo(kColumns - 3), upTo(kRows - 1)));
    if (g.selectedIndex >= 0 && roll < 75) {
      // The selection panel: level up or withdraw.
      const Spot panel{g.popupX, g.popupY};
      const int dx = upTo(10) - 6;
      return press(upTo(3) ? levelUp(panel) + Spot{dx, 0} : withdraw(panel) + Spot{dx, 0});
    }
    if (roll < 120) return wander();
  }
};

}  // namespace whole
