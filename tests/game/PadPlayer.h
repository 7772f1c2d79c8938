#pragma once
// The campaign bot playing with a game pad alone: each press it decides is made by steering the pad's cursor there
// (stick, then d-pad) and pressing the pad's button for that mouse button; Space is the right trigger. The mouse is
// never touched.
#include "tests/game/PlayerBot.h"
#include "tests/support/PadSteer.h"

namespace whole {

struct PadHands : PlayerBot::Hands {
  bool aimed = false;  // the bot named a place for its next press
  int x = 0, y = 0;
  int pending = -1;    // the pad button of a press not yet made
  int presses = 0;

  static int padButton(int bit) { return bit == 0 ? PAD_A : bit == 1 ? PAD_B : PAD_X; }
  void point(int px, int py) override {
    aimed = true;
    x = px;
    y = py;
  }
  void button(int bit, bool down) override {
    if (down) pending = padButton(bit);
    else headless::SetPadButton(padButton(bit), false);
  }
  void space(bool held) override { headless::SetPadButton(PAD_RT, held); }

  // Steers for the coming frame, or presses once the cursor is there (at once for a press in place).
  void carryOut() {
    if (pending < 0) return;
    if (aimed && !padsteer::toward(x, y)) return;
    headless::SetPadButton(pending, true);
    ++presses;
    pending = -1;
    aimed = false;
  }
};

struct PadPlayer {
  PlayerBot bot;
  PadHands hands;
  PadPlayer() { bot.hands = &hands; }
  PadPlayer(const PadPlayer&) = delete;
  PadPlayer& operator=(const PadPlayer&) = delete;

  // Sets the pad for the coming frame. While a press is on its way the bot waits, as a player's hand would.
  void decide(const GameState& g) {
    if (hands.pending < 0) {
      hands.aimed = false;  // where it only looked, the cursor need not go
      bot.decide(g);
    }
    hands.carryOut();
  }
};

}  // namespace whole
