#pragma once
// The program's life: start-up, the frame loop, shut-down. main() runs it in a window; the scenario runner and the
// tests run the same pieces headless, one frame at a time.
#include "app/FramePacer.h"

struct GameState;

struct Program {
  GameState* game;
  FramePacer* pacer;
  int frame;      // frames completed
  int loaded;     // all six image steps ran (the window did not close during loading)
};

// Steps 1..11 of start-up. Returns -1 when the library cannot start (nothing is created then).
int startProgram(Program& program);
// The loop check and one frame; false once the window closes or Escape is held (no frame is run then).
bool stepProgram(Program& program);
// Releases everything in reverse; the program then exits with 0.
void stopProgram(Program& program);
