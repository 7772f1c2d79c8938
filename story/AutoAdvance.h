#pragma once
// Auto-advance: while on (the A key toggles it), every click wait of the text ends by itself after a pause that
// grows with what was typed for it, 1.5 s and 60 ms a character at the normal pause (half of that at the short one,
// twice at the long one); a click still ends it at once. Timed steps keep the script's pace. It stays on across scenes until toggled off, and a small "AUTO" mark shows in the text
// window's top right corner.
struct AutoAdvance {
  bool on;
  int typed;        // characters typed since the last wait ended
  int markImage;    // loaded the first time the mark shows
  bool markLoaded;

  static constexpr int kBaseFrames = 90;          // 1.5 s
  static constexpr int kTenthsPerCharacter = 36;  // 60 ms = 3.6 frames
  // `pause` is the reader's AutoPause (story/Reading.h): 0 short, 1 normal, 2 long.
  int pauseFrames(int pause = 1) const {
    const int normal = kBaseFrames + typed * kTenthsPerCharacter / 10;
    return pause == 0 ? normal / 2 : pause == 2 ? normal * 2 : normal;
  }
  // Whether a wait that began `waitFrames` frames ago ends now by itself.
  bool waitOver(int waitFrames, int pause = 1) const { return on && waitFrames >= pauseFrames(pause); }
  void drawMark(double windowY);
};

// The mark's place, relative to the text window's top (windowY + 405): a tab on the window's top edge at the right,
// like the name plate at the left.
constexpr int kAutoMarkX = 686, kAutoMarkDy = 31;
